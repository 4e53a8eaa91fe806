// The mould zombie: a ring of tentacles that lash out and paralyse a hero who comes close.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "figures/zombie/classes.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

// A zombie passed to makeMouldy gets a Growth, whose update runs from a frame entry until the host
// is dead, has no life left or no longer exists. While the host is in view, an idle tentacle
// starts lash once the hero is near and no wall stands between. The lash plays out through
// animation callbacks, and grip follows on a timer with its own checks. At the end wither takes
// the frame entry away.
constexpr int kTentacles = 8, kLashes = 3;
constexpr double kLashRange = 100, kGripRange = 80;
constexpr Millis kGripDelay = 1s, kSporesLinger = 5s;
constexpr std::string_view kUpright[] = {"walk",  "sclera", "attack", "attack2", "stay1",
                                         "stay2", "stay3",  "stay4",  "stay5"};

bool isUpright(const Zombie& zombie) {
    return util::isContained(kUpright, zombie.sprite()->currSeq());
}

/// Tentacles reach past anything but a wall.
bool reachesHero(const Zombie& zombie) {
    // Walls and the hero can stop the ray, and only if solid: passable, flat and sensor nodes are
    // skipped even when they are walls. The answer is true when the hero is the first thing
    // struck.
    const RayHit hit =
        physics::firstHit(zombie.position() + Vec2{0, -5}, hero().worldPosition(), [](Node& node) {
            const Entity* thing = entityOf(&node);
            if (!thing || thing->attraversabile || thing->isPiatto || node.body().isSensor()) return false;
            return thing->isMuro || thing->isPersonaggioPrincipale;
        });
    return hit.object == hero().node();
}

// Everything is checked afresh, because the hero has had kGripDelay to get away. The range is also
// tighter than the one that starts a lash: at 90 units he draws a lash but is not caught.
void grip(Zombie& zombie) {
    if (!zombie.isKnockedDown && !zombie.morto && !hero().isNascosto &&
        isWithin(zombie.position(), hero().position(), kGripRange, kGripRange) &&
        isAccessibile(zombie, hero()))
        hero().contamina();
}

// The posture is noted before the first animation, so a lash begun while the zombie was not
// upright runs its course without a grip. The delay counts from the end of "sbrodola".
void lash(Zombie& zombie, SmartSprite* tentacle) {
    tentacle->play(
        concat("sbrodola", randomInt(kLashes)), [&zombie, tentacle, wasUpright = isUpright(zombie)] {
            tentacle->play(concat("attack", randomInt(kLashes)), [tentacle] { tentacle->play("stay"); });
            if (wasUpright) util::makeTimer(kGripDelay, [&zombie] { grip(zombie); });
        });
}

class Growth final : public RefCounted {
public:
    explicit Growth(Zombie& host);
    void update();

    // Filled in by makeMouldy after construction, since the entry's callback needs the finished
    // object. wither passes it on to unregister.
    FrameEntryId frameEntry = 0;

private:
    void wither();

    Zombie& host_;
    Ref<Group> group_;
    Ref<Effect> spores_;
    std::vector<Ref<SmartSprite>> tentacles_;
};

Growth::Growth(Zombie& host) : host_(host), group_(newGroup(host.node()->parent())) {
    host.dipendenza = group_;
    group_->isVisible = false;
    for (int i = 1; i <= kTentacles; ++i) {
        const auto tentacle = newSmartSprite("insertoMuffoso2.png", "stay", group_);
        tentacle->setAnchor(0.02, 0.75);
        // With eight tentacles the steps are 45 degrees, from 45 to 360. Even ones are mirrored,
        // and the grey falls from 0.9 to 0.2.
        tentacle->rotation = i * 360.0 / kTentacles;
        tentacle->yScale = i % 2 == 0 ? -1 : 1;
        tentacle->setFillColorGrp(Color::grey(1 - 0.1 * i));
        tentacles_.push_back(tentacle);
    }
    spores_ = createEffect(group_, "spore");
}

void Growth::update() {
    if (host_.morto || host_.vita.value_or(0) <= 0 || !host_.exists()) return wither();
    group_->isVisible = !host_.isNascosto && host_.isOggettoVicino;
    if (!group_->isVisible) return;
    spores_->setPosition(host_.x(), host_.y() - 30);

    const bool isAttacking = !hero().immobilizzato && host_.isAttivo && !host_.isKnockedDown &&
                             isWithin(host_.position(), hero().worldPosition(), kLashRange, kLashRange);
    if (isAttacking) soundMng::effetto("tentacoli").playSingle(0.5);
    const bool shows = !host_.isKnockedDown && isUpright(host_);
    for (const Ref<SmartSprite>& tentacle : tentacles_) {
        tentacle->isVisible = shows;
        tentacle->setPosition(host_.x() - 5, host_.y() - 35);
        // A tentacle in mid-lash is not on "stay" and so cannot be started twice. The ray comes
        // last, to be cast only for idle tentacles in range.
        if (isAttacking && tentacle->currSeq() == "stay" && reachesHero(host_)) lash(host_, tentacle);
    }
}

void Growth::wither() {
    spores_->stopEffect();
    for (const Ref<SmartSprite>& tentacle : tentacles_) tentacle->isVisible = false;
    // The timer holds its own reference to the spores, so they can linger after the Growth is
    // gone.
    util::makeTimer(kSporesLinger, [spores = spores_] { spores->remove(); });
    // This stays last: the entry's callback owns a reference to this object, and dropping it may
    // end the object's life.
    level().rimuoviMetodoFrame(frameEntry);
}

}  // namespace

void makeMouldy(Zombie& zombie) {
    const Ref<Growth> growth = makeRef<Growth>(zombie);
    growth->frameEntry = level().addFrameEntry([growth] { growth->update(); });
}

}  // namespace mirefall::personaggi
