// Menus and overlays by keyboard and mouse: the arrows or Tab move a highlight over the buttons of the
// frontmost layer, Enter or Space presses the one it is on, and the mouse passing over a button lights it.
#pragma once

namespace mirefall::keyboardNavigation {

/// Starts listening to the keys and to the mouse, once a run.
void listen();

}  // namespace mirefall::keyboardNavigation
