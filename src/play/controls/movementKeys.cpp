/*
 * Keeps the set of held keys and derives the walking direction from it on demand. One listener,
 * added once for the run, feeds the set through `record`.
 */
#include "play/controls/movementKeys.h"

#include <set>
#include <string>

#include "platform/core/runState.h"
#include "platform/input/input.h"

namespace mirefall::movementKeys {
namespace {

struct Keys {
    std::set<std::string, std::less<>> keyDownList;
    bool isListening = false, wereUsed = false;
};

bool record(const KeyEvent& event) {
    Keys& keys = runState<Keys>();
    // A release counts even when the event is marked `ignore`, so a key cannot stay held because
    // of that mark.
    if (event.phase == KeyPhase::up)
        keys.keyDownList.erase(event.keyName);
    else if (!event.ignore)
        keys.keyDownList.insert(event.keyName);
    // Taken after the set has changed. It stays true once any key has given a direction.
    keys.wereUsed |= direction() != Vec2{};
    return false;
}

bool isDown(std::string_view letter, std::string_view arrow) {
    const auto& held = runState<Keys>().keyDownList;
    return held.contains(letter) || held.contains(arrow);
}

}  // namespace

void listen() {
    if (!std::exchange(runState<Keys>().isListening, true)) inputEvents().key.add(record);
}

Vec2 direction() {
    // With A and D both held this gives -1; letting go of A turns it to 1 at once, since D is
    // still in the set.
    return {isDown("a", "left") ? -1.0 : isDown("d", "right"),
            isDown("w", "up") ? -1.0 : isDown("s", "down")};
}

bool wereUsed() {
    return runState<Keys>().wereUsed;
}

}  // namespace mirefall::movementKeys
