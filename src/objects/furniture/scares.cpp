// Furniture that moves by itself when the hero comes near: gates that burst open, and occupied wardrobes.
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/furniture/behaviours.h"
#include "platform/time/transition.h"
#include "ui/buttons/vibration.h"
#include "world/level.h"

namespace mirefall::furniture {
namespace {

constexpr Vec2 kSwing{90, 67.5};
constexpr Millis kScareTime = 6s;

// Either the hero's approach or the "sfonda" action leads to burst(), which waits 300 ms and then
// calls swing(). sfondato_ is never cleared, so a door opens this way once.
class BurstDoor {
public:
    explicit BurstDoor(Ostacolo& door)
        : door_(door),
          isHingedRight_(door.def.number("sfondabile", 0) == 1),
          chiuso_(door.def.flag("chiuso")) {
        door.sfondabile = door.aggiornabile = true;
        door.areaApribile = {70, 50};
        if (isHingedRight_) door.node()->xScale = -1;
        door.aggiorna = [this](bool isVicino) {
            // chiuso_ holds back the approach only; the action bursts the door whatever its value.
            if (isVicino && !chiuso_) burst();
        };
        door.defineAction("sfonda", [this] { burst(); });
    }

private:
    void burst() {
        if (std::exchange(sfondato_, true)) return;
        // The side is read before the delay, so a hero who crosses over during the 300 ms does not
        // turn the swing round. With no hero in the level the test is false and dy is 67.5.
        const bool isHeroBelow = level().ch && hero().worldPosition().y > door_.y();
        util::makeTimer(300ms, [this, isHeroBelow] { swing(isHeroBelow ? -kSwing.y : kSwing.y); });
    }

    // The picture is hinged on its own left edge, so flipping it carries the hinge and the swing along.
    void swing(double dy) {
        door_.aggiornabile = false;
        door_.switchBody(false);
        transitionCorners(door_.node()->asShape(),
                          {.x3 = -kSwing.x, .y3 = dy, .x4 = -kSwing.x, .y4 = dy, .time = 1s});
        soundMng::effetto("cancelloCimitero").playSingle();
    }

    Ostacolo& door_;
    bool isHingedRight_, chiuso_;
    bool sfondato_ = false;
};

class JumpScare {
public:
    explicit JumpScare(Ostacolo& wardrobe)
        : wardrobe_(wardrobe), variante_(wardrobe.def.text("variante", "")) {
        wardrobe.ignifugo = wardrobe.aggiornabile = true;
        wardrobe.areaApribile = {30, 30};
        wardrobe.aggiorna = [this](bool isVicino) {
            if (isVicino && !performing_) scare();
        };
        wardrobe.play("stay" + variante_);
    }

private:
    // Turns the end of an animation into something scare() can await. The variant is a suffix:
    // with "2", "open" plays "open2".
    Until played(const char* animation) {
        return Until([this, animation](Action done) { wardrobe_.play(animation + variante_, done); });
    }

    Task scare() {
        // Set before the first co_await, because aggiorna can be called again while the scene is
        // suspended. It is cleared at the very end, so a hero who is still near sets off another
        // round.
        performing_ = true;
        wardrobe_.suono = "portaZombie";
        vibra(Vibration::impact, 1);
        co_await played("open");
        // Played without a callback: the six-second timer, and not the animation, decides when the
        // doors close.
        wardrobe_.play("trema" + variante_);
        co_await util::makeTimer(kScareTime);
        co_await played("close");
        wardrobe_.play("stay" + variante_);
        wardrobe_.suono.clear();
        performing_ = false;
    }

    Ostacolo& wardrobe_;
    std::string variante_;
    bool performing_ = false;
};

}  // namespace

void makeBurstDoor(Ostacolo& door) {
    door.attach<BurstDoor>();
}

void makeJumpScare(Ostacolo& wardrobe) {
    wardrobe.attach<JumpScare>();
}

}  // namespace mirefall::furniture
