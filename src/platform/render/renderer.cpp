/*
 * Fits the content area into the window and draws the stage there. `drawFrame` works out the
 * viewport, keeps it in the run's state for `resolution` and passes it to `drawStage`, which
 * clears the target and paints the background and the node tree through one `Painter`.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include "platform/core/runState.h"
#include "platform/display/group.h"
#include "platform/display/screen.h"
#include "platform/render/brush.h"
#include "platform/render/gpu.h"
#include "platform/system/run.h"

namespace mirefall::render {

namespace {

struct LastFrame {
    Viewport viewport = Viewport::letterboxed(runOptions().width, runOptions().height);
};

}  // namespace

// The smaller ratio wins, so that both sides fit. Were the content 320 by 480, a window of 800 by
// 960 would give the ratios 2.5 and 2, hence 640 by 960 at x = 80. The minimum of 1 keeps
// `toContent` from dividing by zero when a window has no size.
Viewport Viewport::letterboxed(int windowWidth, int windowHeight) {
    const double scale = std::min(windowWidth / screen::width, windowHeight / screen::height);
    const int width = std::max(static_cast<int>(std::lround(screen::width * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(screen::height * scale)), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

// Pixels in the black border are not clamped: they give points outside the content.
Vec2 Viewport::toContent(Vec2 pixel) const {
    return {(pixel.x - x) * screen::width / width, (pixel.y - y) * screen::height / height};
}

double resolution() {
    return runState<LastFrame>().viewport.width / screen::width;
}

void drawStage(const Target& target, const Viewport& viewport) {
    Gpu& gpu = Gpu::get();
    gpu.sweep();
    gpu.setTarget(target);
    // This covers the whole target, which makes the border black and lets a black background go
    // unpainted below.
    gpu.clear(kBlack);

    const double scale = viewport.width / screen::width;
    const Vec2 corner{static_cast<double>(viewport.x), static_cast<double>(viewport.y)};
    const Placement placement{Matrix::placing(corner, scale, scale, 0)};
    Painter painter(gpu, {corner.x, corner.y, corner.x + viewport.width, corner.y + viewport.height}, scale);
    if (backgroundColor() != kBlack) {
        Fill background;
        background.color = backgroundColor();
        Brush(painter, placement, background, BlendMode::normal, screen::bounds).paintBox();
    }
    painter.drawNode(*stage(), placement);
    // The painter gathers triangles, so the last batch would be missing without this.
    painter.flush();
}

int drawFrame(int windowWidth, int windowHeight) {
    const Viewport viewport = Viewport::letterboxed(windowWidth, windowHeight);
    // Stored before the drawing, so that `resolution` already answers for this frame while its
    // nodes are drawn.
    runState<LastFrame>().viewport = viewport;
    Gpu::get().takeDrawCalls();
    drawStage({nullptr, windowWidth, windowHeight}, viewport);
    return Gpu::get().takeDrawCalls();
}

void finish() {
    glFinish();
}

}  // namespace mirefall::render
