// The hero's phone: the chat list, the chat screens with their message bubbles, the friends' chats with their
// reply menu, and the chats that open by themselves at the start of some story levels.
#pragma once

#include <string_view>

#include "platform/display/node.h"
#include "platform/input/events.h"
#include "ui/text/wording.h"

namespace mirefall::telefono {

/// Opens the phone from `icona`. With a tap it shows the chat list; without one, the level's automatic chat,
/// and only when that chat is yet to be seen. `poi` runs once the phone has closed, or at once when it does
/// not open.
void apri(const TouchEvent* bottone, Node* icona, Action poi = {});
/// Builds the phone screen at once: the chat list with a tap, the automatic chat without one.
void realapri(const TouchEvent* bottone, Node* icona);
/// Closes the phone and sends the icon back to its place.
void free();
/// While the phone screen exists.
bool isShowing();
/// From the moment the phone begins to open until it is closed.
bool isBusy();
/// The open chat's status line.
void vaiOnline();
void vaiOffline();

/// Set by the level while it shows the phone: it then offers no actions and leaves a flat battery alone.
bool& isShowed();
/// The level's way of sending the icon back; it clears `isShowed` when the icon is in place.
void setResetta(Hook<void(Node* icona)> resetta);

/// The key of the automatic chat of a story level, such as "_1_1".
std::string chiaveAutomatica(int scn, int lvl);
/// Whether that level has an automatic chat that has not been seen.
bool hasChatNonVista(int scn, int lvl);

}  // namespace mirefall::telefono
