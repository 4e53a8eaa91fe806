// The kitten: it never fights, but it screams when the thing that the hero is about to open hides a zombie.
#include "figures/pets/pets.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/physics/physics.h"
#include "ui/buttons/vibration.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

// Poses and smelling wait for this count; keeping up with the hero is checked every frame.
constexpr int kThinksEvery = 20;  ///< Frames.

class Gatto final : public Pet {
public:
    Gatto() : Pet(newSmartSprite("gatto.png", "stay", level().mainFrame)) {
        Level& scene = level();
        setPosition(hero().worldPosition());
        id = "gatto";
        isRobot = isBloccante = isAmico = true;
        density = 0.001;
        piedi = BodyBox{.y = -8, .halfWidth = 10, .halfHeight = 4};
        creaCono(*this);
        creaOggetto(*this);
        idx = 1;
        scene.oggetti.push_back(this);
        scene.amici.push_back(this);
        // The joint is built from both positions, so the kitten must have been placed before.
        creaJoint();
        scene.addFrameEntry([this] { muovi(); });
    }

    Ref<SmartSprite> costruttore(Group* parent) const override {
        return newSmartSprite("gatto.png", "stay", parent);
    }

    void creaJoint() override {
        // Half as long as the goat's spring and six times its frequency, so the kitten stays
        // closer and reacts faster.
        physics::newDistanceJoint(hero().node(), node(), hero().position(), position(),
                                  physics::Spring{.length = 25, .frequency = 12, .dampingRatio = 1});
    }

private:
    void muovi() {
        if (!exists()) return;
        keepUpWithHero(*this);
        if (++frames_ < kThinksEvery) return;
        frames_ = 0;
        // When faceIt() reports a turn, the pose is left alone until a later thought.
        if (!faceIt(hero())) {
            if (hero().isMoving()) {
                play("walk");
            } else {
                play("stay");
                // Takes away the speed that the spring has left, so that it does not slide along
                // in its standing pose.
                body().setLinearVelocity({});
            }
        }
        // Comes last, so that its animation replaces the walk or stay chosen just above. It
        // repeats with every thought as long as the thing is on offer.
        if (smellsZombie()) {
            soundMng::effetto("gattoGrida").playSingle(0.25);
            vibra(Vibration::notification);
            play("svegliati");
        }
    }

    /// The thing that the action button offers, near the hero, has a zombie inside.
    static bool smellsZombie() {
        // `def` is read only once `hasDef` has confirmed it.
        for (const Entity* thing : level().oggetti)
            if (thing->brillando && thing->isOggettoVicino && thing->hasDef &&
                thing->def.flag("contieneZombie"))
                return true;
        return false;
    }

    int frames_ = 0;
};

}  // namespace

void creaGatto() {
    hero().gattino = &level().make<Gatto>();
}

}  // namespace mirefall::personaggi
