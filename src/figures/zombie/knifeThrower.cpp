// The knife-thrower: at middle range she throws a kitchen knife every five seconds. Killed, she may rise
// again as the second of the two kinds here, when a level script calls for it.
#include "base/util/timers.h"
#include "figures/zombie/bossParts.h"
#include "figures/zombie/bosses.h"
#include "figures/zombie/spit.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/time/transition.h"
#include "ui/buttons/dragger.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kLife = 20, kKnifeSpeed = 250, kHandRise = 30;
// Both bounds are exclusive and are compared with the gap on one axis, not with the straight
// distance.
constexpr double kNearest = 100, kFarthest = 300;
constexpr Color kSteelGlow{0.25, 0.75, 1};
constexpr Millis kThrowPeriod = 5000ms, kWindUp = 450ms, kKnifeFlight = 1000ms, kSparksTime = 50ms;
constexpr Millis kDialogueDelay = 1000ms, kRiseDelay = 1000ms;

// The dialogue is looked up at the moment of death and run a second later; a level without that
// object simply goes on.
void afterDeath(std::string_view key) {
    if (Entity* dialogue = level().getOggetto(key))
        util::makeTimer(kDialogueDelay, [dialogue] { dialogue->eseguiAzione(); });
}

// A knife hangs hidden during the wind-up, then flies until it strikes or its time runs out.
// hasHit_ records the first blow and hasBody_ whether the knife has still to be cleared away; they
// differ during the short life of the sparks.
class Knife final : public Entity {
public:
    Knife(Zombie& thrower, Ref<Picture> picture);
    void lancia();

private:
    void meet(const PreCollisionEvent& event);
    Task breakUp(bool withSound);

    Zombie& thrower_;
    bool hasBody_ = true, hasHit_ = false;
};

Knife::Knife(Zombie& thrower, Ref<Picture> picture) : Entity(picture.get()), thrower_(thrower) {
    // The picture is turned towards where the hero stands at the start of the wind-up; lancia
    // reads his position again for the flight.
    const Vec2 aim = hero().worldPosition() - position();
    node()->rotation = calculateAngle(0, 0, aim.x, aim.y);
    // The box offset is worked out from the rotation, so the rotation has to be set first.
    const Vec2 box = personaggi::knifeBoxOffset(node()->rotation);
    body().create({.shapes = {BodyBox{.x = box.x, .y = box.y, .halfWidth = 3, .halfHeight = 3}},
                   .filter = kHostileFilter,
                   .isFixedRotation = true});
    id = "coltello";
    isProiettile = noOmbra = true;
    idx = 1;
    shiftLuce = {0, 50};
    node()->toBack();
    node()->onPreCollision.add([this](const PreCollisionEvent& event) { meet(event); });
    luce = lights::creaLuce({.color = kSteelGlow, .scale = 2, .follower = this});
    // Hidden until lancia, while the glow in the thrower's hand plays.
    node()->isVisible = false;
}

void Knife::lancia() {
    node()->isVisible = true;
    soundMng::effetto("lancia2").play(0.5);
    personaggi::launch(*this, hero().worldPosition(), kKnifeSpeed);
    // A knife that has already struck something is left to that blow's own clearing.
    util::makeTimer(kKnifeFlight, [this] {
        if (hasBody_ && !hasHit_) breakUp(true);
    });
}

// Disabling the event cancels that contact, so the knife passes through whatever is attraversabile
// and through its own thrower. After the first blow every further contact is disabled too, and one
// knife hurts the hero at most once.
void Knife::meet(const PreCollisionEvent& event) {
    Entity* other = entityOf(event.other);
    if (!other || other->attraversabile || other == &thrower_) return event.disable();
    if (std::exchange(hasHit_, true)) return event.disable();
    soundMng::effetto("forbici2").play();
    if (other->isPersonaggioPrincipale) hero().colpito(nullptr);
    node()->isVisible = false;
    // The clash has just been played, so breakUp is told to stay silent.
    breakUp(false);
}

// Shows sparks briefly and then clears the knife. The wait also moves the removal of the body out
// of the collision callback that may have called this.
Task Knife::breakUp(bool withSound) {
    const Ref<Effect> sparks =
        createEffect(node()->parent(), "esplosione", {{"startColorRed", 0}, {"finishColorRed", 0}});
    sparks->setPosition(position());
    co_await util::makeTimer(kSparksTime);
    // Two calls can overlap, when the flight time ends and a blow lands within the same 50 ms. The
    // first to wake clears the knife, and the other removes just its own sparks.
    if (!std::exchange(hasBody_, false)) co_return sparks->remove();
    rimuoviBody();
    rimuoviLuce();
    remove();
    sparks->remove();
    if (withSound) soundMng::effetto("forbici2").play();
}

// She stands inactive until the script calls trasforma. From then on a repeating timer, not the
// frame update, decides about each throw.
class KnifeThrower final : public Zombie {
public:
    explicit KnifeThrower(Group* grp);
    void trasforma();

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    void considerThrow(TimerEvent tick);
    Task throwKnife();
};

KnifeThrower::KnifeThrower(Group* grp) : Zombie(grp, "zombie_zuduzi", 0) {
    vita = vitaMax = kLife;
    extraSpeed = 3;
    attackSeq1 = attackSeq2 = "attack";
    possoCadere = strisciante = isBoss = true;
    isAttivo = false;
    suonoAttacco = "coltello";
    volSuonoAttacco = 1;
    personaggi::bossSize(*this);
    personaggi::ridiOgni(*this, "risataHarperin");
    onMorto2 = [] { afterDeath("dialogo"); };
    // The timer runs from construction on; its ticks do nothing while she is inactive, and
    // considerThrow cancels it once she is dead.
    util::makeTimer(
        kThrowPeriod, [this](TimerEvent tick) { considerThrow(tick); }, kForever);
}

