// Larsen's music box and Zevoz's robots: the boosts that draw zombies away from the hero.
#include <set>

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "figures/boosts/boostEffects.h"
#include "figures/zombie/zombie.h"
#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::boosts {
namespace {

constexpr double kStereoWakes = 400, kRobotsWake = 500;
constexpr double kStereoShock = 100;
constexpr double kRobotSpeed = 25;
// Three of each of three colours: nine robots to a boost.
constexpr int kRobotColours = 3, kRobotsOfAColour = 3;
// Read at `colour - 1`, so it needs an entry for each of the `kRobotColours`.
constexpr Color kRobotLights[] = {{0.5, 1, 0.5}, {1, 0.5, 1}, {0.5, 0.5, 1}};

// Existence is tested first, since the last test reads the node.
bool isAlert(const Enemy& z) {
    return z.exists() && !z.isNascosto && !z.morto && !z.distratto && z.node()->isVisible;
}

void wake(Enemy& z) {
    z.isAttivo = true;
    z.isCamminando = false;
}

/// A robot counts as moving all the time, even while it turns.
class RobotEntity : public Entity {
public:
    using Entity::Entity;
    bool isMoving() const override { return true; }
};

// Builds what both lures have in common but lists it nowhere. The caller sets its flags and place,
// then passes it to `enlist`.
template <class Kind = Entity>
Entity& makeLure(Group* grp, std::string_view sheet, std::string_view seq, BodyBox feet) {
    Entity& lure = level().make<Kind>(newSmartSprite(sheet, seq, grp).get());
    lure.piedi = feet;
    creaCono(lure);
    lure.isBloccante = true;
    return lure;
}

// Gives the lure its body and enters it in two lists. When a lure breaks, the code here takes it
// out of `attraenti` alone, so the wreck remains among the objects.
void enlist(Entity& lure) {
    creaOggetto(lure);
    level().oggetti.push_back(&lure);
    level().attraenti.push_back(&lure);
}

// The music box.

void pump(Entity& box) {
    // Each round starts the next from its own end, so the box dances until it is broken. The flag
    // is read again when a round ends, because the box may break in the middle of one.
    if (box.isRotto || !box.exists()) return;
    transitionCorners(
        box.sprite()->strato1(), {.x1 = -5, .y1 = -2, .x4 = 5, .y4 = -2, .easing = Easing::continuousLoop},
        [&box] {
            if (box.isRotto) return;
            const Ref<Picture> note = animations::floatingNote(box.node()->parent(), box.position());
            note->setFillColor({randomInt(1, 10) * 0.1, randomInt(1, 10) * 0.1, randomInt(1, 10) * 0.1});
            pump(box);
        });
}

/// Those near the hero or in his sight come; the others are no longer drawn from afar by lure points.
void callZombies() {
    const Hero& ch = hero();
    const std::vector<Enemy*>& zombies = level().zombies;
    // Counting by index with the size read anew keeps the walk valid even if the list grows
    // meanwhile.
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        Enemy& z = *zombies[i];
        const bool isNear =
            isAlert(z) && isWithin(z.position(), ch.worldPosition(), kStereoWakes, kStereoWakes);
        // Sight is only worked out for those not already near, and it wakes an enemy that
        // `isAlert` would turn down, such as a distracted one.
        if (isNear || (z.exists() && isAccessibile(ch.worldPosition(), z, Rays::one))) {
            // Enemies that are not of the `Zombie` class have no such flag and are left as they
            // were.
            wake(z);
        } else if (auto* zombie = dynamic_cast<Zombie*>(&z)) {
            zombie->ignoraAttraePt = true;
        }
    }
}

// The robots.

int randomDirection() {
    // Yields 1 to 8, which `velocityOf` lowers by one to find its row; a 0 would read before the
    // table.
    return randomInt(8);
}

