// The run's side of input: events wait in a queue and reach their listeners at the start of a frame.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/hook.h"
#include "platform/input/events.h"

namespace mirefall::input {

void post(Action delivery);
void deliverPosted();

/// Without a position the finger is where it last was.
void dispatchTouch(TouchPhase phase, int finger, std::optional<Vec2> position);
void cancelTouches();
/// `notches` are positive towards the content's top left.
void dispatchWheel(Vec2 position, Vec2 notches);
void dispatchKey(std::string_view name, KeyPhase phase);

}  // namespace mirefall::input
