// The reminders the game leaves with the device, kept in line with the player's notifications switch:
// come-back reminders over the eight days after the last visit, two warnings for players with an online
// account, and one at the start of the next server event. A desktop shows those that fall due while the
// game runs; none arrives while it is closed.
#pragma once

namespace mirefall::notifiche {

/// Only logs unless the saved "notifiche" is on. Otherwise cancels every reminder, schedules the come-back
/// reminders and, when logged in, the account warnings, then asks the server for the next event.
void init();
/// Cancels every reminder when `init` has run in this run; otherwise only logs.
void cancella();
/// Asks the server for the next event and schedules its reminder when it lies ahead. An answer that
/// comes after the switch went off, or after a newer set-up, schedules nothing.
void eventi();
/// Drops the two account warnings, for when the account is gone: every reminder is cancelled and, when the
/// switch is on, the others are scheduled again without them. Call it after the log-in key is cleared.
void cancellaAccount();

}  // namespace mirefall::notifiche
