// The crocodile: it lies sunk in the water until a script wakes it, then creeps along its channel and takes a
// hero who comes down past the arch. It has no zombie AI: its frame step is all it does.
#include "base/save/gameProgress.h"
#include "base/save/settings.h"
#include "base/util/timers.h"
#include "figures/wounds.h"
#include "figures/zombie/bosses.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/time/transition.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// Runs the creature from a per-frame step that the constructor registers with the level. The first
// step on a ready level finds the spot and the arch, and later ones do nothing until emerge has
// finished and set isAttivo. From then on each step roars, splashes and calls creep, which moves
// the body and decides when killHero takes over. Hits, scripts and the uccidi hook meet in die,
// whose morto flag makes the next step unregister itself.
constexpr double kLife = 100, kSunkDepth = 60, kRise = 60;
constexpr double kCreep = 1.8, kClimb = 1.5, kArchReach = 300, kArchMargin = 50, kJaws = 250;
constexpr Vec2 kBiteOffset{100, 30};
constexpr Millis kEmergeTime = 3000ms, kRoarPeriod = 5000ms, kLunge = 250ms;
constexpr Millis kRotDelay = 3000ms, kDarkening = 5000ms, kShrinking = 6000ms;
constexpr int kColossiText = 117016;

class Crocodile final : public Enemy {
public:
    explicit Crocodile(Group* grp);

    Ref<SmartSprite> costruttore(Group* parent) const override {
        return newSmartSprite("coccodrillo.png", {}, parent);
    }
    void attiva() override { emerge(); }
    void muori() override { die(); }
    bool isMoving() const override { return false; }

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    Task emerge();
    void takeHit(const Hit& hit);
    void die();
    void step();
    bool findPlaces();
    void creep(const Entity& arch);
    Task killHero();

    Ref<Effect> schizzi_;
    FrameEntryId step_ = 0;
    // Null until findPlaces has run. The step dereferences it only after that search succeeded,
    // since a failure ends the stepping.
    Entity* arch_ = nullptr;
    Timer tmrUrlo_;
    // One-way latches: once set, none of them is cleared, so waking, placing and the first roar
    // each happen once.
    bool attivando_ = false, inPos_ = false, urlato_ = false, hasFailed_ = false;
};

Crocodile::Crocodile(Group* grp) : Enemy(newSmartSprite("coccodrillo.png", "stay", grp).get()) {
    suono = "coccodrillo";
    isBoss = isZombie = true;
    id = "coccodrillo.png";
    piedi = BodyBox{.x = 0, .y = -30, .halfWidth = 250, .halfHeight = 15};
    creaCono(*this);
    isAttivo = false;
    // Holds until emerge clears the flags; while immortale is set, takeHit ignores every blow,
    // scripted ones included.
    distratto = setIsSensor = immortale = isBodyPaused = true;
    shiftaY = -20;
    idx = 0;
    sprite()->strato1()->setY(kSunkDepth);
    vita = vitaMax = kLife;

    schizzi_ = createEffect(grp, "schizziTanti",
                            {{"maxParticles", 2000},
                             {"duration", 10},
                             {"startParticleSize", 10},
                             {"sourcePositionVariancex", 200}});
    schizzi_->stopEffect();
    level().addDecor(schizzi_.get());

    colpisci = [this](const Hit& hit) { takeHit(hit); };
    uccidi = [this] { die(); };
    step_ = level().addFrameEntry([this] { step(); });
}

Task Crocodile::emerge() {
    // The latch is set before the first wait, so a second call during the three seconds of rising
    // returns at once instead of moving the body another 60 down.
    if (std::exchange(attivando_, true) || morto) co_return;
    congela();
    hero().smartStay();
    // The layer's offset runs from 60 to 0 in the same time as the node's y grows by 60. Only the
    // second transition is awaited, as both take equally long.
    transition(sprite()->strato1(), {.y = 0, .time = kEmergeTime});
    co_await transition(node(), {.y = y() + kRise, .time = kEmergeTime});
    co_await Until([this](Action done) { play("svegliati", std::move(done)); });
    play("stay");
    scongela();
    // Set only after the wake animation, so the step cannot creep or bite while the body is still
    // rising.
    isAttivo = true;
    distratto = setIsSensor = immortale = false;
    body().setSensor(false);
    resumeBody();

    Settings& settings = gameProgress::settings();
    // The flag is kept in the saved settings, so the text appears for the first such meeting and
    // not again on later wakings.
    if (!std::exchange(settings.colossi, true)) {
        gameProgress::saveSettings();
        generaDialogo(kColossiText);
    }
}

void Crocodile::takeHit(const Hit& hit) {
    // Once dead it takes no more hits: no more experience, and its death is not played again.
    if (hit.byAmico || morto || immortale) return;
    // Life may end below zero: 20 left and a force of 30 give -10, which the test for death below
    // accepts. The killing blow also earns experience and counts for the combo.
    vita = *vita > 0 ? *vita - hit.forza : 0;
    upgrade(Counter::exp, 1);
    level().aggiornaCombo();
    if (*vita <= 0)
        die();
    else
        personaggi::suonoZombieColpito();
}