/// 1 is up, and the rest follow clockwise.
Vec2 velocityOf(int direction) {
    // Diagonal steps are not shortened, so those robots go faster: about 35 against 25 straight
    // on.
    constexpr Vec2 kWays[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    return kWays[direction - 1] * kRobotSpeed;
}

class Robot {
public:
    // Sets up one robot at the hero's feet and sends it off. Its hooks hold `this`, so a Robot
    // must never move in memory.
    Robot(Group* grp, int colour)
        : colour_(colour),
          self_(
              makeLure<RobotEntity>(grp, "robot.png", seq(""), {.y = -4, .halfWidth = 10, .halfHeight = 5})) {
        self_.isRobot = true;
        self_.id = "robot";
        self_.density = 3;
        self_.attrae = true;
        self_.suono = "robots";
        self_.setPosition(hero().worldPosition());
        const Vec2 offset = hero().worldPosition() - screen::center;
        self_.luce = lights::creaLuce({.x = offset.x,
                                       .y = offset.y,
                                       .color = kRobotLights[colour - 1],
                                       .scale = 1,
                                       .follower = &self_});
        // The hero walks through robots, and touching him does not turn them either.
        self_.passThrough([](Entity& other) { return other.isPersonaggioPrincipale; });
        // A robot that bumps into anything else draws a new direction at random, which may be the
        // old one again.
        self_.onContact([this](Entity& other, ContactPhase phase) {
            if (phase == ContactPhase::began && !self_.morto && !other.isPersonaggioPrincipale) muovi();
        });
        self_.colpito = [this](Entity* mostro) { colpito(mostro); };
        enlist(self_);
        // After the body, which gives every object the same tie-break in depth.
        self_.idx = -colour;
        muovi();
    }

    void muovi() { self_.body().setLinearVelocity(velocityOf(randomDirection())); }

    // Breaks the robot, whether a zombie struck it or the boost ended, in which case `mostro` is
    // null. Only the first call counts, so ending the boost passes over those already broken.
    void colpito(Entity* mostro) {
        if (std::exchange(self_.morto, true)) return;
        self_.isRotto = true;
        self_.attrae = false;
        self_.play(seq("die"));
        self_.rimuoviLuce();
        // The body is stopped a moment after the hit rather than during it. As a sensor it still
        // notices contacts but blocks nobody.
        util::makeTimer(1ms, [this] {
            self_.body().setLinearVelocity({});
            self_.body().setSensor(true);
        });
        Level& scene = level();
        util::removeFromTable(scene.attraenti, &self_);
        // The striker calms down only when no lure is left: with nine robots and no music box,
        // that is whoever breaks the ninth.
        if (mostro && scene.attraenti.empty()) mostro->isAttivo = false;
    }

private:
    // Names the animation: colour 2 gives "r2" while it lives and "r2die" when it breaks.
    std::string seq(std::string_view end) const { return concat("r", colour_, end); }

    // Must stay declared before `self_`, whose initialiser calls `seq` and so reads the colour.
    int colour_;
    Entity& self_;
};

/// Robots live as long as the level, since their hooks point back at them.
struct Robots {
    // Held by pointer, so that growing the list leaves each robot at its address.
    std::vector<std::unique_ptr<Robot>> all;
};

}  // namespace

// Sets the box down just below the hero, where it stays, so the running boost is not watched. What
// it returns breaks the box.
Distruttore creaStereo(Group* grp, std::shared_ptr<const Boost>) {
    const Hero& ch = hero();
    Entity& box = makeLure(grp, "stereo.png", "go", {.y = -8, .halfWidth = 10, .halfHeight = 4});
    box.id = "stereo";
    box.suono = "stereo";
    box.isArma = box.isStereo = true;
    box.attrae = box.attraePt = true;
    box.setPosition(ch.worldPosition() + Vec2{0, 10});
    // It breaks as an appliance does.
    const Action burst = level().creaElettrodomestico ? level().creaElettrodomestico(box.sprite()) : Action();
    // Listed before `callZombies`, so the box is already among the lures when they wake.
    enlist(box);
    box.idx = 1;
    callZombies();
    pump(box);

    const Ref<Effect> discharge = createEffect(level().mainFrame, "scarica");
    discharge->setPosition(box.x(), box.y() - 20);
    discharge->stopEffect();
    const Vec2 offset = box.position() - screen::center;
    box.luce = lights::creaLuce(
        {.x = offset.x, .y = offset.y, .color = {0.75, 0.75, 1}, .scale = 2, .follower = &box});

    // Remembers whom this box has shocked, so each enemy is hurt once however often it strikes.
    // The pointers are only compared, never followed.
    auto shocked = std::make_shared<std::set<const Entity*>>();
    box.colpito = [discharge, shocked](Entity* z) {
        if (!z || !z->colpisci || !shocked->insert(z).second) return;
        z->colpisci(Hit{.forza = kStereoShock});
        discharge->playEffect();
    };
    return [&box, discharge, burst] {
        // Setting the flag also ends the dance in `pump`. A box already broken is left alone.
        if (std::exchange(box.isRotto, true)) return;
        soundMng::effetto("esplosione2").play();
        discharge->remove();
        box.rimuoviLuce();
        box.play("rotto");
        if (burst) burst();
        box.attrae = box.attraePt = false;
        util::removeFromTable(level().attraenti, &box);
        util::makeTimer(1ms, [&box] {
            box.body().setLinearVelocity({});
            box.body().setSensor(true);
        });
    };
}

Distruttore creaRobot(Group* grp, std::shared_ptr<const Boost>) {
    const std::vector<Enemy*>& zombies = level().zombies;
    for (std::size_t i = 0; i < zombies.size(); ++i)
        if (isAlert(*zombies[i]) &&
            isWithin(zombies[i]->position(), hero().worldPosition(), kRobotsWake, kRobotsWake))
            wake(*zombies[i]);

    // `park` keeps the robots of every boost in this level, while `these` names only the new nine,
    // so ending one boost does not break another's.
    std::vector<Robot*> these;
    auto& park = level().state<Robots>().all;
    for (int round = 0; round < kRobotsOfAColour; ++round)
        for (int colour = 1; colour <= kRobotColours; ++colour)
            these.push_back(park.emplace_back(std::make_unique<Robot>(grp, colour)).get());
    return [these] {
        for (Robot* robot : these) robot->colpito(nullptr);
    };
}

}  // namespace mirefall::boosts
