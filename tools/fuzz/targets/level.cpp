// A level file, entered as the story enters one, opened, and played for a second.
#include "fuzz/game.h"

namespace mirefall::fuzz {
namespace {

/// The opening takes two seconds; one that never ends is not waited for longer.
constexpr int kMostOpeningFrames = 600, kPlayedFrames = 60;

}  // namespace

void feedLevel(std::string_view input) {
    if (game::enter(input)) {
        for (int frame = 0; frame < kMostOpeningFrames && !game::isReady(); ++frame) game::run().step();
        game::run().step(kPlayedFrames);
    }
    game::leave();
}

}  // namespace mirefall::fuzz
