/*
 * Counts seconds of play on a one-second timer and takes one battery unit off after every 30. When
 * 30 more pass with no unit left, an event ends, while other levels get a popup that either
 * refills the battery or lets the hero die. The count of seconds lives in the level's state and
 * the units in the run-time state; `showBattery` has to follow a change of units to keep the icon
 * true.
 */
#include "play/hud/torchBattery.h"

#include "base/base.h"
#include "figures/boosts/risorse.h"
#include "media/sound/soundMng.h"
#include "story/phone/telefono.h"
#include "ui/ui.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr int kUnits = 10, kDoubleUnits = 20;
constexpr int kFlatText = 127, kGiveUpText = 9, kRefillText = 44;
constexpr double kDoubleIconScale = 1.5;

struct TorchBattery {
    Ref<SmartSprite> iconaBat;
    int seconds = 0;  ///< Since the last unit went.
};

int capacity() {
    return level().batt2x ? kDoubleUnits : kUnits;
}

// With 7 units the sequence is `s7`, or `sd7` on a double battery; the clamp keeps the number
// between 0 and the capacity.
void showBattery() {
    const int units = std::clamp(static_cast<int>(gameProgress::tmp().batteria), 0, capacity());
    SmartSprite& icon = *level().state<TorchBattery>().iconaBat;
    if (level().batt2x) icon.setScale(kDoubleIconScale);
    icon.play(concat(level().batt2x ? "sd" : "s", units));
}

Ref<SmartSprite> newBatteryIcon(std::string_view sequence, Group* parent, Vec2 place) {
    Ref<SmartSprite> icon = newSmartSprite("iconaBatteria.png", sequence, parent, place.x, place.y);
    icon->setScale(2);
    return icon;
}

// Life and `dying` are set before the fade, so the hero already reads as dying during the 2
// seconds until `gameOver`.
void nonRicarica() {
    Level& scene = level();
    hero().vita = 0;
    scene.dying = true;
    animations::initFader(scene.realMainFrame);
    animations::fadeOut(2000ms, [&scene] { scene.gameOver(); });
}

class FlatBatteryPopup : public MessagePopup {
public:
    FlatBatteryPopup() : MessagePopup(kFlatText, {}, 1) {
        actionsBlocker->actionsBlockerAction = {};
        messaggio->translate(0, -40);
        exitBtn->setText(kGiveUpText);
        const Ref<MenuButton> button = createCoolButtonMenu(
            kRefillText, [this] { refill(); }, 0, 20, this);
        bottoneGiallo(button);
        newBatteryIcon("costo", this, {0, 10});
        // Runs when the popup closes: unless `refill` has set the flag by then, closing counts as
        // giving up. The game resumes in both cases, to match the pause in `onBatteriaEsaurita`.
        onClose = [isRefilled = isRefilled_] {
            if (!*isRefilled) nonRicarica();
            level().resumeGame();
        };
    }

private:
    // The flag goes first, because the closing action set off by `close` would otherwise end the
    // level.
    void refill() {
        *isRefilled_ = true;
        gameProgress::tmp().batteria = capacity();
        showBattery();
        close();
        accendiLuce();
        soundMng::effetto("carica").play();
    }

    /// Shared, since the popup is gone when its closing action runs.
    std::shared_ptr<bool> isRefilled_ = std::make_shared<bool>(false);
};

void onBatteriaEsaurita() {
    spegniLuce();
    telefono::free();
    risorse::free();
    level().pauseGame();
    soundMng::effetto("batteriaScarica").play();
    newNode<FlatBatteryPopup>(level().grpTop);
}

void scaricaBatteria() {
    Level& scene = level();
    gameProgress::Tmp& tmp = gameProgress::tmp();
    // Seconds skipped here count neither for the battery nor for `tempoLivello`.
    if (util::isPausedOrCongelato() || scene.luciSpente || scene.gameOverDone || tmp.batteriaPausa) return;
    ++scene.tempoLivello;
    int& seconds = scene.state<TorchBattery>().seconds;
    if (++seconds < kSecondsPerBatteryUnit) return;
    // Reset before the branches below, so a refilled battery begins with a whole unit: 10 units
    // last 300 counted seconds, then come 30 more on empty.
    seconds = 0;
    if (tmp.batteria <= 0) return util::state().isEvento ? nonRicarica() : onBatteriaEsaurita();
    tmp.batteria -= 1;
    showBattery();
}

}  // namespace

int secondsIntoBatteryUnit() {
    return level().state<TorchBattery>().seconds;
}

void setUpTorchBattery(Vec2 place) {
    Level& scene = level();
    gameProgress::Tmp& tmp = gameProgress::tmp();
    // One unit less makes an event last five minutes, the half minute on an empty battery included.
    tmp.batteria = util::state().isEvento ? kUnits - 1 : capacity();
    tmp.batteriaPausa = tmp.tutorialMode;
    Ref<SmartSprite>& icon = scene.state<TorchBattery>().iconaBat;
    // Stored in the state before `showBattery` runs, since that reads the icon from there; `s10`
    // stands only until that call.
    icon = newBatteryIcon("s10", scene.GUI, place);
    icon->anchorY = 0.5;
    scene.showBattery = showBattery;
    showBattery();
    util::makeTimer(1000ms, scaricaBatteria, kForever);
}

}  // namespace mirefall
