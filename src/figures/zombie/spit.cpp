/*
 * Sends a gob of acid from a zombie's mouth at the hero and settles what it does on contact.
 * attackDist checks range and sight and has the level make a Spit, whose constructor draws it,
 * gives it a body and launches it. From then on a collision, a stuck check and a flight timer can
 * each end it, and all three go through distruggi, which acts once. A contact also writes back to
 * the zombie that spat, taking its charge and its next attack away for a while.
 */
#include "figures/zombie/spit.h"

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr Vec2 kMouth{0, -50}, kFarthest{250, 200};
constexpr double kNearest = 100;
// At the default speed of 500, a flight of 1.75 seconds carries the spit at most 875 units.
constexpr Millis kFlightTime = 1750ms, kStuckCheckPeriod = 20ms, kRechargeTime = 5s, kRecoilTime = 1s;
constexpr int kStuckChecks = 10;
constexpr Color kVenom{0, 0.125, 0.75}, kVenomGlow{0.5, 0.5, 1};

class Spit final : public Entity {
public:
    Spit(Zombie& spitter, std::optional<Color> col);

private:
    void draw(std::optional<Color> col);
    Task watchFlight();
    void meet(const PreCollisionEvent& event);
    void distruggi();

    Zombie& spitter_;
    Ref<SmartSprite> colpo_;
    Ref<Effect> effetto_;
    bool finito_ = false, rotto_ = false;
};

Spit::Spit(Zombie& spitter, std::optional<Color> col)
    : Entity(newGroup(spitter.node()->parent())), spitter_(spitter) {
    id = "coltello";
    isProiettile = noOmbra = true;
    idx = 1;
    shiftLuce = {0, 50};
    // The position comes before draw, which aims the sprite from it, and the body comes before
    // launch, which sets its velocity.
    setPosition(spitter.position() + kMouth);
    draw(col);
    body().create({.shapes = {BodyBox{.halfWidth = 3, .halfHeight = 3}},
                   .filter = kHostileFilter,
                   .isFixedRotation = true});
    node()->onPreCollision.add([this](const PreCollisionEvent& event) { meet(event); });
    launch(*this, hero().worldPosition());
    watchFlight();
    util::makeTimer(kFlightTime, [this] { distruggi(); });
}

void Spit::draw(std::optional<Color> col) {
    Group* group = node()->asGroup();
    const Vec2 aim = hero().worldPosition() - position();
    // The unrotated sprite points along positive y: an aim of (0, 1) is 90 degrees, and minus 90
    // leaves it as drawn.
    group->rotation = degrees(std::atan2(aim.y, aim.x)) - 90;
    colpo_ = newSmartSprite("caccaBlu.png", "cadi", group);
    if (col) colpo_->setFillColorGrp(*col);

    const Color drops = col.value_or(kVenom);
    effetto_ = createEffect(group, "acido",
                            {{"startParticleSize", 5},
                             {"finishParticleSize", 10},
                             {"maxParticles", 50},
                             {"startColorRed", drops.r},
                             {"startColorGreen", drops.g},
                             {"finishColorGreen", drops.g},
                             {"startColorBlue", drops.b},
                             {"finishColorBlue", drops.b}});
    effetto_->setPosition(0, -30);
    luce = lights::creaLuce({.color = col.value_or(kVenomGlow), .scale = 2, .follower = this});
}

// For its first 200 ms the spit is checked every 20 ms, and one that has not moved between two
// checks is ended. If it was already ended by a hit, the further call does nothing.
Task Spit::watchFlight() {
    for (int check = 0; check < kStuckChecks; ++check) {
        const Vec2 before = position();
        co_await util::makeTimer(kStuckCheckPeriod);
        if (position() == before) co_return distruggi();
    }
}

void Spit::meet(const PreCollisionEvent& event) {
    const Entity* other = entityOf(event.other);
    // Contacts can be reported again while the bodies touch; finito_ makes the first solid one the
    // only one that counts.
    if (finito_ || !other) return;
    // Disabling the contact lets the spit fly on through zombies, weapons and sensors.
    if (other->isZombie || other->isArma || other->body().isSensor()) return event.disable();

    finito_ = true;
    colpo_->play("splash");
    rimuoviLuce();
    if (other->isPersonaggioPrincipale) spitter_.isRagno ? hero().infetta() : hero().colpito(nullptr);
    // The body is not removed from within the collision callback, while the physics is still using
    // it, but just after.
    util::makeTimer(1ms, [this] { distruggi(); });

    // Only a contact costs the charge; a spit that runs out in flight leaves it. cicloAttacco
    // keeps the zombie from thinking for the second of recoil.
    spitter_.caricaInfettante = false;
    spitter_.cicloAttacco = true;
    util::makeTimer(kRechargeTime, [this] { spitter_.caricaInfettante = true; });
    util::makeTimer(kRecoilTime, [this] { spitter_.cicloAttacco = false; });
}

void Spit::distruggi() {
    if (std::exchange(rotto_, true)) return;
    rimuoviLuce();
    colpo_->play("splash");
    effetto_->stopEffect();
    rimuoviBody();
}

}  // namespace

void attackDist(Zombie& zombie, std::optional<Color> col) {
    if (zombie.isKnockedDown || zombie.colpendo || hero().infetto) return;
    const Vec2 heroAt = hero().worldPosition(), gap = heroAt - zombie.position();
    const auto isInRange = [](double distance, double farthest) {
        return std::abs(distance) >= kNearest && std::abs(distance) <= farthest;
    };
    // One axis in range is enough: a gap of (50, 150) passes on y, while (300, 50) is too far on x
    // and too near on y. The sight must then be clear both from the mouth and from the zombie's
    // own position.
    if (!isInRange(gap.x, kFarthest.x) && !isInRange(gap.y, kFarthest.y)) return;
    if (!isAccessibile(zombie.position() + kMouth, heroAt, Rays::one) ||
        !isAccessibile(zombie, heroAt, Rays::one))
        return;

    soundMng::effetto("veleno").play(0.5);
    level().oggetti.push_back(&level().make<Spit>(zombie, col));
}

void launch(Entity& projectile, Vec2 target, double speed) {
    const Vec2 aim = target - projectile.position();
    // A projectile already at its target goes along positive y, since a zero aim has no direction
    // and would divide by zero.
    projectile.body().setLinearVelocity(aim == Vec2{} ? Vec2{0, speed} : aim * (speed / aim.length()));
}

}  // namespace mirefall::personaggi