void Crocodile::die() {
    // Several paths can lead here, and the latch lets only the first play the death and start the
    // rot timer.
    if (std::exchange(morto, true)) return;
    play("die");
    suono.clear();
    // The looping steps are ended here because creep, which otherwise frees them, no longer runs
    // after death.
    soundMng::effetto("grosso").free();
    schizzi_->stopEffect();
    util::makeTimer(kRotDelay, [this] {
        triplettaSuoni("acido", 3);
        level().gruppoPavimentoImpermeabile->insert(node());
        skipZsorting = true;
        transitionFill(sprite()->strato1(), {.r = 0, .g = 0, .b = 0, .time = kDarkening});
        // Counted from death, darkening runs from 3 to 8 s and shrinking, with its own delay, from
        // 6 to 12 s. The factor facing() keeps the body turned the way it fell.
        transition(node(),
                   {.xScale = 0.58 * facing(), .yScale = 0.28, .time = kShrinking, .delay = kRotDelay});
    });
}

bool Crocodile::findPlaces() {
    const Entity* spot = level().getOggetto("spotCoccodrillo");
    arch_ = level().getOggetto("arco");
    for (const auto& [key, found] :
         {std::pair{"spotCoccodrillo", spot != nullptr}, {"arco", arch_ != nullptr}})
        if (!found) {
            print(level().schema.source(), ": the crocodile needs an object \"", key,
                  "\", and stays where it is");
            return false;
        }
    // A script may have woken it before the level was ready; then it is already on its way up.
    if (attivando_) return true;
    body().setSensor(true);
    node()->setY(spot->y());
    return true;
}

void Crocodile::step() {
    // A missing life value counts as zero. A failed search for the level's objects unregisters the
    // step one frame later, through this same line.
    if (morto || vita.value_or(0) <= 0 || hasFailed_) return level().rimuoviMetodoFrame(step_);
    if (!level().isReady) return;
    // The latch is set before the search, so the search runs once whether it succeeds or not.
    if (!std::exchange(inPos_, true) && !findPlaces()) {
        hasFailed_ = true;
        return;
    }
    if (!isAttivo) return;

    if (!std::exchange(urlato_, true)) {
        soundMng::effetto("coccodrillo").play();
        tmrUrlo_ = util::makeTimer(
            kRoarPeriod,
            [this](TimerEvent tick) {
                // Death does not cancel the timer directly; it ends itself at its first tick
                // afterwards.
                if (morto) return tick.source.cancel();
                soundMng::effetto("coccodrillo").play();
            },
            kForever);
    }
    if (inAcqua) {
        schizzi_->setPosition(x(), y() + 1);
        schizzi_->playEffect();
    } else {
        schizzi_->stopEffect();
    }
    creep(*arch_);
}

void Crocodile::creep(const Entity& arch) {
    const Vec2 heroAt = hero().worldPosition();
    const bool isHeroBelowArch = heroAt.y > arch.y();
    // It moves only to the left. With the arch at x 500 it halts once x is 800 or less, and goes
    // on from there only while the hero is below the arch.
    if (x() > arch.x() + kArchReach || isHeroBelowArch) {
        node()->setX(x() - kCreep);
        play("walk");
        SoundEffect& steps = soundMng::effetto("grosso");
        // This runs every frame, so a sound already looping must not be started again.
        if (!steps.isPlaying()) steps.play(1, kForever);
    } else {
        play("stay");
        soundMng::effetto("grosso").free();
    }

    const double gap = heroAt.y - y(), highest = arch.y() + kArchMargin;
    // The dead band of 2 is wider than the step of 1.5, so it does not tremble around the hero's
    // height. With the arch at y 400 the limit is 450: climbing from 451 gives 449.5, which is
    // raised to 450, and there it stays while the hero is higher up.
    if (std::abs(gap) > 2 && (gap > 0 || y() > highest))
        node()->setY(std::max(highest, y() + std::copysign(kClimb, gap)));
    // There is no limit on the right, so a hero who has got past the jaws is caught as well.
    if (heroAt.x > x() - kJaws && isHeroBelowArch) killHero();
}

Task Crocodile::killHero() {
    // Must come first: another step would pull the node away from the lunge and could start the
    // kill again.
    level().rimuoviMetodoFrame(step_);
    soundMng::effetto("coccodrillo").play();
    util::state().isPaused = true;
    level().GUI->isVisible = false;
    Hero& ch = hero();
    ch.colpito(nullptr);
    ch.vita = 0;
    spegniLuce();
    const Vec2 bite = ch.position() + kBiteOffset;
    co_await transition(node(), {.x = bite.x, .y = bite.y, .time = kLunge});
    // The hero stays visible until the lunge has arrived, and the game over waits for the bite
    // animation to end.
    ch.node()->isVisible = false;
    ch.morteSanguinolenta();
    co_await Until([this](Action done) { play("attack", std::move(done)); });
    play("stay");
    level().gameOver();
}

bool Crocodile::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<Crocodile> kMethods[] = {
        {"attiva", [](Crocodile& self, const ScriptArgs&) { self.attiva(); }},
        {"uccidi", [](Crocodile& self, const ScriptArgs&) { self.die(); }},
        {"muori", [](Crocodile& self, const ScriptArgs&) { self.die(); }},
        {"colpisci", [](Crocodile& self, const ScriptArgs& a) { self.takeHit({.forza = a.number(0)}); }},
    };
    // Names absent from the table fall through to Enemy. A scripted blow goes through takeHit and
    // so obeys the same refusals as a real one.
    return invokeFrom(kMethods, *this, name, args) || Enemy::invokeMethod(name, args);
}

}  // namespace

Enemy& personaggi::creaZombie_coccodrillo(Group* grp) {
    return level().make<Crocodile>(grp);
}

}  // namespace mirefall
