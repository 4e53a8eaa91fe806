#include "play/endBoard/gameOver.h"

#include "base/base.h"
#include "figures/boosts/risorse.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/platform.h"
#include "play/endBoard/board.h"
#include "play/endBoard/eventUpload.h"
#include "play/endBoard/rewards.h"
#include "play/endBoard/scoring.h"
#include "story/dialogue/dialogue.h"
#include "ui/ui.h"
#include "world/control.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

void stopWorld() {
    Level& scene = level();
    dialogue::free();
    risorse::free();
    util::state().isPaused = true;
    transitions::pauseAll();
    util::pauseTimers();
    pauseAllSprites(scene.realMainFrame, true);
    physics::pause();
    soundMng::onSceneDestroy();
    scene.joystick->pause();
    scene.showControls(false);
    scene.GUI->isVisible = false;
}

void addScreenPicture(Group* parent, std::string_view path) {
    createNewImage(path, screen::centerX, screen::centerY, parent)->setSize(screen::width, screen::height);
}

/// A zombie that rises towards the viewer, turning into a silhouette against the light behind it.
void addLoomingZombie(Group* parent, std::string_view path, double x, Millis time, Action onRisen) {
    constexpr double kCrouch = 110, kShade = 0.2;
    const Ref<Shape> zombie = createNewImage(path, x, screen::maxY + kCrouch, parent);
    zombie->anchorY = 1;
    zombie->setScale(2);
    colorTransition(zombie, {.r = kShade, .g = kShade, .b = kShade, .time = 2500ms});
    transition(zombie, {.y = screen::maxY, .scale = 3, .time = time, .easing = Easing::outQuad}, onRisen);
}

void playLossScene(Ref<Group> stage, Action onEnd) {
    soundMng::effetto("gameOver").play();
    newRect(stage, screen::centerX, screen::centerY, screen::width, screen::height, kBlack);
    addScreenPicture(stage, "lib/img/scenes/gameOver/bg.png");
    addLoomingZombie(stage, "lib/img/scenes/gameOver/z1.png", screen::minX + 120, 500ms, onEnd);
    addLoomingZombie(stage, "lib/img/scenes/gameOver/z2.png", screen::maxX - 120, 700ms,
                     [stage] { sangueSpread(stage); });
    addScreenPicture(stage, "lib/img/oggetti/buio.png");
    addScreenPicture(stage, "lib/img/scenes/gameOver/luci.png");
}

}  // namespace

void gameOver() {
    Level& scene = level();
    if (std::exchange(scene.gameOverDone, true)) return;
    const double vita = hero().vita.value_or(0);
    const bool isWon = vita >= kLastLife && !scene.dying;
    print("gameOver ", vita);
    stopWorld();

    const Ref<Group> lossScene = newGroup(scene.grpTop), board = newGroup(scene.grpTop);
    const Ref<TapBlocker> blocker = disableTapping(board);
    blocker->isVisible = blocker->sfondo->isVisible = false;
    // A tutorial lost is over as one won or skipped is, and the menu then asks the player who he is.
    if (!isWon && gameProgress::tmp().tutorialMode) util::state().goToConfigura = true;
    if (!isWon) return playLossScene(lossScene, [board] { dropEndBoard(board, std::nullopt); });

    // The win is scored and saved before anything is shown, so that no way of leaving can lose it.
    dropEndBoard(board, scoreLevel());
    if (util::state().isEvento)
        uploadEventResult();
    else
        util::makeTimer(1000ms, showCollectible);
}

}  // namespace mirefall
