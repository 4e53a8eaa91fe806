// The giant worm. One hangs in a shaft and lunges down at a hero who passes under it, until the burner below
// is lit; the other comes down the screen towards the hero and dies only of the gas cylinder it swallows. It
// has no zombie AI: its frame step is all it does.
#include "base/util/timers.h"
#include "figures/wounds.h"
#include "figures/zombie/bosses.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// A frame entry registered by the constructor drives the worm, and its first run on a ready level
// reads the mode that picks between two behaviours. In "azzanna" mode it moves between a resting
// height and a lower limit, according to where the hero stands and whether it was hit lately. In
// any other mode it waits for `attiva`, then sinks steadily until it swallows the hero. Its
// several deaths meet in `die`, which runs once, removes the frame entry and hands over to a
// coroutine for the slow end.
constexpr double kLife = 500, kMaxDrop = 300, kSpeed = 2, kRebuildStep = 10, kBodyHalfWidth = 100;
constexpr double kBandTop = 10, kBandBottom = 200, kReachX = 100, kBiteX = 90, kBiteAbove = 20,
                 kSensorBand = 50;
constexpr double kSwallowAbove = 10, kDescentStart = 990, kCylinderReach = 20, kFireRise = 100;
constexpr int kWarningFrames = 150;
constexpr Millis kBiteRest = 1000ms, kHitRest = 3000ms, kFadeIn = 100ms, kFadeOut = 500ms;
constexpr Millis kDarkening = 5000ms, kShrinkDelay = 3000ms, kShrinking = 6000ms, kDialogueDelay = 1000ms;

class Worm final : public Enemy {
public:
    explicit Worm(Group* grp);

    Ref<SmartSprite> costruttore(Group* parent) const override {
        return newSmartSprite("vermeTesta.png", {}, parent);
    }
    void attiva() override;
    void muori() override { die(); }

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    void step();
    bool start();
    void hangAndLunge();
    void lunge(Vec2 heroAt);
    void withdraw();
    void resetWarning();
    void rebuildBody();
    void descend();
    void preparaBombola();
    Task swallow();
    void takeHit(const Hit& hit);
    void die();
    Task rot(Entity* fire, Ref<Effect> flame, Ref<Effect> smoke);
    Task uccidiliTutti();

    SoundEffect& movement() const { return soundMng::effetto(suono1_); }
    SoundEffect& rumble() const { return soundMng::effetto(suono2_); }

    Ref<Effect> schizzi_;
    Ref<SmartSprite> bombola_;
    FrameEntryId step_ = 0;
    std::string mode_, suono1_, suono2_;
    // `isBurnable_` is raised by the hanging worm's step once the burner is enabled, and stays up
    // even if the burner is disabled again.
    bool isStarted_ = false, hasFailed_ = false, inMoto_ = false, isBurnable_ = false, rotto_ = false;
    // The start value of `ultimaY_` lies far from any real height, so the first frame with a body
    // rebuilds it.
    double y0_ = 0, maxDrop_ = kMaxDrop, speed_ = kSpeed, ultimaY_ = -9999;
    // `avanzando_` is 1 on the way down, -1 on the way back up and 0 at rest.
    int preparazione_ = kWarningFrames, avanzando_ = 0;
    // `rintana_` sends the worm home and `pausaColpisci_` wards off hits; a hit raises both and
    // the same timer clears both.
    bool rintana_ = false, pausaColpisci_ = false, suonandoTerremoto_ = false, isBiteResting_ = false;
    bool isBurning_ = false;
};

Worm::Worm(Group* grp) : Enemy(newSmartSprite("vermeTesta.png", "eat", grp).get()) {
    id = "vermeTesta.png";
    isZombie = ignifugo = noMask = true;
    piedi = BodyBox{.x = 0, .y = -50, .halfWidth = 60, .halfHeight = 20};
    creaCono(*this);
    vita = vitaMax = kLife;
    level().distruttoreArmi.push_back(this);
    schizzi_ = createEffect(grp, "sassiRotti2");
    schizzi_->stopEffect();
    level().addDecor(schizzi_.get());
    idx = 0;

    colpisci = [this](const Hit& hit) { takeHit(hit); };
    uccidi = [this] { die(); };
    // The id is kept because a failed start, the swallowing and the death each remove the entry.
    step_ = level().addFrameEntry([this] { step(); });
}

