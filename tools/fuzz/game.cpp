/*
 * Keeps one loaded game in a static and feeds levels into it. The first call to reach game()
 * builds it, stepping frames until the start callback has set the empty menu and isLoaded; later
 * calls reuse it. From there enter puts the text in place of the current level and changes scene,
 * and leave returns to the menu. A refusal travels from the log listener to enter through
 * isRefused.
 */
#include "fuzz/game.h"

#include "app/entry.h"
#include "base/base.h"
#include "platform/platform.h"
#include "world/level.h"

namespace mirefall::fuzz::game {
namespace {

constexpr int kMostLoadingFrames = 3600;

class EmptyScene : public Scene {
public:
    void create(Group*) override {}
};

struct Game {
    FuzzRun fuzzRun{builtResources()};
    bool isLoaded = false;
    bool isRefused = false;

    Game() {
        logEvents().printed.add([this](std::string_view line) {
            if (line.starts_with("ERROR: the level cannot be played")) isRefused = true;
        });
        app::start([this] {
            scenes::define(std::string(kMenuScene), [] { return std::make_unique<EmptyScene>(); });
            scenes::gotoScene(kMenuScene);
            isLoaded = true;
        });
        for (int frame = 0; !isLoaded; ++frame) {
            if (frame == kMostLoadingFrames) throw FuzzFailure("the game did not load");
            fuzzRun.step();
        }
    }
};

Game& game() {
    static Game game;
    return game;
}

}  // namespace

FuzzRun& run() {
    return game().fuzzRun;
}

bool enter(std::string_view levelText) {
    Game& state = game();
    Progress& progress = gameProgress::progress();
    progress.currLvl = std::max(progress.currLvl, 1);
    gameProgress::substituteLevel(progress.currScn, progress.currLvl, {"fuzz.json", std::string(levelText)});
    // Cleared before the scene change: the listener only sets it, so a refusal left from an
    // earlier input would make this level look refused too.
    state.isRefused = false;
    scenes::gotoScene(kLevelScene);
    return !state.isRefused && currentLevel();
}

std::string storyLevel(int scn, int lvl) {
    game();
    const std::optional<gameProgress::LevelFile> file = gameProgress::prendiLivello(scn, lvl);
    if (!file) throw FuzzFailure(concat("the resources have no level ", scn, "-", lvl));
    return file->json;
}

void leave() {
    scenes::gotoScene(kMenuScene);
    run().step();
}

bool isReady() {
    return util::state().aScene && util::state().aScene->isReady;
}

}  // namespace mirefall::fuzz::game
