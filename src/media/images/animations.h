// The screen fader, the water, glint and brightness effects on display objects, and the notes of music.
#pragma once

#include <optional>
#include <string_view>

#include "platform/display/shapes.h"

namespace mirefall {
class Picture;
}  // namespace mirefall

namespace mirefall::animations {

/// Replaces the fader by a new, clear one in `grp`.
void initFader(Group* grp);
/// The black rectangle over the screen. Never null: without a live one, one is made on the stage.
Shape* fader();
// A new fade cancels the running one, whose callback is then never called.
/// From black to clear.
void fadeIn(Millis time, Action callback = {});
/// From clear to black.
void fadeOut(Millis time, Action callback = {});
/// `middle` runs while the screen is black.
void fadeOutAndIn(Millis time, Action callback = {}, Action middle = {});

/// Puts the brightness filter on every shape at or under `obj`; -1 is black.
void illumina(Node* obj, double intensity);

/// Fills `obj` with the picture at `path` as moving water; still water when the developer switch says so.
void sea(Shape* obj, std::string_view path, double variation = 0.0025);
/// Stirs the water of `sea`, or lets it settle.
void agita(Shape* obj, bool on);

struct Glint {
    double size = 0.5, speed = 2, alpha = 1;
    std::optional<double> tilt;
};
/// A shine that keeps passing over a label or an image.
void glint(Shape* obj, const Glint& look = {});

/// A note of music that a playing box at `source` sends up in `layer`, behind what is there: it wobbles as it
/// rises and fades, and is gone in two seconds.
Ref<Picture> floatingNote(Group* layer, Vec2 source);

}  // namespace mirefall::animations
