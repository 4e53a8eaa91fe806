// A level file, entered as the story enters one and played for a second.
#include "fuzz/game.h"

namespace mirefall::fuzz {
namespace {

constexpr int kPlayedFrames = 60;

}  // namespace

void feedLevel(std::string_view input) {
    if (game::enter(input)) game::run().step(kPlayedFrames);
    game::leave();
}

}  // namespace mirefall::fuzz
