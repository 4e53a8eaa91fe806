/*
 * Hangs a knife over a zombie for a limited window and, on request, drops it on him.
 * `predisponiAgguato` makes a `Mark` in the level's state and opens it; a timer then calls
 * `follow` until the window closes. The zombie's `predispostoAgguato` says whether a strike is
 * still possible, and his `effettiAgguato` lets the reticle light up the knife. `strikeFromAmbush`
 * starts the fall, which runs on by itself while the timer may still be following him.
 */
#include "play/controls/ambush.h"

#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "platform/time/transition.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kWindowFrames = 100;
// How long knife and aura outlast the window, which leaves a falling knife time to land.
constexpr Millis kLingerTime = 5000ms;
constexpr Color kOrange{1, 0.5, 0};
constexpr double kStandingHeight = 100, kLyingHeight = 50;

// The timers and the zombie's hook hold `this`, so a mark must not move or be destroyed while they
// can run. It stays in the map after its window closes.
class Mark {
public:
    explicit Mark(Enemy& zombie) : zombie_(zombie) {}

    void open();
    Task strike();

private:
    void makeAura();
    void highlight(bool on);
    /// False once the window has closed.
    bool follow(int frame);
    void close();

    Enemy& zombie_;
    Ref<Image> knife_;
    Ref<Effect> aura_;
    double height_ = kStandingHeight;  ///< Of the knife above his feet.
    bool isThrown_ = false;
};

struct Marks {
    // A map keeps its elements in place when others are added, as the captured `this` needs. An
    // entry that stays also stops a second mark on the same zombie.
    std::map<const Enemy*, Mark> byZombie;
};

void Mark::open() {
    zombie_.predispostoAgguato = true;
    knife_ = createNewImage("lib/img/scenes/arredi/coltello.png", 0, 0, level().mainFrame);
    knife_->rotation = 45;
    transition(knife_,
               {.scale = 1.1, .rotation = 35, .easing = Easing::continuousLoop, .iterations = kForever});
    makeAura();
    zombie_.effettiAgguato = [this](bool on) { highlight(on); };

    // Comes after the aura and the hook are made, because a zombie already dead or active closes
    // the window here, and closing uses the aura. No timer is started then.
    if (!follow(0)) return;
    util::makeTimer(
        1ms,
        [this](TimerEvent event) {
            if (!follow(event.count)) event.source.cancel();
        },
        kWindowFrames);
}

void Mark::makeAura() {
    aura_ = createEffect(level().mainFrame, "guaritore",
                         {{"duration", 0.5},
                          {"sourcePositionVariancex", zombie_.piedi.value_or(BodyBox{}).halfWidth},
                          {"startColorRed", kOrange.r},
                          {"startColorGreen", kOrange.g},
                          {"startColorBlue", kOrange.b},
                          {"maxParticles", 50},
                          {"startParticleSize", 10}});
    // Silent until `highlight` turns it on.
    aura_->stopEffect();
    zombie_.dipendenze.push_back({.node = aura_, .cicciaSu = true, .segui = Vec2{0, -20}});
}

void Mark::highlight(bool on) {
    // Turning on is refused once the window is closed or the knife is falling; turning off still
    // goes through.
    if (on && !zombie_.predispostoAgguato) return;
    on ? aura_->playEffect() : aura_->stopEffect();
    zombie_.coloreTarget = on ? std::optional(kOrange) : std::nullopt;
    // The filter is put on at the first highlight. Turning off before that has no filter to reset
    // and stops at the next line.
    if (on && !knife_->fill.hasEffect()) knife_->fill.setEffect("filter.exposure");
    if (!knife_->fill.hasEffect()) return;
    knife_->setFillColor(on ? kOrange : kWhite);
    knife_->fill.setEffectParameter("exposure", on ? 2 : 0);
}

bool Mark::follow(int frame) {
    const bool isLow = !zombie_.morto && (zombie_.isPlaying("mangia") || zombie_.isPlaying("sdraiato"));
    height_ = isLow ? kLyingHeight : kStandingHeight;
    knife_->setX(zombie_.x());
    // Once thrown, the knife's height belongs to the transitions in `strike`; it still follows him
    // sideways.
    if (!isThrown_) knife_->setY(zombie_.y() - height_);
    knife_->toFront();

    // Closes at frame 100, or earlier when he dies or becomes active.
    if (frame < kWindowFrames && !zombie_.morto && !zombie_.isAttivo) return true;
    close();
    return false;
}

void Mark::close() {
    // A knife on its way to a living zombie stays visible and is not counted as expired.
    const bool isFalling = isThrown_ && !zombie_.morto;
    knife_->isVisible = isFalling;
    zombie_.agguatoScaduto = !isFalling;
    zombie_.predispostoAgguato = false;
    if (!isFalling) highlight(false);
    util::makeTimer(kLingerTime, [this] {
        knife_->remove();
        aura_->remove();
        zombie_.effettiAgguato = nullptr;
    });
}

Task Mark::strike() {
    zombie_.predispostoAgguato = false;
    zombie_.aspe = true;
    aura_->stopEffect();
    isThrown_ = knife_->isVisible = true;
    // Ends the endless swaying, which would otherwise pull at the same scale and rotation.
    transitions::cancel(knife_);

    co_await transition(knife_,
                        {.y = knife_->y() - 50, .scale = 2, .rotation = 90, .alpha = 0.75, .time = 150ms});
    // Lands 20 above his feet in either pose. For feet at 300 and a standing zombie the knife goes
    // from 200 up to 150, then down by 100 + 30 to 280; for a lying one, from 250 to 200, then
    // down by 50 + 30 to 280.
    co_await transition(knife_, {.y = knife_->y() + height_ + 30, .alpha = 0.5, .time = 200ms});
    // He may have gone during the 350 ms of the two transitions.
    if (!zombie_.exists() || !zombie_.colpisci) co_return;
    // Cut down first, so that the blow of 100 meets a single point of life.
    zombie_.vita = 1;
    zombie_.colpisci({.forza = 100});
    zombie_.body().setSensor(true);
    knife_->isVisible = false;
    highlight(false);
    knife_->alpha = 1;
}

}  // namespace

void predisponiAgguato(Enemy& zombie) {
    if (!gameProgress::progress().agguatoOn) return;
    const auto [mark, isNew] = level().state<Marks>().byZombie.try_emplace(&zombie, zombie);
    if (isNew) mark->second.open();
}

bool strikeFromAmbush(Enemy& zombie) {
    if (!zombie.predispostoAgguato) return false;
    // The flag is raised in `open`, so a zombie who has it is in the map and `at` finds him. The
    // blow lands later, while the caller goes on at once.
    level().state<Marks>().byZombie.at(&zombie).strike();
    return true;
}

}  // namespace mirefall
