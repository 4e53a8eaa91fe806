// Making a zombie, its idle life, and the object that it may carry.
#include "figures/zombie/zombie.h"

#include "base/util/timers.h"
#include "figures/zombie/classes.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "ui/text/label.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kTopIdleSpeed = 1.5, kSpeedPerClass = 0.01, kLife = 3;
constexpr int kAnimationPaces = 11;
constexpr Millis kJingleRest = 4s, kJingleRise = 3s;

std::string spriteIdOf(std::string_view spriteId, int zombieClass) {
    // The class wins over the name: any sheet with class 27 gives "zombie_27", and neither of the
    // two gives plain "zombie".
    if (zombieClass != 0) return concat("zombie_", zombieClass);
    return std::string(spriteId.empty() ? "zombie" : spriteId);
}

}  // namespace

Zombie::Zombie(Group* grp, std::string_view spriteId, int zombieClass)
    : Enemy(newSmartSprite(spriteIdOf(spriteId, zombieClass) + ".png", {}, grp)), sheet_(sprite()->fileName) {
    id = spriteIdOf(spriteId, zombieClass);
    classe = zombieClass;
    isZombie = true;
    isUmano = spriteId.empty();
    isGrosso = classe == zombieClass::kGiant;
    vita = kLife;
    // At a level speed of 1.2, class 27 gets 1.47, while class 42 would get 1.62 and is held at
    // 1.5.
    extraSpeed = std::min(kTopIdleSpeed, level().zombieSpeed + classe * kSpeedPerClass);
    patienceLeft_ = patience();
    piedi = BodyBox{.halfWidth = 10, .halfHeight = 1};
    creaCono(*this);

    // Neighbours must not sway in step.
    sprite()->strato1()->timeScale = 1 - 0.01 * static_cast<double>(level().zombies.size() % kAnimationPaces);
    // The choice is made at each call, so "stay" follows `strisciando` as it changes.
    if (isUmano)
        overrideAnimation(
            "stay", [this](Action onEnd) { play(strisciando ? "striscia" : "stay1", std::move(onEnd)); });
    if (!hasAnimation("guardaAttorno"))
        overrideAnimation("guardaAttorno", [this](Action onEnd) { play("stay", std::move(onEnd)); });
    // This comes after the overrides, so that a human's first "stay" already goes through its own.
    if (hasAnimation("stay")) Zombie::play("stay");

    // A derived constructor runs later and may replace this hook or wrap it.
    colpisci = [this](const Hit& hit) { takeHit(hit); };
    inserisci = [this](Entity& object) { carry(object); };
    contactListener_ = onContact([this](Entity& other, ContactPhase phase) { touch(other, phase); });
    passListener_ = passThrough([this](Entity& other) { return passesThrough(other); });
    // Started last, when the fields, hooks and listeners are in place.
    thought_ = step();
}

Ref<SmartSprite> Zombie::costruttore(Group* parent) const {
    return newSmartSprite(sheet_, {}, parent);
}

void Zombie::play(std::string_view name, Action onEnd) {
    // `onEnd` is dropped here, so nothing that must happen after death may hang on an animation's
    // end.
    if (hasDied_) return print("WARNING: metodo dopo kill ", name, " ", id, " ", chiave);
    if (strisciando && name == "turn" && hasAnimation("strisciaTurn")) name = "strisciaTurn";
    Enemy::play(name, std::move(onEnd));
}

void Zombie::idle() {
    // Cutting into a knock-down would lose the callback that ends it.
    if (!morto && !isKnockedDown) play("stay");
}

bool Zombie::isAttacking() const {
    return attackModeOn || isPlaying(attackSeq1) || isPlaying(attackSeq2);
}

bool Zombie::isAlzando() const {
    return isPlaying("alzati") || isPlaying("alzati2");
}

void Zombie::attiva() {
    isAttivo = true;
    svegliando = false;
}

void Zombie::cammina() {
    startX_ = x();
    yDir_ = randomSign();
    isCamminando = true;
}

