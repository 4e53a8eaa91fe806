// The run's OpenGL ES 3 context: the window's, or an offscreen one when the run is headless.
#pragma once

namespace mirefall {

/// Where the content area lies in the default framebuffer, in pixels. The bars around it are equal.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

namespace glContext {
/// Call before using GL; cheap once the context exists. Throws `StartupError` when there can be none.
/// The context outlives every run state.
void makeCurrent();
/// False until the first `makeCurrent` of a headless run, and after the run: there is nothing to free then.
bool exists();
/// Needs no context. It changes when the window is resized.
Viewport viewport();
}  // namespace glContext

}  // namespace mirefall
