// The child boss: four forms met one after the other in one level. Each flees between the level's four
// spots, wakes into a monster when the hero comes near, calls the dead and attacks in its own way, and can
// be knocked down; felled, the spot's interaction finishes it, and the next form rises in its place.
#include "base/util/timers.h"
#include "figures/wounds.h"
#include "figures/zombie/bossParts.h"
#include "figures/zombie/bosses.h"
#include "figures/zombie/spit.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "ui/buttons/dragger.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

// `kHitsToFell` is measured against the summed force of the hits, not their number. Life is
// refilled at each hit, so it never runs down.
constexpr double kLife = 9999999999, kDensity = 99999999, kHitsToFell = 40;
constexpr double kRunSpeed = 300, kBurstRise = 40, kSporesRise = 30;
constexpr double kTongueRise = 60, kTongueReach = 80;
// Counted in cycles of one second: the dead are called every 10 s and an attack comes every 5 s of
// fighting.
constexpr int kSpots = 4, kSpawnEvery = 10, kAttackEvery = 5;
constexpr Millis kCycle = 1000ms, kStartDelay = 1000ms, kTurnWait = 251ms, kRunWait = 252ms;
constexpr Millis kWakeWait = 250ms, kLeastDown = 3000ms, kLaughPeriod = 16000ms;
constexpr Millis kCrossGap = 500ms, kSparksTime = 50ms, kFireLinger = 2000ms, kTestaMorte = 2000ms;

/// The five states of a form; the numbers are those that the spots and level data know.
enum class Fase { idle = 0, waiting = 1, waking = 2, fighting = 3, felled = 4 };

enum class Attack { tongue, crosses, roaches, redCrosses };

// What sets one form apart from the others. `prox` names the level object that takes over at its
// death. A boss keeps a reference to its form, so a form must outlive it, as the constants below
// do.
struct Form {
    std::string_view sheet, laugh, prox;
    Attack attack;
};

constexpr Form kZuduzi{"chr_bambinoZuduzi.png", "risataHarperin", "bambinoPrete", Attack::tongue};
constexpr Form kPrete{"chr_bambinoPrete.png", "risataVandel", "bambinoTarnic", Attack::crosses};
constexpr Form kTarnic{"chr_bambinoTarnic.png", "risataTarnic", "bambinoMaulke", Attack::roaches};
// "dialogo" ends the chain: that object is picked, not activated as a further form.
constexpr Form kMaulke{"chr_bambinoMaulke.png", "risataMaulke", "dialogo", Attack::redCrosses};

/// How a cross flies and burns.
struct CrossKind {
    Color light;
    // Empty leaves the picture in its own colours.
    std::optional<Color> tint;
    double speed;
    Millis life;
    double sparkRed;
    int count;
};
constexpr CrossKind kGoldCross{{1, 0.7, 0}, {}, 200, 1000ms, 0.5, 3};
// Ten crosses with gaps of 500 ms take 4.5 s to throw, just under the 5 s between regular attacks.
constexpr CrossKind kRedCross{{1, 0.27, 0}, Color{1, 0, 0}, 50, 20000ms, 1, 10};

class ChildBoss;

/// A glowing cross thrown at the hero; it bites him once and goes out on whatever it meets first.
class Cross final : public Entity {
public:
    Cross(ChildBoss& boss, const CrossKind& kind, Vec2 place);

private:
    void meet(const PreCollisionEvent& event);
    Task burnOut();

    // The thrower, which its own crosses pass through.
    ChildBoss& boss_;
    const CrossKind& kind_;
    Ref<Light> bagliore3_;
    // Set by the first thing it meets; later contacts are ignored.
    bool finito_ = false;
};

// One form of the child, driven by a one-second cycle and by `fase_`. It is idle while it runs to
// a spot, waits there, wakes when the hero is near, fights, is felled, and after a rest runs
// again. It takes hits only while fighting. kill() leaves this loop for good, and the next form is
// a separate object of the level.
class ChildBoss final : public Enemy {
public:
    ChildBoss(Group* grp, const Form& form);

    Ref<SmartSprite> costruttore(Group* parent) const override {
        return newSmartSprite(form_.sheet, "stay", parent);
    }
    void attiva() override;
    void muori() override { kill(); }

    void attivaLentamente();
    void scappa(int da = 1);

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    void setFase(Fase next);
    void cycle();
    Task wake();
    void takeHit(const Hit& hit);
    void kill();
    Task dieAndHandOver();
    void passoSuccessivo();
    void attacca();
    Task lashTongue();
    Task throwCrosses(const CrossKind& kind);
    Task releaseRoaches();
    Entity* spot(int number) const;
    void burst();