/// Reads what the level entry says, once the loader has given it; false when a thing it needs is missing.
bool Worm::start() {
    mode_ = def.text("mode", "");
    suono1_ = def.text("suono1", "");
    suono2_ = def.text("suono2", "");
    // Any mode but "azzanna", an absent one included, is the descending worm and needs the
    // cylinder.
    const char* needed = mode_ == "azzanna" ? "bruciatore" : "bomb1";
    if (!level().getOggetto(needed)) {
        print(level().schema.source(), ": the worm needs an object \"", needed, "\", and stays where it is");
        return false;
    }
    // This is the top of its range: lunges are measured from here and `withdraw` stops here.
    if (mode_ == "azzanna") y0_ = y();
    return true;
}

void Worm::step() {
    if (morto || hasFailed_) return;
    // `isStarted_` is still false on this return, so reading the entry waits for the level.
    if (!level().isReady) return;
    // The exchange makes `start` run once, whatever its result.
    if (!std::exchange(isStarted_, true) && !start()) {
        hasFailed_ = true;
        return level().rimuoviMetodoFrame(step_);
    }
    if (mode_ == "azzanna")
        hangAndLunge();
    else
        descend();
    // Tested on each frame, so the sound starts anew when it has run out, as long as the worm
    // advances.
    if (avanzando_ == 1 && !suono1_.empty() && !movement().isPlaying()) movement().play(1);
}

void Worm::hangAndLunge() {
    if (const Entity* burner = level().getOggetto("bruciatore"); burner && !burner->azioneDisabilitata)
        isBurnable_ = true;
    // At 2 units a frame the body is made anew on every sixth moving frame, when 12 units have
    // passed, and not on each one.
    if (body().exists() && std::abs(y() - ultimaY_) > kRebuildStep) rebuildBody();
    // This must follow the rebuilding, which makes a new body. Resting at 100, the worm is a mere
    // sensor from 100 up to 150 and solid from there down.
    body().setSensor(y() >= y0_ && y() < y0_ + kSensorBand);

    const Vec2 heroAt = hero().worldPosition();
    // With the worm at 300, the hero is in the band between 310 and 500, both ends excluded.
    const bool isInBand = heroAt.y > y() + kBandTop && heroAt.y < y() + kBandBottom;
    if (!isInBand || rintana_) return withdraw();
    if (std::abs(heroAt.x - x()) >= kReachX) {
        if (y() > y0_) return withdraw();
        return resetWarning();
    }
    schizzi_->setPosition(x(), y() - 5);
    schizzi_->playEffect();
    // The hero has to stay below for 150 frames before the first lunge. The count is restored only
    // at the resting height, so a hero who steps back under a worm still on its way up meets it
    // without a new warning.
    if (preparazione_ > 0) {
        --preparazione_;
        if (!std::exchange(suonandoTerremoto_, true) && !suono2_.empty()) {
            rumble().play(0, kForever);
            rumble().fadeIn(kFadeIn, 1);
        }
        return;
    }
    lunge(heroAt);
}

void Worm::lunge(Vec2 heroAt) {
    avanzando_ = 1;
    if (y() < y0_ + maxDrop_) node()->setY(y() + speed_);
    // The band was tested before this frame's move: going from 300 to 302, the worm bites a hero
    // between 310 and 322. The exchange stands last so that the rest of one second begins only
    // with a bite that lands.
    if (std::abs(heroAt.x - x()) < kBiteX && heroAt.y < y() + kBiteAbove &&
        !std::exchange(isBiteResting_, true)) {
        util::makeTimer(kBiteRest, [this] { isBiteResting_ = false; });
        hero().body().setLinearVelocity({0, 1000});
        hero().colpito(this);
    }
}

void Worm::withdraw() {
    if (y() <= y0_) return resetWarning();
    avanzando_ = -1;
    schizzi_->setPosition(x(), y() - 5);
    schizzi_->playEffect();
    // The clamp lands it exactly on the resting height, and the next frame then takes the branch
    // that resets the warning.
    node()->setY(std::max(y0_, y() - speed_));
}

void Worm::resetWarning() {
    avanzando_ = 0;
    schizzi_->stopEffect();
    preparazione_ = kWarningFrames;
    // This runs on each idle frame; the exchange lets the rumble fade out once.
    if (std::exchange(suonandoTerremoto_, false) && !suono2_.empty()) rumble().fadeOut(kFadeOut);
}

