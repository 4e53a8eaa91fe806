// Fingers, keys and system events.
#include "pilot/commands/commands.h"
#include "pilot/screenTexts.h"
#include "platform/core/log.h"
#include "platform/input/dispatch.h"
#include "platform/input/textField.h"

namespace mirefall {
namespace {

template <TouchPhase phase>
void touchAt(Pilot& pilot, Arguments& arguments) {
    // Read in a statement of its own: the order in which call arguments are evaluated is not
    // fixed, and the finger must be taken before the point, as in `down 1 40 60`.
    const int finger = arguments.count();
    pilot.touch(phase, finger, arguments.point());
}

void up(Pilot& pilot, Arguments& arguments) {
    // Needs only the finger's number, no point, so the touch ends through `run()` and the frame is
    // stepped here.
    pilot.run().touch(TouchPhase::ended, arguments.count());
    pilot.step();
}

void hover(Pilot& pilot, Arguments& arguments) {
    pilot.run().hover(arguments.point());
    pilot.step();
}

void tap(Pilot& pilot, Arguments& arguments) {
    pilot.tap(arguments.point());
}

void press(Pilot& pilot, Arguments& arguments) {
    const int id = arguments.count();
    // Scripts name a text by its id, so a button is found wherever its label stands at the moment.
    const auto label = findLabel(id);
    if (!label) throw PilotFailure(concat("no visible label shows text ", id));
    pilot.tap(*label);
}

void key(Pilot& pilot, Arguments& arguments) {
    const std::string name = arguments.word();
    // A frame runs after each half, so the game sees the key held for one frame before it is
    // released.
    for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
        pilot.run().key(name, phase);
        pilot.step();
    }
}

// Leaves the key as it is after the frame, so other commands can run between `key-down` and
// `key-up`.
template <KeyPhase phase>
void halfKey(Pilot& pilot, Arguments& arguments) {
    pilot.run().key(arguments.word(), phase);
    pilot.step();
}

void type(Pilot& pilot, Arguments& arguments) {
    if (!keyboardFocus()) throw PilotFailure("no text field has the focus");
    // `rest()` keeps the blanks between words; those at either end were trimmed when the arguments
    // were made.
    pilot.run().type(arguments.rest());
    pilot.step();
}

void shake(Pilot& pilot, Arguments&) {
    input::post([] { device::events().shaken(); });
    pilot.step();
}

}  // namespace

CommandTable inputCommands() {
    return {
        {"down", touchAt<TouchPhase::began>},
        {"move", touchAt<TouchPhase::moved>},
        {"up", up},
        {"hover", hover},
        {"tap", tap},
        {"press", press},
        {"key", key},
        {"key-down", halfKey<KeyPhase::down>},
        {"key-up", halfKey<KeyPhase::up>},
        {"type", type},
        {"suspend", [](Pilot& pilot, Arguments&) { pilot.run().suspend(); }},
        {"resume", [](Pilot& pilot, Arguments&) { pilot.run().resume(); }},
        {"shake", shake},
        {"restart", [](Pilot& pilot, Arguments&) { pilot.restart(); }},
    };
}

}  // namespace mirefall
