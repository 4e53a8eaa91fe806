#include "gameCosts.h"

#include <sstream>

#include "base/util/state.h"
#include "platform/system/scenes.h"
#include "play/leaving.h"
#include "world/level.h"

namespace mirefall::bench {
namespace {

/// Of each visit, in the churn.
constexpr int kHuntFrames = 30;

/// The game's log and the pilot's reports would drown the table.
Pilot quietPilot(const std::filesystem::path& level, int width, int height, std::ostream& out) {
    return Pilot({.level = level, .width = width, .height = height, .quiet = true}, out);
}

bool isReady() {
    return currentLevel() && currentLevel()->isReady;
}

/// Every zombie has seen the hero, as if he had walked past them all, and he cannot be hurt.
void startHunt() {
    hero().immortale = true;
    for (Enemy* zombie : level().zombies) zombie->vistoCh = zombie->isAttivo = true;
}

bool isInMenu() {
    return scenes::currentName() == kMenuScene;
}

}  // namespace

LevelCosts measureLevel(const std::filesystem::path& file, int width, int height, int frames) {
    std::ostringstream reports;
    Pilot pilot = quietPilot(file, width, height, reports);
    LevelCosts costs;
    // Drawing as a window would, so that the pictures go to the renderer as they are made.
    for (int frame = 0; !currentLevel(); ++frame) {
        if (frame == Pilot::kPatienceFrames) throw PilotFailure("the level did not start");
        pilot.run().draw();
        costs.build = durationOf([&] { pilot.step(); });
    }
    pilot.until("the level's opening", isReady);
    startHunt();
    costs.frames = measure(pilot, frames);
    return costs;
}

Churn measureChurn(const std::filesystem::path& file, int few, int many) {
    std::ostringstream reports;
    Pilot pilot = quietPilot(file, 800, 400, reports);
    Churn churn;
    for (int round = 1; round <= many; ++round) {
        if (round > 1) scenes::gotoScene(kLevelScene);
        pilot.until("the level's opening", isReady);
        startHunt();
        pilot.step(kHuntFrames);
        pilot.run().draw();
        gioco::goToMenu();
        pilot.until("the menu", isInMenu);
        pilot.run().draw();
        if (round == few) churn.afterFewMb = residentMegabytes();
    }
    churn.afterManyMb = residentMegabytes();
    return churn;
}

}  // namespace mirefall::bench
