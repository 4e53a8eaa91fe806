// The goat: it keeps at the hero's heels, leaves droppings, and charges the zombies that come near it.
#include "base/util/geometry.h"
#include "base/util/timers.h"
#include "figures/pets/pets.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr double kCharge = 0.01;       ///< The force of a butt.
constexpr double kLeftBehind = 100;    ///< On either axis, it jumps back onto the hero.
constexpr double kReach = 100;         ///< On both axes, it charges.
// A zombie 60 units across and 80 up is 100 away, so the run takes 200 ms.
constexpr double kMsPerUnit = 2;       ///< Of the charge.
// Comparing squares saves the root; the limit is a speed of about 0.32.
constexpr double kMovingSpeed2 = 0.1;  ///< Squared, in units a second.
constexpr Millis kDroppingsEvery = 10s, kStandAfter = 200ms, kChargeOver = 2000ms;
constexpr int kDroppings = 5;

}  // namespace

// Testing `colpisci` as well means that whatever passes can be hit at that moment. Code that
// strikes after a delay tests it again.
bool isFairGame(const Enemy& zombie) {
    return !zombie.morto && !zombie.isNascosto && !zombie.isBoss && !zombie.distratto &&
           zombie.node()->isVisible && zombie.colpisci;
}

// One axis is enough: a pet level with the hero but 150 units to his left is moved onto him. While
// he hides, it stays where it is.
void keepUpWithHero(Pet& pet) {
    const Hero& ch = hero();
    if (ch.isNascosto) return;
    if (!isWithin(pet.position(), ch.position(), kLeftBehind, kLeftBehind)) pet.setPosition(ch.position());
}

namespace {

class Capra final : public Pet {
public:
    Capra() : Pet(newSmartSprite("capra.png", "jump", level().mainFrame)) {
        Level& scene = level();
        setPosition(hero().worldPosition());
        id = "capra";
        isAmico = isRobot = isBloccante = true;
        density = 0.001;
        piedi = BodyBox{.y = 5, .halfWidth = 10, .halfHeight = 0};
        creaCono(*this);
        creaOggetto(*this);
        idx = 1;
        scene.oggetti.push_back(this);
        scene.amici.push_back(this);

        turbo_ = createEffect(
            scene.mainFrame, "fiammaIncendio",
            {{"maxParticles", 500}, {"startColorBlue", 1}, {"startColorRed", 0.5}, {"startColorGreen", 0.5}});
        // The flame burns during a charge only; charge() starts it and stops it again.
        turbo_->stopEffect();
        dipendenze.push_back({.node = turbo_});
        // An empty group to begin with, so that leaveDroppings() can remove the old one without a
        // test for the first time.
        droppings_ = newGroup(scene.gruppoOmbre);

        // The hero, weapons and other friends do not block the goat, which would otherwise get in
        // the way of the one it follows.
        passThrough(
            [this](Entity& other) { return other.isPersonaggioPrincipale || other.isArma || other.isAmico; });
        creaJoint();
        util::makeTimer(
            kDroppingsEvery, [this] { leaveDroppings(); }, kForever);
        scene.addFrameEntry([this] { muovi(); });
    }

    Ref<SmartSprite> costruttore(Group* parent) const override {
        return newSmartSprite("capra.png", "stay", parent);
    }

    void creaJoint() override {
        // A damping ratio of 1 lets the goat settle at its distance without swinging back and
        // forth. The low frequency makes the pull soft, so it trails behind.
        physics::newDistanceJoint(hero().node(), node(), hero().position(), position(),
                                  physics::Spring{.length = 50, .frequency = 2, .dampingRatio = 1});
    }

    bool inAttacco = false;

private:
    void muovi() {
        if (!exists()) return;
        // A charge plays its own animations, and so does the hop with which it arrives.
        const bool isHopping = sprite()->isSeq("jump") && !sprite()->seqFinita;
        if (!inAttacco && !isHopping) {
            const Vec2 speed = body().linearVelocity();
            play(speed.x * speed.x + speed.y * speed.y > kMovingSpeed2 ? "jumpLoop" : "stay");
        }
        keepUpWithHero(*this);
        // Stands before the return below, because the flame is seen during a charge and has to
        // travel with the goat.
        turbo_->setPosition(position());
        if (inAttacco) return;
        for (std::size_t i = 0; i < level().zombies.size(); ++i) {
            Enemy& zombie = *level().zombies[i];
            if (!isFairGame(zombie) || !isWithin(zombie.position(), position(), kReach, kReach)) continue;
            if (!isInReach(zombie)) continue;
            // The first zombie in list order that qualifies is charged, not the nearest, and the
            // search ends there because the goat runs at one target at a time.
            return charge(zombie);
        }
    }

    /// Nothing but the hero, the goat itself and weapons stands between them.
    bool isInReach(const Enemy& zombie) const {
        // The first hit that is not the hero, a goat or a weapon decides: the zombie itself means
        // a free way, anything else, even an object without an entity, means a blocked one.
        for (const RayHit& hit : physics::rayCast(position(), zombie.position())) {
            const Entity* met = entityOf(hit.object);
            if (met == &zombie) return true;
            if (!met || !(met->id == "ch" || met->id == "capra" || met->isArma)) return false;
        }
        // A ray that never met the zombie counts as blocked.
        return false;
    }

    // `inAttacco` is set for the run and for two seconds after the butt. Until it clears, muovi()
    // neither picks an animation nor looks for a new target, so this method has to bring the goat
    // back to "stay" itself. For a target 100 units away: butt at 200 ms, standing at 400 ms,
    // ready again at 2200 ms.
    void charge(Enemy& zombie) {
        play("attacco", [this] { play("jumpLoop"); });
        inAttacco = true;
        faceIt(zombie);
        turbo_->playEffect();
        soundMng::effetto("capra").play(0.5);
        // A copy of the place: the goat runs to where the zombie stood at the start, and the butt
        // counts even if it has moved on.
        const Vec2 target = zombie.position();
        const Millis time(static_cast<long>((target - position()).length() * kMsPerUnit));
        transition(node(), {.x = target.x, .y = target.y, .time = time}, [this, &zombie] {
            if (zombie.colpisci) zombie.colpisci({.forza = kCharge});
            turbo_->stopEffect();
            util::makeTimer(kStandAfter, [this] { play("stay"); });
            util::makeTimer(kChargeOver, [this] { inAttacco = false; });
        });
    }

    void leaveDroppings() {
        if (!exists()) return;
        droppings_->remove();
        droppings_ = newGroup(level().gruppoOmbre);
        for (int i = 1; i <= kDroppings; ++i) {
            // The sign of xScale chooses the side: at 1 the five pellets start 7 to 3 units left
            // of the goat, at -1 they start 9 to 13 units right of it.
            const double x = this->x() + i - 8 * node()->xScale, y = this->y() - 15;
            const Ref<Picture> pellet = createNewImage("lib/img/scenes/pallina.png", x, y, droppings_);
            // Each pellet starts 100 ms after the one before and takes 100 ms longer. The last
            // lands after 500 + 1500 = 2000 ms, well before the fade at 5000 ms.
            transition(pellet, {.y = y + 5 + i * randomInt(1, 3),
                                .time = Millis(1000 + 100 * i),
                                .delay = Millis(100 * i),
                                .easing = Easing::outElastic});
            transition(pellet, {.alpha = 0, .delay = 5000ms});
        }
    }

    Ref<Effect> turbo_;
    Ref<Group> droppings_;
};

}  // namespace

void creaCapra() {
    hero().capra = &level().make<Capra>();
}

}  // namespace mirefall::personaggi
