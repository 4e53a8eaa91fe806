// Draws the stage into the window. Nothing here starts GL before the first drawing.
#pragma once

#include "platform/core/types.h"

namespace mirefall::render {

struct Target;

/// Where the content area lies in a window, in pixels from its top-left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    /// The largest that fits, centred.
    static Viewport letterboxed(int windowWidth, int windowHeight);
    Vec2 toContent(Vec2 pixel) const;
};

/// Draws a frame into the default framebuffer, which has this size in pixels; gives the number of draw
/// calls. Captures take their resolution from the last frame, and before that from the run's options.
int drawFrame(int windowWidth, int windowHeight);
/// Waits until the picture is finished.
void finish();

/// Pixels a content unit.
double resolution();
/// Draws the stage into a part of any target, with black around it.
void drawStage(const Target& target, const Viewport& viewport);

}  // namespace mirefall::render
