// The popups that the game raises by itself: notifications, review, and the update that cannot be skipped.
#pragma once

#include "platform/core/hook.h"
#include "ui/text/label.h"

namespace mirefall {

/// After a yes, switches the setting on, saves, and calls `startNotifications`.
void mostraPopupNotifiche(Action startNotifications);
/// Asks once, when the server wants it and three chapters are open.
void mostraPopupRecensioni();
/// A question on the planks, with yes and no. No, the back key and a tap beside it close it; yes closes it,
/// and then calls `onYes`.
void askYesNo(const Wording& question, Action onYes);
/// Asks whether to leave the game, and leaves after a yes: what the back key does where nothing claims it.
void askToLeave();
/// Whether this version of the app is supported. When it is not, everything stops behind a popup that only
/// leads to the store.
bool checkVersione();

}  // namespace mirefall