void Zombie::impostaCamminando() {
    // Cleared before the test, so a busy zombie stops wandering too, but gets no timer to resume.
    isCamminando = false;
    const auto isBusy = [this] { return isKnockedDown || colpendo || isAttivo || morto; };
    if (isBusy()) return;
    startX_ = x();
    play("guardaAttorno");
    // The pause lasts 2.5 to 7.5 seconds. All conditions are tested again at its end, since it may
    // have been woken, struck, hidden or removed in between.
    util::makeTimer(250ms * randomInt(10, 30), [this, isBusy] {
        if (!exists() || isBusy() || isNascosto) return;
        yDir_ = randomSign();
        gira();
        isCamminando = true;
    });
}

void Zombie::carry(Entity& object) {
    object.nascosto();
    // A plain pointer with room for one: a second object takes the place of the first.
    carried_ = &object;
}

void Zombie::rumoreOggetto() {
    // The carried object is tested first, so an empty-handed call does not start the rest period.
    // The word takes 3 of the 4 seconds to rise, so it is gone before the next.
    if (!carried_ || std::exchange(isJingling_, true)) return;
    util::makeTimer(kJingleRest, [this] { isJingling_ = false; });
    soundMng::effetto("oggettoSospetto").play(0.2);

    const auto tin = createOutlinedText(node()->parent(), "*Tin*", 0, 0, 16);
    tin->setPosition(x(), y() - 20);
    tin->setFillColor(kWhite);
    tin->rotation = -0.1;
    tin->toBack();
    dipendenze.push_back({.node = tin});
    Entity& decor = level().addDecor(tin, 999999);
    transition(tin, {.rotation = 0.1, .easing = Easing::continuousLoop, .iterations = 5});
    transition(tin, {.y = tin->y() - 100, .alpha = 0.1, .time = kJingleRise}, [this, &decor] {
        // The entry goes first, because finding it needs the node of the decor that is removed
        // below.
        std::erase_if(dipendenze, [&decor](const Dependant& each) { return each.node == decor.node(); });
        level().rimuoviOggetto(decor);
        decor.remove();
    });
}

bool Zombie::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<Zombie> kMethods[] = {
        {"attiva", [](Zombie& self, const ScriptArgs&) { self.attiva(); }},
        {"disattiva", [](Zombie& self, const ScriptArgs&) { self.isAttivo = false; }},
        {"distrattoOff", [](Zombie& self, const ScriptArgs&) { self.distratto = false; }},
        {"cammina", [](Zombie& self, const ScriptArgs&) { self.cammina(); }},
        {"impostaCamminando", [](Zombie& self, const ScriptArgs&) { self.impostaCamminando(); }},
        {"sveglia", [](Zombie& self, const ScriptArgs&) { self.sveglia(); }},
        {"colpisci", [](Zombie& self, const ScriptArgs& a) { self.colpisci({.forza = a.number(0)}); }},
        {"muori", [](Zombie& self, const ScriptArgs&) { self.muori(); }},
        {"muoriConSuono", [](Zombie& self, const ScriptArgs&) { self.muoriConSuono(); }},
        {"riprendi", [](Zombie& self, const ScriptArgs&) { self.riprendi(); }},
        {"riattiva", [](Zombie& self, const ScriptArgs&) { self.riattiva(); }},
        {"fermaTimer", [](Zombie& self, const ScriptArgs&) { self.fermaTimer(); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Enemy::invokeMethod(name, args);
}

Zombie& personaggi::creaZombie(Group* grp, std::string_view id, int classe) {
    Zombie& zombie = level().make<Zombie>(grp, id, classe);
    // These run on the finished zombie and change its nature; other classes stay as the
    // constructor left them.
    if (classe == zombieClass::kBrute) makeBrute(zombie);
    if (classe == zombieClass::kRoachNest) makeNest(zombie, "blatta");
    if (classe == zombieClass::kSpiderNest) makeNest(zombie, "ragnino");
    return zombie;
}

}  // namespace mirefall
