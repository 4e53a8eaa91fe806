#include "gameCosts.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "base/util/state.h"
#include "floors.h"
#include "platform/core/random.h"
#include "platform/system/scenes.h"
#include "play/leaving.h"
#include "world/level.h"

namespace mirefall::bench {
namespace {

/// Of each visit, in the churn.
constexpr int kHuntFrames = 30;
/// The game's frames in each turn that it takes with the physics floor.
constexpr int kTurnFrames = 60;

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

/// Enters the level and starts the hunt once its opening is over: the cost of the frame that built it.
Duration startHunt(Pilot& pilot) {
    Duration build;
    // Drawing as a window would, so that the pictures go to the renderer as they are made.
    for (int frame = 0; !currentLevel(); ++frame) {
        if (frame == Pilot::kPatienceFrames) throw PilotFailure("the level did not start");
        pilot.run().draw();
        build = durationOf([&] { pilot.step(); });
    }
    pilot.until("the level's opening", isReady);
    startHunt();
    return build;
}

bool isInMenu() {
    return scenes::currentName() == kMenuScene;
}

}  // namespace

LevelCosts measureLevel(const std::filesystem::path& file, int width, int height, int frames, int floorFrames,
                        int drawingFloorFrames) {
    if (frames < 1 || floorFrames < 1 || drawingFloorFrames < 0)
        throw PilotFailure("there must be at least one frame to measure");
    std::ostringstream reports;
    Pilot pilot = quietPilot(file, width, height, reports);
    LevelCosts costs;
    costs.build = startHunt(pilot);
    PhysicsFloor floor;
    std::optional<DrawingFloor> drawingFloor;
    if (drawingFloorFrames > 0) drawingFloor.emplace(width, height);
    // A window would have been drawing all along: starting GL and compiling shaders is not a frame's cost.
    pilot.run().draw();
    FrameTimes game;
    std::vector<double> floorTimes, drawingFloorTimes;
    const int turns = (frames + kTurnFrames - 1) / kTurnFrames;
    const auto share = [&](int total, int turn) { return total * (turn + 1) / turns - total * turn / turns; };
    for (int turn = 0; turn < turns; ++turn) {
        const std::vector<double> more = floor.run(share(floorFrames, turn));
        floorTimes.insert(floorTimes.end(), more.begin(), more.end());
        if (drawingFloor) {
            const std::vector<double> drawn = drawingFloor->run(share(drawingFloorFrames, turn));
            drawingFloorTimes.insert(drawingFloorTimes.end(), drawn.begin(), drawn.end());
        }
        game.append(timeFrames(pilot, share(frames, turn)));
    }
    costs.frames = game.summary();
    costs.floorMs = mean(floorTimes);
    if (!drawingFloorTimes.empty()) costs.drawingFloorMs = mean(drawingFloorTimes);
    return costs;
}

std::string huntState(const std::filesystem::path& file, int frames, bool isDrawn, double sweepMegabytes) {
    constexpr double kMegabyte = 1 << 20;
    constexpr std::size_t kCacheLine = 64;
    std::vector<unsigned char> sweep(static_cast<std::size_t>(std::max(sweepMegabytes, 0.0) * kMegabyte));
    std::ostringstream reports, out;
    Pilot pilot = quietPilot(file, 800, 400, reports);
    startHunt(pilot);
    pilot.run().draw();
    const auto number = [&](double value) {
        char text[32];
        std::snprintf(text, sizeof text, " %.17g", value);
        out << text;
    };
    for (int frame = 1; frame <= frames; ++frame) {
        pilot.step();
        if (isDrawn) pilot.run().draw();
        for (std::size_t i = 0; i < sweep.size(); i += kCacheLine) ++sweep[i];
        if (frame % 100 != 0 && frame != frames) continue;
        out << "frame " << frame << " hero";
        number(hero().x());
        number(hero().y());
        number(hero().vita.value_or(0));
        out << '\n';
        for (const Enemy* zombie : level().zombies) {
            out << "  " << zombie->id;
            number(zombie->x());
            number(zombie->y());
            number(zombie->vita.value_or(0));
            out << ' ' << zombie->morto << zombie->isAttivo << zombie->vistoCh << zombie->perOraNonVistoCh
                << zombie->isCamminando << '\n';
        }
    }
    number(randomUnit());
    out << '\n';
    return out.str();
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