void Worm::rebuildBody() {
    ultimaY_ = y();
    // Half the drop, centred that far above the head, makes a box from the head up to the resting
    // height: 200 down, it is 100 each way and covers exactly those 200. Below a drop of 20 the
    // minimum keeps it from becoming flat.
    const double h = std::max(10.0, (y() - y0_) * 0.5);
    body().destroy();
    body().create({.type = BodyType::staticBody,
                   .shapes = {BodyBox{.x = 0, .y = -h, .halfWidth = kBodyHalfWidth, .halfHeight = h}},
                   .density = 300000000,
                   .filter = kHostileFilter,
                   .isFixedRotation = true});
}

void Worm::attiva() {
    // A script may wake it before its first step has read the entry.
    if (def.text("mode", "") == "azzanna") return;
    inMoto_ = true;
    node()->setY(screen::centerY - kDescentStart);
}

void Worm::descend() {
    // Done before the test for movement, so a cylinder put in place is noticed while the worm
    // still waits.
    preparaBombola();
    if (!inMoto_) return;
    schizzi_->setPosition(x(), y() + 1);
    schizzi_->playEffect();
    if (!std::exchange(suonandoTerremoto_, true) && !suono2_.empty()) {
        rumble().play(0, kForever);
        rumble().fadeIn(kFadeIn, 1);
    }
    avanzando_ = 1;
    if (y() < level().maxY) node()->setY(y() + 1);
    if (hero().worldPosition().y < y() + kSwallowAbove) swallow();
}

void Worm::preparaBombola() {
    // The cylinder is taken once; later calls, from the step or from a script, end here.
    if (bombola_) return;
    Entity* cylinder = level().getOggetto("bomb1");
    if (!cylinder || !isWithin(cylinder->position(), position(), kCylinderReach, kCylinderReach)) return;
    immortale = false;
    cylinder->visual()->isVisible = false;
    util::makeTimer(1ms, [cylinder] { cylinder->rimuoviBody(); });
    prontoAdEsplodere = true;
    // As a child of the worm's node, this copy travels along with it while the real cylinder is
    // hidden.
    bombola_ = newSmartSprite("bombola.png", "run", node()->asGroup(), 0, height() * 0.4);
}

Task Worm::swallow() {
    // First of all, or the next frame would find the hero in reach and swallow him again.
    level().rimuoviMetodoFrame(step_);
    util::state().isPaused = true;
    level().GUI->isVisible = false;
    Hero& ch = hero();
    ch.colpito(nullptr);
    ch.vita = 0;
    spegniLuce();
    schizzi_->toBack();
    const double to = std::min(y() + 100, level().maxY);
    // One millisecond per unit: from 500 with the limit at 550 it moves 50 units in 50 ms.
    co_await transition(node(), {.y = to, .time = Millis(static_cast<int>(std::abs(to - y())))});
    ch.node()->isVisible = false;
    ch.morteSanguinolenta();
    co_await Until([this](Action done) { play("ingoia", std::move(done)); });
    play("eat");
    level().gameOver();
}

void Worm::takeHit(const Hit& hit) {
    // A dead worm takes no more hits, and gives no more experience.
    if (hit.byAmico || pausaColpisci_ || morto || *vita <= 0) return;
    pausaColpisci_ = rintana_ = true;
    util::makeTimer(kHitRest, [this] { pausaColpisci_ = rintana_ = false; });
    vita = *vita > 0 ? *vita - hit.forza : 0;
    upgrade(Counter::exp, 1);
    level().aggiornaCombo();
    // Until the timer fires the life is already 0 or less, so the guard above turns further hits
    // away.
    if (*vita <= 0) util::makeTimer(1ms, [this] { die(); });
    if (hit.weapon) {
        hit.weapon->visual()->isVisible = false;
        hit.weapon->noOmbra = true;
    }
    personaggi::suonoZombieColpito();
}

