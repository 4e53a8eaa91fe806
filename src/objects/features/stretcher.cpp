// A stretcher with a body under a sheet: the hero's first touch tips the body off, and it gets up.
#include "base/util/timers.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "objects/features/features.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::features {
namespace {

constexpr double kFallsBelow = 20;
constexpr Millis kTipping = 100ms, kGetsUp = 1s, kHunts = 2s;
constexpr int kBestiaryClasses = 60;
constexpr int kNeverOnAStretcher[] = {27, 42};

/// Class 1 and every class that the bestiary has unlocked, but those too big for a stretcher.
std::vector<int> randomSpawnClasses() {
    // Class 1 is in the list from the start, so it is never empty and `tipOff` can draw from it
    // without a test. Where the level has no `isSbloccato` function, class 1 is the only one.
    std::vector<int> classes{1};
    for (int n = 2; n <= kBestiaryClasses; ++n)
        if (std::ranges::find(kNeverOnAStretcher, n) == std::end(kNeverOnAStretcher) && level().isSbloccato &&
            level().isSbloccato(concat("zombie_", n)))
            classes.push_back(n);
    return classes;
}

class Stretcher {
public:
    explicit Stretcher(Ostacolo& stretcher) : stretcher_(stretcher) {
        constexpr int kMostTenths = 20;
        stretcher.play("go");
        // The sheet moves for a random 0.1 to 2 seconds, so that stretchers side by side do not
        // come to rest together. If the body has been tipped off before that, the timer leaves the
        // animation alone.
        util::makeTimer(Millis(100 * randomInt(1, kMostTenths)), [this] {
            if (!isDone_) stretcher_.play("stay");
        });
        stretcher.onContact([this](Entity& other, ContactPhase phase) {
            // Only the hero's touch counts, and only once the level is ready, so contacts during
            // loading do not set it off.
            if (phase == ContactPhase::began && other.isPersonaggioPrincipale && level().isReady) release();
        });
    }

private:
    void release() {
        if (std::exchange(isDone_, true)) return;
        if (SmartSprite* sprite = stretcher_.sprite()) {
            Sprite* layer = sprite->strato1();
            // These two corners are pulled 5 outwards at once and then spring back over two
            // seconds, which makes the layer wobble.
            layer->path.x1 = -5;
            layer->path.x4 = 5;
            transitionCorners(layer, {.x1 = 0, .x4 = 0, .time = 2s, .easing = Easing::outElastic});
        }
        // `release` runs inside the contact handler, and the delay moves the making of the zombie
        // out of it.
        util::makeTimer(kTipping, [this] { tipOff(); });
    }

    void tipOff() {
        std::vector<int> classes;
        for (const double each : stretcher_.def.numbers("classi")) classes.push_back(static_cast<int>(each));
        // Classes given in the entry are used as they are, without asking whether they are
        // unlocked. The random ones come in only when it names none.
        if (classes.empty()) classes = randomSpawnClasses();
        const Vec2 at = stretcher_.def.offset() + Vec2{0, kFallsBelow};
        // Both bounds of the draw are included, hence the size minus one: three classes give an
        // index from 0 to 2. A class that is listed twice is twice as likely.
        const std::vector<Enemy*> made =
            level().creaZombie({{{"classe", classes[randomInt(0, static_cast<int>(classes.size()) - 1)]},
                                 {"x", at.x},
                                 {"y", at.y},
                                 {"creaBody", true}}});
        soundMng::effetto("oggettoPesanteCade").play(0.2);
        stretcher_.play("go");
        // If no zombie was made, the stretcher still tips and stays empty.
        if (made.empty()) return;
        Enemy& zombie = *made.front();
        // Until `getUp` lifts both flags he can neither be killed nor go hunting, so the fall and
        // the rise play undisturbed.
        zombie.distratto = zombie.immortale = true;
        if (zombie.hasAnimation("cadi"))
            zombie.play("cadi", [&zombie] {
                zombie.play("caduto");
                getUp(zombie);
            });
        else
            getUp(zombie);
    }

    // Both timers start now, so he begins to rise after one second and hunts after two, one second
    // after he began to rise. The chain no longer needs the stretcher, so the method is static.
    static void getUp(Enemy& zombie) {
        util::makeTimer(kGetsUp, [&zombie] { zombie.play("alzati", [&zombie] { zombie.play("stay"); }); });
        util::makeTimer(kHunts, [&zombie] {
            zombie.immortale = zombie.distratto = false;
            if (!zombie.morto) zombie.attiva();
        });
    }

    Ostacolo& stretcher_;
    bool isDone_ = false;  ///< It has let its zombie go.
};

}  // namespace

void makeStretcher(Ostacolo& object) {
    if (object.def.flag("barella")) object.attach<Stretcher>();
}

}  // namespace mirefall::features
