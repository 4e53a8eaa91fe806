// The drone: it flies in from high above, hovers over the hero and zaps the zombies that come close to him.
#include <set>

#include "base/util/timers.h"
#include "figures/pets/pets.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr double kArrivesFrom = 1000, kHovers = 100;  ///< Above the hero.
// With 900 units to go it moves 45 in one frame, then 42.75 of the 855 left, so it rushes in and
// slows down as it nears its place.
constexpr double kEase = 0.05, kTilt = 0.5;           ///< Of the way left, each frame; degrees a unit.
constexpr double kEscorts = 200;                      ///< Within this of the hero's y, it shoots.
constexpr double kReach = 100;                        ///< Of the hero, on both axes.
constexpr int kSparksEvery = 100;                     ///< Frames.
// A hundredth of the force with which the pigeon strike hits.
constexpr double kZap = 0.01;
constexpr Millis kReload = 3000ms, kShotFlight = 250ms, kShotBurst = 100ms;
constexpr Color kRed{1, 0, 0};

class Drone final : public Entity {
public:
    Drone() : Entity(newSmartSprite("drone.png", "go", level().mainFrame)) {
        Level& scene = level();
        id = "drone";
        isOggettoVicino = luceSempreVisibile = true;
        setPosition(hero().worldPosition() - Vec2{0, kArrivesFrom});

        luce = lights::creaLuce({.color = {0.5, 1, 0.5, 1}, .scale = 0.5, .follower = this});
        // The light may be null, so it is tested before use.
        if (luce) luce->alpha = 1;
        luce2_ = createNewImage(kSoftDot, 0, 5, sprite());
        luce2_->setScale(0.05);
        luce2_->setFillColor({0, 1, 0});
        for (Shape* glow : {static_cast<Shape*>(luce.get()), static_cast<Shape*>(luce2_.get())})
            transitionFill(glow, {.r = kRed.r,
                                  .g = kRed.g,
                                  .b = kRed.b,
                                  .easing = Easing::continuousLoop,
                                  .iterations = kForever});

        scintille_ = createEffect(scene.mainFrame, "scintille", {{"duration", 0.3}});
        scintille_->setPosition(position());
        SoundEffect& hum = soundMng::effetto("drone");
        hum.play(0, kForever);
        hum.fadeIn(2000ms, 0.5);
        // Registered last, because muovi() uses the sparks created above.
        scene.addFrameEntry([this] { muovi(); });
    }

private:
    void muovi() {
        if (!exists()) return;
        Hero& ch = hero();
        // While the hero hides, the gap is zero: the drone stops where it is and hangs level.
        const Vec2 gap = ch.isNascosto ? Vec2{} : ch.position() - Vec2{0, kHovers} - position();
        setPosition(position() + gap * kEase);
        node()->rotation = kTilt * gap.x;
        // Only the height counts here. The drone therefore holds its fire while it comes down: 900
        // units above its hovering place, with the hero standing still, it needs 43 frames to get
        // within 200 of his y.
        if (std::abs(ch.y() - y()) >= kEscorts) return;

        // Frames spent out of escort range are not counted.
        if (++frames_ % kSparksEvery == 0) {
            scintille_->setPosition(position());
            scintille_->playEffect();
        }
        for (std::size_t i = 0; i < level().zombies.size(); ++i) {
            Enemy& zombie = *level().zombies[i];
            // Distance and line of sight are taken from the hero, not from the drone. The ray test
            // stands last, so it runs only for zombies that pass the other two. The loop goes on
            // after a shot, so several zombies can be shot at in one frame.
            if (isFairGame(zombie) && isWithin(zombie.position(), ch.position(), kReach, kReach) &&
                isAccessibile(ch, zombie, Rays::one))
                spara(zombie);
        }
    }

    void spara(Enemy& zombie) {
        // The insertion is also the test: it fails while the zombie is still in the set, which the
        // timer ends after three seconds. Each zombie has its own reload, so shooting one does not
        // delay a shot at the next.
        if (!sparato_.insert(&zombie).second) return;
        util::makeTimer(kReload, [this, &zombie] { sparato_.erase(&zombie); });
        soundMng::effetto("laserSparoDrone").play(0.2);
        transition(node(), {.xScale = 2, .time = 250ms, .easing = Easing::continuousLoop});

        const Ref<Picture> shot = createNewImage(kSoftDot, x(), y(), node()->parent());
        shot->setScale(0.25);
        shot->setFillColor({0, 1, 1});
        Entity& carrier = lights::lightCarrier(shot);
        const Ref<Light> glow = lights::creaLuce({.color = {0.5, 1, 1, 1}, .scale = 2, .follower = &carrier});
        // The aim is fixed when the shot leaves, so it does not follow a zombie that walks on. The
        // hit comes after the flight and the burst, 250 + 100 = 350 ms later, and does not depend
        // on where the zombie is by then.
        transition(shot, {.x = zombie.x(), .y = zombie.y() - 10, .time = kShotFlight}, [shot, glow, &zombie] {
            transition(shot, {.scale = 2, .alpha = 0, .time = kShotBurst}, [shot, glow, &zombie] {
                if (glow) glow->rimuovi();
                shot->remove();
                if (zombie.colpisci) zombie.colpisci({.forza = kZap});
            });
        });
    }

    Ref<Picture> luce2_;
    Ref<Effect> scintille_;
    // The addresses serve as keys only; nothing is read through them.
    std::set<const Enemy*> sparato_;  ///< Shot at in the last three seconds.
    int frames_ = 0;
};

}  // namespace

void creaDrone() {
    hero().drone = &level().make<Drone>();
}

}  // namespace mirefall::personaggi
