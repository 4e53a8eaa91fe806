// Level-script commands, run in the first story level as its objects and triggers would run them.
#include "fuzz/game.h"
#include "world/script.h"

namespace mirefall::fuzz {
namespace {

constexpr int kPlayedFrames = 20;

}  // namespace

void feedCommands(std::string_view input) {
    // Each input meets the level as it was built, so that what it does can be replayed alone.
    static const std::string level = game::storyLevel(1, 1);
    if (!game::enter(level)) throw FuzzFailure("the first story level cannot be entered");
    runCommands(input);
    game::run().step(kPlayedFrames);
    game::leave();
}

}  // namespace mirefall::fuzz
