// The timed events that the game server announces: the menu's events button with its countdown, how often
// the menu asks for the next event, and the events popup, from which the event's level is entered.
#pragma once

#include <optional>
#include <string>

#include "base/server/messages.h"
#include "platform/core/hook.h"
#include "platform/time/timer.h"

namespace mirefall {

class Menu;
class MenuButton;
class OutlinedText;

namespace timedEvents {

/// The link that opens the events popup.
inline constexpr std::string_view kLink = "mirefall://events";

/// What the menu knows of the events this visit; it starts afresh on every entry.
struct State {
    std::optional<tambAPI::Evento> record;  ///< The latest one the server announced.
    Millis ricevutoAt{};                    ///< The app clock when it came.
    bool isInFlight = false;
    Millis lastRequest{};
    bool isRunning = false;  ///< By the last update.
    bool isLit = false;
    std::string countdown;  ///< The text under the button.
    Ref<MenuButton> button;
    Ref<OutlinedText> label;
    Hook<void(const std::string& countdown)> onUpdate;  ///< The open popup's status line.
    bool isPopupOpen = false;
    Timer updates;
    ListenerId resumeListener = 0;
    Lifetime lifetime;
};

/// The button, switched off, at (`x`, `y`) of the menu's controls.
void buildButton(Menu& menu, double x, double y);
/// At menu entry, once the buttons are built: asks for the next event and counts down to it every second.
void start(Menu& menu);
/// At the menu's end.
void stop(Menu& menu);

/// The seconds to the record's end while it runs, else to its start, from the moment it came.
struct Countdown {
    bool isRunning = false;
    bool hasEnded = false;  ///< It ran, and its end has passed.
    double seconds = 0;     ///< Not below 0.
};
Countdown countdownOf(const tambAPI::Evento& record, double elapsedSeconds);
/// ": 1:2:5", or ":", a line break and the days for a day or more.
std::string formatCountdown(double seconds);

/// The events popup; only while the button is enabled.
void openPopup(Menu& menu);

}  // namespace timedEvents
}  // namespace mirefall