    const Form& form_;
    Fase fase_ = Fase::idle;
    std::string stay_ = "stayBambino";  ///< The child's look, or the monster's, "stay".
    // 0 until its first run; a later form inherits it from the one before.
    int currentSpot_ = 0;
    Vec2 areaAttenzione_;  ///< How near the hero wakes it, as half sizes.
    Ref<Effect> spore_, blood_, fire_;
    Ref<Group> tongue_;
    Ref<SmartSprite> tongueSprite_;
    Timer cycle_, knockDown_, laugh_;
    // Force taken since it was last felled.
    double hits_ = 0;
    int tick_ = 0;
    bool killed_ = false, handedOver_ = false, saidMissing_ = false;
};

ChildBoss::ChildBoss(Group* grp, const Form& form)
    : Enemy(newSmartSprite(form.sheet, "stay", grp).get()), form_(form) {
    isBoss = isZombie = true;
    isAttivo = false;
    // Cannot be hurt until setFase puts it into the fight.
    setIsSensor = immortale = true;
    density = kDensity;
    vita = vitaMax = kLife;
    idx = 0;
    id = form.sheet;
    piedi = BodyBox{.x = 0, .y = 0, .halfWidth = 10, .halfHeight = 3};
    creaCono(*this);
    // Used as half sizes, so the hero wakes it anywhere in a box of 80% of the screen's width and
    // height.
    areaAttenzione_ = {0.4 * screen::width, 0.4 * screen::height};
    personaggi::bossLook(*this);

    spore_ = createEffect(grp, "spore");
    spore_->stopEffect();
    blood_ = createEffect(grp, "blood", {{"maxParticles", 50}, {"startParticleSize", 10}});
    blood_->stopEffect();
    if (form.attack == Attack::tongue) {
        tongue_ = newGroup(grp);
        tongueSprite_ = newSmartSprite("linguona.png", "stay", tongue_);
        tongueSprite_->setAnchor(0.02, 0.5);
        tongue_->isVisible = false;
        // Only the form that lashes has a tongue; elsewhere `tongue_` stays null and must be
        // tested.
        dipendenza = tongue_;
    }

    colpisci = [this](const Hit& hit) { takeHit(hit); };
    uccidi = [this] { kill(); };
    laugh_ = util::makeTimer(
        kLaughPeriod, [laugh = form.laugh] { soundMng::effetto(laugh).play(); }, kForever);
}

Entity* ChildBoss::spot(int number) const {
    Entity* found = level().getOggetto(concat("spot", number));
    if (!found && !saidMissing_) {
        // scappa asks again on every run, and the flag keeps the message to one for each boss.
        const_cast<ChildBoss*>(this)->saidMissing_ = true;
        print(level().schema.source(), ": the child boss needs an object \"spot", number,
              "\", and stays where it is");
    }
    return found;
}

// Keeps the flags that others read, and the physics body, in step with the state: solid and open
// to hits only while fighting, knocked down only while felled. Change the state through here, or
// they drift apart.
void ChildBoss::setFase(Fase next) {
    fase_ = next;
    fase = static_cast<int>(next);
    const bool fighting = next == Fase::fighting;
    setIsSensor = immortale = !fighting;
    isKnockedDown = next == Fase::felled;
    body().setSensor(!fighting);
}

void ChildBoss::attivaLentamente() {
    // The level knows its boss at once, a second before it stirs.
    level().bossCorrente = this;
    util::makeTimer(kStartDelay, [this] {
        attiva();
        scappa();
    });
}

void ChildBoss::attiva() {
    spore_->playEffect();
    isAttivo = true;
    setIsSensor = immortale = true;
    body().setSensor(true);
    // A second activation must not leave two cycles running, which would count `tick_` twice as
    // fast.
    cycle_.cancel();
    cycle_ = util::makeTimer(
        kCycle, [this] { cycle(); }, kForever);
}

void ChildBoss::scappa(int da) {
    // Timers and scripts can still call this after death.
    if (killed_) return;
    setFase(Fase::idle);
    stay_ = "stayBambino";

    int number = randomInt(std::clamp(da, 1, kSpots), kSpots);
    // It must not run to where it stands: drawing 3 at spot 3 gives 1, and drawing 1 at spot 1
    // gives 2, whatever `da` was.
    if (number == currentSpot_) number = currentSpot_ == 1 ? 2 : 1;
    Entity* target = spot(number);
    if (!target) return;
    currentSpot_ = number;

    faceIt(*target);
    // The turn gets 251 ms, and the move starts 1 ms after the running picture, so it does not
    // slide off while standing.
    util::makeTimer(kTurnWait, [this] { play("run"); });
    const Vec2 to = target->position();
    util::makeTimer(kRunWait, [this, to] {
        const double distance = (to - position()).length();
        // The time follows from the distance, measured now: 450 units at 300 take 1500 ms.
        transition(node(),
                   {.x = to.x, .y = to.y, .time = Millis(static_cast<long>(distance / kRunSpeed * 1000))},
                   [this] {
                       // Death does not stop the run, so a form killed on the way must not go back
                       // to waiting here.
                       if (killed_) return;
                       play("stayBambino");
                       setFase(Fase::waiting);
                   });
    });
}

