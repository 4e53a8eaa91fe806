/*
 * Carries touches, taps, wheel turns and keys to their listeners, and remembers which fingers are
 * down. A finger enters the map when it begins and leaves it when it ends or is cancelled. In
 * between, dispatchTouch updates its place and sends it to the focused node or, without one, to
 * the nodes under it and then the app. Posted deliveries wait in the same state of the run until
 * deliverPosted runs them.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <map>

#include "platform/core/guard.h"
#include "platform/core/runState.h"
#include "platform/display/hitTest.h"
#include "platform/input/dispatch.h"
#include "platform/input/scrollView.h"
#include "platform/input/textField.h"

namespace mirefall {
namespace {

/// A finger that strays further than this from where it came down makes no tap.
constexpr double kTapSlopUnits = 10;

using Nodes = std::vector<Ref<Node>>;

struct Finger {
    Vec2 start, position;
    Ref<Node> focus;
    Nodes underStart;
    bool hasStrayed = false;
};

struct Input {
    InputEvents events;
    std::vector<Action> posted;
    std::map<int, Finger> fingers;
    bool isMultitouch = true;
};

Input& state() {
    return runState<Input>();
}

/// Offers the event to each node until one handles it, and then to the app.
template <class Event>
void offer(Event event, const Nodes& nodes, Signal<bool(const Event&)> Node::*listeners,
           Signal<bool(const Event&)>& appListeners) {
    // The Refs in the list keep the nodes alive while listeners run, and a node that an earlier
    // listener removed is passed over.
    for (Node* node : nodes) {
        event.target = node;
        if (!node->isRemoved() && (node->*listeners)(event)) return;
    }
    event.target = nullptr;
    appListeners(event);
}

void sendTouch(TouchPhase phase, int id, const Finger& finger) {
    TouchEvent event{phase, id, finger.position.x, finger.position.y, finger.start.x, finger.start.y};
    // A live focus gets the touch alone, and its answer is ignored. The copied Ref keeps the node
    // while its own listener gives the focus up.
    if (const Ref<Node> focus = finger.focus; isLive(focus)) {
        event.target = focus;
        focus->onTouch(event);
    } else {
        offer(event, nodesAt(finger.position), &Node::onTouch, state().events.touch);
    }
}

void beginTouch(int id, Vec2 position) {
    auto& fingers = state().fingers;
    input::dispatchTouch(TouchPhase::cancelled, id, std::nullopt);  // Its release was lost.
    // With multitouch off a second finger is not recorded, so its later moves and release find no
    // entry and are dropped.
    if (!state().isMultitouch && !fingers.empty()) return;
    fingers[id] = {.start = position, .position = position, .underStart = nodesAt(position)};
    sendTouch(TouchPhase::began, id, fingers[id]);
}

void endTouch(TouchPhase phase, int id) {
    // The id must be in the map. Its entry is taken out before a listener runs, so a failing
    // listener cannot leave it for cancelTouches to meet again.
    const Finger finger = std::move(state().fingers.extract(id).mapped());
    // What the touch itself brings on screen must not be tapped by it.
    Nodes tapped = nodesAt(finger.position);
    std::erase_if(tapped, [&](Node* node) {
        return std::ranges::count(finger.underStart, node, &Ref<Node>::get) == 0;
    });

    sendTouch(phase, id, finger);
    if (phase == TouchPhase::ended && !finger.hasStrayed)
        offer(TapEvent{finger.position.x, finger.position.y}, tapped, &Node::onTap, state().events.tap);
}

}  // namespace

InputEvents& inputEvents() {
    return state().events;
}

void setTouchFocus(Node* node, int finger) {
    if (const auto found = state().fingers.find(finger); found != state().fingers.end())
        found->second.focus = node;
}

void releaseTouchFocus(Node* node) {
    Input* input = existingRunState<Input>();
    if (!input) return;
    for (auto& [id, finger] : input->fingers)
        if (finger.focus == node) finger.focus = nullptr;
}

void setMultitouch(bool on) {
    state().isMultitouch = on;
}

void input::post(Action delivery) {
    state().posted.push_back(std::move(delivery));
}

void input::deliverPosted() {
    // The queue is emptied first, so what a listener posts waits for the next call instead of
    // growing the vector under the loop.
    for (const Action& delivery : std::exchange(state().posted, {})) guarded("an event listener", delivery);
}

void input::dispatchTouch(TouchPhase phase, int id, std::optional<Vec2> position) {
    if (phase == TouchPhase::began) return beginTouch(id, position.value_or(Vec2{}));
    const auto found = state().fingers.find(id);
    if (found == state().fingers.end()) return;

    Finger& finger = found->second;
    const Vec2 before = std::exchange(finger.position, position.value_or(finger.position));
    // Straying is remembered: from (100, 100) to (108, 107) is about 10.6 units, and moving back
    // does not restore the tap.
    finger.hasStrayed |= (finger.position - finger.start).length() > kTapSlopUnits;
    if (phase != TouchPhase::moved)
        endTouch(phase, id);
    else if (finger.position != before)
        sendTouch(phase, id, finger);
}

void input::cancelTouches() {
    while (!state().fingers.empty())
        guarded("a touch listener", [] { endTouch(TouchPhase::cancelled, state().fingers.begin()->first); });
}

void input::dispatchWheel(Vec2 position, Vec2 notches) {
    for (Node* node : nodesAt(position))
        if (auto* view = dynamic_cast<ScrollView*>(node)) return view->turnWheel(notches);
}

void input::dispatchKey(std::string_view name, KeyPhase phase) {
    const Ref<NativeTextField> field = name == "back" ? nullptr : keyboardFocus();
    if (field && phase == KeyPhase::down) field->pressKey(name);
    // The field was looked up before the key was pressed, so an enter whose listener drops the
    // focus is still marked as the field's.
    state().events.key({std::string(name), phase, field != nullptr});
}

}  // namespace mirefall
