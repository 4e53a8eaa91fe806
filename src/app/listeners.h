// The listeners that live for the whole run.
#pragma once

namespace mirefall::app {

/// Touches that nothing handled, the back key, menu keys and the capture key.
void listenForInput();
/// Tells the current scene when the app is suspended and resumed.
void listenForSuspension();
/// Frees what it can on a memory warning, and ends the app when they keep coming.
void watchMemory();

}  // namespace mirefall::app
