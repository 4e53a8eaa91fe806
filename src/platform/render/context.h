// The run's OpenGL ES 3 context: the window's, or an offscreen one when the run is headless.
#pragma once

namespace mirefall::glContext {

/// Call before using GL; cheap once the context exists. Throws `StartupError` when there can be none.
/// The context outlives every run state.
void makeCurrent();
/// False until the first `makeCurrent` of a headless run, and after the run: there is nothing to free then.
bool exists();

}  // namespace mirefall::glContext