void ChildBoss::cycle() {
    if (killed_ || morto) return;
    ++tick_;
    // Its moves are transitions of the node, so any speed the body has picked up is taken off each
    // second.
    body().setLinearVelocity(0, 0);
    spore_->setPosition(x(), y() - kSporesRise);

    const Vec2 heroAt = hero().worldPosition();
    // Only a waiting form wakes; one still running past the hero does not.
    if (fase_ == Fase::waiting && isWithin(heroAt, position(), areaAttenzione_.x, areaAttenzione_.y)) {
        wake();
    } else if (fase_ == Fase::fighting) {
        if (tick_ % kSpawnEvery == 0) level().generaZombie({{"max", 50}});
        if (tick_ % kAttackEvery == 0) attacca();
    }
}

Task ChildBoss::wake() {
    // The count starts over, so the next call of the dead comes at the tenth tick after this one.
    tick_ = 0;
    setFase(Fase::waking);
    level().generaZombie({{"max", 50}});
    faceIt(hero());
    co_await util::makeTimer(kWakeWait);
    // It may have been killed or moved to another state during the wait; the same is tested after
    // the animation below.
    if (killed_ || fase_ != Fase::waking) co_return;
    play(stay_);
    co_await Until([this](Action done) { play("spunta", std::move(done)); });
    if (killed_ || fase_ != Fase::waking) co_return;
    // From here on an attack returns to the monster's look; scappa sets the child's again.
    stay_ = "stay";
    play(stay_);
    setFase(Fase::fighting);
    // The first attack comes at once and does not wait for a fifth tick.
    attacca();
}

void ChildBoss::takeHit(const Hit& hit) {
    // setFase clears the first two only for the fight, so a felled or running form ignores hits.
    if (immortale || setIsSensor || killed_ || morto) return;
    vita = vitaMax;
    body().setLinearVelocity(0, 0);
    double volume = 0.5;
    if (hit.byAmico) {
        const Vec2 gap = hero().worldPosition() - position();
        // For a companion's hit the sound fades with distance: gaps of 200 and 150 leave 0.7.
        volume = std::max(0.0, 1 - std::abs(gap.x * gap.y) * 0.00001);
    }
    personaggi::suonoZombieColpito(volume);

    hits_ += hit.forza;
    // With hits of force 10, the first three only draw blood and the fourth fells it.
    if (hits_ < kHitsToFell) return burst();

    hits_ = 0;
    // This also spoils a lash under way, since lashTongue asks for a visible tongue before it
    // hurts.
    if (tongue_) tongue_->isVisible = false;
    // A companion's blow earns the player neither experience nor combo.
    if (!hit.byAmico) {
        upgrade(Counter::exp, 1);
        level().aggiornaCombo();
    }
    play("cadi", [this] {
        if (!killed_) play("caduto");
    });
    setFase(Fase::felled);

    knockDown_.cancel();
    // A stun of 800 ms would give 2.4 s and is raised to 3 s; one of 1500 ms gives 4.5 s.
    const Millis down = std::max(kLeastDown, 3 * personaggi::tempoStordimento());
    knockDown_ = util::makeTimer(down, [this] {
        if (killed_ || !isPlaying("caduto")) return;
        play("alzati", [this] {
            if (!killed_) scappa();
        });
    });
}

void ChildBoss::burst() {
    blood_->setPosition(x(), y() - kBurstRise);
    blood_->playEffect();
}

void ChildBoss::kill() {
    // Spots, scripts and `muori` may all call this; only the first call counts.
    if (std::exchange(killed_, true)) return;
    spore_->stopEffect();
    laugh_.cancel();
    // A dead form does not stand up again.
    knockDown_.cancel();
    personaggi::suonoZombieColpito();
    soundMng::effetto("redivivi").play();
    fire_ = createEffect(node()->parent(), "greenFire");
    fire_->setPosition(position());
    setFase(Fase::idle);
    isKnockedDown = false;
    isBodyPaused = setIsSensor = morto = true;
    cycle_.cancel();
    burst();
    dieAndHandOver();
}