void KnifeThrower::trasforma() {
    attiva();
    // Until this is cleared, takeHit turns away every hit on an immortal figure.
    immortale = false;
    soundMng::playMusic("zombies", 1000ms);
}

void KnifeThrower::considerThrow(TimerEvent tick) {
    if (!isAttivo) return;
    if (morto) return tick.source.cancel();
    // An attack flag that is still set is cleared and uses up this tick, so the next chance comes
    // five seconds later.
    if (std::exchange(cicloAttacco, false)) return;
    if (isTurning() || isKnockedDown) return;
    const Vec2 gap = hero().worldPosition() - position();
    // One axis in range is enough: a gap of 150 by 20 allows a throw, while 80 by 80 is too near
    // on both.
    const auto isMiddling = [](double distance) {
        return std::abs(distance) > kNearest && std::abs(distance) < kFarthest;
    };
    if ((isMiddling(gap.x) || isMiddling(gap.y)) && isAccessibile(*this, hero().worldPosition(), Rays::one))
        throwKnife();
}

// The glow in her hand is the wind-up: content/figures.md gives its time.
Task KnifeThrower::throwKnife() {
    cicloAttacco = true;
    play("lancia", [this] { play("stay"); });
    const Ref<Picture> picture =
        createNewImage("lib/img/scenes/arredi/coltello.png", x(), y() - kHandRise, node()->parent());
    // The knife is made before the wind-up, already in her hand, but lancia sets it moving only
    // after the wait.
    Knife& knife = level().make<Knife>(*this, picture);
    level().oggetti.push_back(&knife);

    const Ref<Picture> glow = createNewImage(kSoftDot, x(), y() - kHandRise, node()->parent());
    glow->setFillColor(kSteelGlow);
    glow->alpha = 0.35;
    glow->setScale(0.1);
    // The task sleeps through the wind-up; the release and the clearing of the flag below depend
    // on its end.
    co_await transition(glow, {.scale = 1.3, .time = kWindUp, .easing = Easing::continuousLoop});
    glow->remove();
    knife.lancia();
    cicloAttacco = false;
}

bool KnifeThrower::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<KnifeThrower> kMethods[] = {
        {"trasforma", [](KnifeThrower& self, const ScriptArgs&) { self.trasforma(); }},
    };
    // Her own table is tried first, and any other name goes on to the methods common to zombies.
    return invokeFrom(kMethods, *this, name, args) || Zombie::invokeMethod(name, args);
}

/// Waits fainted and unseen until a script raises her where the first one fell.
class RevivedKnifeThrower final : public Zombie {
public:
    explicit RevivedKnifeThrower(Group* grp);
    void attivati();
    Task trasforma();

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;
};

RevivedKnifeThrower::RevivedKnifeThrower(Group* grp) : Zombie(grp, "zombie_zuduzi2", 0) {
    vita = vitaMax = kLife;
    extraSpeed = 5;
    attackSeq1 = attackSeq2 = "attack";
    isUmano = apriPorte = possoCadere = strisciante = isBoss = true;
    node()->alpha = 0;
    // Paused, distracted and without shadow as well as transparent, so that nothing gives her away
    // before she rises; attivati undoes each of these.
    distratto = isBodyPaused = noOmbra = true;
    personaggi::bossSize(*this);
    play("svenuto");
    personaggi::ridiOgni(*this, "risataHarperin");
    onMorto2 = [] {
        soundMng::effetto("redivivi").play();
        afterDeath("dialogoMorte");
    };
}

// The final state of the rise. A script may also call it directly, so it restores body and
// visibility itself and does not count on trasforma having done so.
void RevivedKnifeThrower::attivati() {
    play("stay");
    attiva();
    distratto = noOmbra = false;
    resumeBody();
    node()->alpha = 1;
}

// The first thrower fades out completely before this one fades in at the same place, so the two
// pass for one figure. Each wait holds back the next step, and attivati comes last, when the
// rising animation ends.
Task RevivedKnifeThrower::trasforma() {
    soundMng::effetto("redivivi").play();
    // Frozen until scongela below, so she stays put through the waits and fades.
    congela();
    co_await util::makeTimer(kRiseDelay);
    // Without a first thrower in the level she rises where she already stands, with no sparks.
    if (Entity* first = level().getOggetto("zuduzi")) {
        setPosition(first->position());
        const Ref<Effect> sparks = createEffect(node()->parent(), "boostOn", {{"startColorGreen", 0}});
        sparks->setPosition(position());
        co_await transition(first->node(), {.alpha = 0});
        sparks->stopEffect();
    }
    noOmbra = false;
    resumeBody();
    co_await transition(node(), {.alpha = 1});
    scongela();
    play("alzati2", [this] { attivati(); });
}

bool RevivedKnifeThrower::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<RevivedKnifeThrower> kMethods[] = {
        {"trasforma", [](RevivedKnifeThrower& self, const ScriptArgs&) { self.trasforma(); }},
        {"attivati", [](RevivedKnifeThrower& self, const ScriptArgs&) { self.attivati(); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Zombie::invokeMethod(name, args);
}

}  // namespace

Enemy& personaggi::creaZombie_zuduzi(Group* grp) {
    return level().make<KnifeThrower>(grp);
}

Enemy& personaggi::creaZombie_zuduzi2(Group* grp) {
    return level().make<RevivedKnifeThrower>(grp);
}

}  // namespace mirefall