void Worm::die() {
    // `morto` could not serve as this guard, because `uccidiliTutti` sets it before it calls here.
    if (std::exchange(isBurning_, true)) return;
    for (const std::string_view key : {"z1", "z2", "z3"})
        if (Entity* fellow = level().getOggetto(key); fellow && !fellow->morto) {
            if (Enemy* enemy = fellow->asEnemy())
                enemy->muori();
            else
                fellow->uccidi();
        }
    level().rimuoviMetodoFrame(step_);
    morto = true;
    if (!suono1_.empty()) movement().free();
    if (!suono2_.empty()) rumble().free();
    soundMng::effetto("verme").play();

    const Ref<Effect> flame = createEffect(
        node()->asGroup(), "fiammaIncendio",
        {{"sourcePositionVariancex", 20}, {"sourcePositionVariancey", 20}, {"maxParticles", 200}});
    flame->setPosition(0, height() * 0.4);
    const Vec2 at = position() - screen::center;
    Entity* fire = level().creaOstacolo(
        {{"tipo", "fuoco"}, {"x", at.x}, {"y", at.y - kFireRise}, {"w", 80}, {"h", 100}, {"noLuce", false}});
    if (fire) {
        fire->idx = 1;
        fire->noOmbra = true;
        fire->node()->setAnchor(0.5, 1);
        level().oggetti.push_back(fire);
        creaOggetto(*fire);
    }
    soundMng::effetto("esplosione").play();
    schizzi_->stopEffect();
    // The callback holds its own reference, which keeps the sprite alive until the animation ends.
    if (bombola_) bombola_->play("rotto", [cylinder = bombola_] { cylinder->isVisible = false; });

    const Ref<Effect> smoke = createEffect(
        node()->parent(), "fumo",
        {{"maxParticles", 2}, {"duration", 10}, {"startParticleSize", 60}, {"finishParticleSize", 100}});
    smoke->setPosition(x(), y() - 30);
    // The shrinking runs from 3 to 9 seconds, so it overlaps the fading that follows the five
    // seconds of darkening. `facing()` keeps the worm from flipping over.
    transition(node(), {.xScale = 0.8 * facing(), .yScale = 0.8, .time = kShrinking, .delay = kShrinkDelay});
    rot(fire, flame, smoke);
}

Task Worm::rot(Entity* fire, Ref<Effect> flame, Ref<Effect> smoke) {
    co_await transitionFill(sprite()->strato1(), {.r = 0, .g = 0, .b = 0, .time = kDarkening});
    // The level may have made no fire, and the rest of the end must still run.
    if (fire) {
        fire->body().setSensor(true);
        fire->suono.clear();
        fire->spegni();
    }
    smoke->stopEffect();
    flame->stopEffect();
    rotto_ = true;
    transition(node(), {.alpha = 0});
    pauseBody();
    triplettaSuoni("acido", 3);
    if (Entity* dialogue = level().getOggetto("dialogo"))
        util::makeTimer(kDialogueDelay, [dialogue] { dialogue->picka(); });
}

Task Worm::uccidiliTutti() {
    // Only the hanging worm ever becomes burnable, so for the descending one this does nothing.
    if (!isBurnable_ || morto) co_return;
    // Set before the first wait: it halts the frame step while the hero walks and turns a second
    // call away.
    morto = true;
    level().walkerOff = true;
    Hero& ch = hero();
    ch.smartRun();
    const Entity* burner = level().getOggetto("bruciatore");
    co_await transition(ch.node(), {.y = burner->y() + 100});
    ch.smartStay();
    level().walkerOff = false;
    // A worm less than 199 down first slides out to 200: resting at 100 and now at 150, it goes to
    // 300.
    if (y() - y0_ < 199) co_await transition(node(), {.y = y0_ + 200, .time = 500ms});
    die();
    // `die` has killed these two already if they lived; here they vanish too, whereas "z3" stays
    // visible.
    for (const std::string_view key : {"z1", "z2"})
        if (Entity* fellow = level().getOggetto(key)) {
            fellow->morto = true;
            fellow->node()->isVisible = false;
            fellow->pauseBody();
        }
}

bool Worm::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<Worm> kMethods[] = {
        {"attiva", [](Worm& self, const ScriptArgs&) { self.attiva(); }},
        {"uccidiliTutti", [](Worm& self, const ScriptArgs&) { self.uccidiliTutti(); }},
        {"preparaBombola", [](Worm& self, const ScriptArgs&) { self.preparaBombola(); }},
        {"uccidi", [](Worm& self, const ScriptArgs&) { self.die(); }},
        {"muori", [](Worm& self, const ScriptArgs&) { self.die(); }},
        {"colpisci", [](Worm& self, const ScriptArgs& a) { self.takeHit({.forza = a.number(0)}); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Enemy::invokeMethod(name, args);
}

}  // namespace

Enemy& personaggi::creaZombie_verme(Group* grp) {
    return level().make<Worm>(grp);
}

}  // namespace mirefall