// Plays the death in order, each animation waiting for the one before. The final fall is not
// awaited, so the next form takes over while this one is still dropping.
Task ChildBoss::dieAndHandOver() {
    co_await Until([this](Action done) { play("spunta", std::move(done)); });
    co_await Until([this](Action done) { play("die", std::move(done)); });
    burst();
    play("cadi", [this] { play("caduto"); });
    passoSuccessivo();
    // A reference of its own, so that nothing after the wait needs the boss any more.
    const Ref<Effect> fire = fire_;
    fire->stopEffect();
    co_await util::makeTimer(kFireLinger);
    fire->remove();
}

void ChildBoss::passoSuccessivo() {
    // A script may ask for this as well as the death, and the next form must rise only once.
    if (std::exchange(handedOver_, true)) return;
    Entity* next = level().getOggetto(form_.prox);
    if (!next) {
        print(level().schema.source(), ": the child boss hands over to \"", form_.prox,
              "\", which is missing");
        return;
    }
    if (form_.prox == "dialogo") return next->picka();

    // A level may keep the later forms out of sight until their turn.
    next->mostra();
    next->resumeBody();
    // The next form takes over facing and place, so that it seems to rise from this one.
    next->node()->xScale = node()->xScale;
    next->setPosition(position());
    // Knowing the spot it starts from, the next form makes its first run to a different one.
    if (auto* form = dynamic_cast<ChildBoss*>(next)) form->currentSpot_ = currentSpot_;
    blood_->stopEffect();
    invoke("nascondiPausaBody");
    noOmbra = true;
    if (auto* form = dynamic_cast<ChildBoss*>(next))
        form->attivaLentamente();
    else
        next->invoke("attivaLentamente");
}

// Starts the form's attack and returns; the attack runs on as a task, so each one checks the state
// again before it does harm.
void ChildBoss::attacca() {
    switch (form_.attack) {
        case Attack::tongue: lashTongue(); break;
        case Attack::crosses: throwCrosses(kGoldCross); break;
        case Attack::roaches: releaseRoaches(); break;
        case Attack::redCrosses: throwCrosses(kRedCross); break;
    }
}

Task ChildBoss::lashTongue() {
    soundMng::effetto("tentacoli3").play(0.5);
    play("attack", [this] { play(stay_); });
    tongue_->isVisible = true;
    tongue_->setPosition(x(), y() - kTongueRise);
    const Vec2 heroAt = hero().worldPosition();
    // The direction is fixed when the lash starts and does not follow the hero.
    tongue_->rotation = calculateAngle(x(), y() - kTongueRise, heroAt.x, heroAt.y);
    co_await Until([this](Action done) { tongueSprite_->play("attack", std::move(done)); });
    tongueSprite_->play("torna", [this] { tongueSprite_->play("stay"); });
    Hero& ch = hero();
    // Reach is tested only once the animation has ended, as a box of 80 each way around the boss,
    // so the hero can still step back. A wall between them, death or a hidden tongue also spares
    // him.
    if (isWithin(ch.worldPosition(), position(), kTongueReach, kTongueReach) &&
        isAccessibile(*this, ch, Rays::one) && !killed_ && tongue_->isVisible)
        ch.colpito(nullptr);
}

Task ChildBoss::throwCrosses(const CrossKind& kind) {
    // Compared by address, so the constant itself must be passed, not a copy. Red crosses are
    // thrown without an attack animation.
    if (&kind == &kGoldCross) {
        co_await Until([this](Action done) { play("attack", std::move(done)); });
        play(stay_);
    }
    for (int i = 0; i < kind.count; ++i) {
        if (i > 0) co_await util::makeTimer(kCrossGap);
        // Outside the fight a cross is left out but its gap still passes, so the rest may follow
        // if the fight resumes in time.
        if (fase_ != Fase::fighting) continue;
        soundMng::effetto("croceVandel").play();
        level().make<Cross>(*this, kind, position() - Vec2{0, 50});
    }
}

Task ChildBoss::releaseRoaches() {
    soundMng::effetto("tentacoli3").play();
    co_await Until([this](Action done) { play("attack2", std::move(done)); });
    play("attackOff", [this] { play(stay_); });
    // Places are given from the screen's centre: with the boss 100, 40 from it, the first roach
    // gets 90, 60.
    const Vec2 offset = position() - screen::center;
    std::vector<Record> roaches;
    for (const Vec2 place : {Vec2{-10, 20}, Vec2{0, 10}, Vec2{10, 5}})
        roaches.push_back({{"tipo", "blatta"},
                           {"creaBody", true},
                           {"stato1", "attiva"},
                           {"x", offset.x + place.x},
                           {"y", offset.y + place.y}});
    level().creaZombie(std::move(roaches));
}

bool ChildBoss::invokeMethod(std::string_view name, const ScriptArgs& args) {
    // What level scripts may call by name; other names go on to Enemy. `scappa` without an
    // argument means from spot 1, and a scripted `colpisci` counts as the hero's hit.
    static constexpr ScriptMethod<ChildBoss> kMethods[] = {
        {"attivaLentamente", [](ChildBoss& self, const ScriptArgs&) { self.attivaLentamente(); }},
        {"attiva", [](ChildBoss& self, const ScriptArgs&) { self.attiva(); }},
        {"scappa",
         [](ChildBoss& self, const ScriptArgs& a) { self.scappa(static_cast<int>(a.number(0, 1))); }},
        {"uccidi", [](ChildBoss& self, const ScriptArgs&) { self.kill(); }},
        {"muori", [](ChildBoss& self, const ScriptArgs&) { self.kill(); }},
        {"testaMorte",
         [](ChildBoss& self, const ScriptArgs&) { util::makeTimer(kTestaMorte, [&self] { self.kill(); }); }},
        {"passoSuccessivo", [](ChildBoss& self, const ScriptArgs&) { self.passoSuccessivo(); }},
        {"colpisci", [](ChildBoss& self, const ScriptArgs& a) { self.takeHit({.forza = a.number(0)}); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Enemy::invokeMethod(name, args);
}

Cross::Cross(ChildBoss& boss, const CrossKind& kind, Vec2 place)
    : Entity(
          createNewImage("lib/img/oggetti/pixelTondo4.png", place.x, place.y, boss.node()->parent()).get()),
      boss_(boss),
      kind_(kind) {
    if (kind.tint) setFillColor(node(), *kind.tint);
    // The box sits 50 further along y than the picture, which makes up for the 50 that
    // throwCrosses takes off, so it starts level with the boss.
    body().create({.shapes = {BodyBox{.x = -5, .y = 50, .halfWidth = 3, .halfHeight = 3}},
                   .filter = kHostileFilter,
                   .isFixedRotation = true});
    id = "coltello";
    isProiettile = noOmbra = isOggettoVicino = true;
    node()->toBack();
    bagliore3_ = lights::creaLuce({.color = kind.light, .scale = 1, .follower = this});
    node()->onPreCollision.add([this](const PreCollisionEvent& event) { meet(event); });
    personaggi::launch(*this, hero().worldPosition(), kind.speed);
    // Ends a cross that has met nothing.
    util::makeTimer(kind.life, [this] {
        if (bagliore3_) bagliore3_->rimuovi();
        rimuoviBody();
        remove();
    });
}

void Cross::meet(const PreCollisionEvent& event) {
    Entity* other = entityOf(event.other);
    // Disabling the contact lets the cross fly on through its thrower and through things that can
    // be passed.
    if (!other || other->attraversabile || other == &boss_) return event.disable();
    // The body stays for another 50 ms after the first contact, and without this it could bite
    // again.
    if (std::exchange(finito_, true)) return event.disable();
    if (other->isPersonaggioPrincipale) {
        hero().colpito(nullptr);
        node()->isVisible = false;
    }
    burnOut();
}

Task Cross::burnOut() {
    const Ref<Effect> sparks =
        createEffect(node()->parent(), "esplosione",
                     {{"startColorRed", kind_.sparkRed}, {"finishColorRed", kind_.sparkRed}});
    sparks->setPosition(position());
    co_await util::makeTimer(kSparksTime);
    // The life timer may have removed the cross during the wait; then only the sparks are left to
    // clear.
    if (!exists()) co_return sparks->remove();
    if (bagliore3_) bagliore3_->rimuovi();
    rimuoviBody();
    remove();
    sparks->remove();
}

}  // namespace

// The four makers differ only in the constant form they hand over.
Enemy& personaggi::creaZombie_bambinoZuduzi(Group* grp) {
    return level().make<ChildBoss>(grp, kZuduzi);
}
Enemy& personaggi::creaZombie_bambinoPrete(Group* grp) {
    return level().make<ChildBoss>(grp, kPrete);
}
Enemy& personaggi::creaZombie_bambinoTarnic(Group* grp) {
    return level().make<ChildBoss>(grp, kTarnic);
}
Enemy& personaggi::creaZombie_bambinoMaulke(Group* grp) {
    return level().make<ChildBoss>(grp, kMaulke);
}

}  // namespace mirefall
