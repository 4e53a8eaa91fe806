// The brute: a giant that charges straight at the hero and slams the ground from afar.
#include "base/util/timers.h"
#include "figures/wounds.h"
#include "figures/zombie/classes.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "ui/buttons/vibration.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr Millis kSlamPeriod = 6s, kSlamTime = 2500ms, kRotDelay = 3s;
constexpr double kNearestSlam = 100, kFarthestSlam = 300, kSlamRadius = 150;
constexpr Vec2 kSmashRange{100, 50};
constexpr int kMouldBranches = 5;
constexpr double kMouldStep = 25, kMouldSize = 50;

void thud(double volume, int strength) {
    soundMng::effetto("attaccoGrosso2").playSingle(volume);
    vibra(Vibration::impact, strength);
}

// Each picture lies one step further on both axes, and the hero's place is read anew each time.
// From 0, 0 towards a hero at 60, 10 the steps lead to 25, 25, then 50, 0, then 75, 25. It ends
// after five pictures, or sooner when both gaps are at most 5.
Task creepTowardsHero(Vec2 at) {
    for (int i = 0; i < kMouldBranches; ++i) {
        const auto branch =
            createNewImage("lib/img/scenes/arredi/muffaRamo.png", at.x, at.y, level().gruppoOmbre);
        branch->setSize(kMouldSize, kMouldSize);
        branch->setFillColor(kBlack);
        branch->setScale(3);
        branch->rotation = randomInt(360);
        branch->alpha = 0;
        // Waiting for this short fade sets the pace of the growth. The slow fade after it is not
        // awaited, so the pictures are seen together as a trail.
        co_await transition(branch, {.alpha = 1, .time = 5ms});
        transitionAndRemove(branch, {.alpha = 0, .time = 5s});

        const Vec2 gap = hero().worldPosition() - at;
        if (std::max(std::abs(gap.x), std::abs(gap.y)) <= 5) co_return;
        at += Vec2{gap.x >= 0 ? kMouldStep : -kMouldStep, gap.y >= 0 ? kMouldStep : -kMouldStep};
    }
}

void hitGround(Zombie& brute) {
    thud(1, 1);
    // The hero is hit up to 150 away on both axes, while things must be within 100 across and 50
    // along y.
    if (isWithin(brute.position(), hero().worldPosition(), kSlamRadius, kSlamRadius)) hero().colpito(&brute);
    // Walked by index with the size read each round, so that a `colpisciZ` which adds to the list
    // does not upset the loop.
    for (std::size_t i = 0; i < level().oggetti.size(); ++i) {
        Entity& thing = *level().oggetti[i];
        if (thing.colpisciZ && isWithin(brute.position(), thing.position(), kSmashRange.x, kSmashRange.y))
            thing.colpisciZ();
    }
    creepTowardsHero(brute.position());
}

bool canSlam(const Zombie& brute) {
    const double across = std::abs(hero().worldPosition().x - brute.x());
    // Only the distance across counts: 200 allows a slam, 100 and 300 do not. Asking for "walk"
    // keeps it from breaking into another animation.
    return brute.isAttivo && !brute.cicloAttacco && !brute.isKnockedDown && brute.isPlaying("walk") &&
           !util::isPausedOrCongelato() && across > kNearestSlam && across < kFarthestSlam;
}

Task slam(Zombie& brute) {
    constexpr std::string_view kInterruptions[] = {"sclera", "attack"};
    brute.cicloAttacco = true;
    // For the length of the slam these two animations do nothing when asked for, so they cannot
    // cut it short.
    for (const std::string_view name : kInterruptions)
        brute.overrideAnimation(std::string(name), [](Action) {});
    brute.play("attack3", [&brute] { hitGround(brute); });

    // This fixed time, not the end of the animation, ends the slam; until then `cicloAttacco`
    // makes canSlam refuse another.
    co_await util::makeTimer(kSlamTime);
    for (const std::string_view name : kInterruptions) brute.overrideAnimation(std::string(name), nullptr);
    brute.cicloAttacco = false;
    brute.idle();
}

void rotAway(Zombie& brute) {
    thud(1, 2);
    util::makeTimer(kRotDelay, [] {
        playFirstFree("acido");
        thud(0.2, 1);
    });
    // The picture blackens over the first 5 s, the body collapses from 3 s to 9 s, and the smoke
    // goes at 10 s.
    transitionFill(brute.sprite()->strato1(), {.r = 0, .g = 0, .b = 0, .time = 5s});
    // The factor `facing` keeps the body turned as it fell; a mirrored brute would otherwise flip
    // while shrinking.
    transition(brute.node(),
               {.xScale = 0.58 * brute.facing(), .yScale = 0.28, .time = 6s, .delay = kRotDelay});

    const auto smoke = createEffect(
        brute.node()->parent(), "fumo",
        {{"maxParticles", 2}, {"duration", 5}, {"startParticleSize", 60}, {"finishParticleSize", 100}});
    smoke->setPosition(brute.x(), brute.y() - 30);
    util::makeTimer(10s, [smoke] { smoke->remove(); });
}

}  // namespace

void makeBrute(Zombie& brute) {
    brute.sanoMode = brute.isGrosso = brute.apriPorte = true;
    brute.extraSpeed = 10;
    brute.vita = 20;
    brute.areaAttenzione = {120, 120};
    brute.suonoAttacco = "attaccoGrosso";
    brute.volSuonoAttacco = 1;
    brute.onMorto2 = [&brute] { rotAway(brute); };

    brute.aliasAnimation("sdraiati", "cadi2");
    brute.aliasAnimation("striscia", "walk");
    brute.aliasAnimation("strisciaTurn", "turn");
    brute.aliasAnimation("attack3", "attack2");
    brute.aliasAnimation("attack2", "attack");

    brute.node()->setSize(brute.width() * 2, brute.height() * 2);
    brute.sprite()->strato1()->setScale(2);
    brute.sprite()->strato1()->setFillColor(Color::grey(0.5));
    // The feet are set before creaCono runs, the same order as in bossSize.
    brute.piedi->halfWidth = 20;
    creaCono(brute);

    const auto considerSlam = [&brute](TimerEvent tick) {
        // Death is noticed at the next tick, up to 6 s later, and the timer then ends itself.
        if (brute.morto) return tick.source.cancel();
        if (canSlam(brute)) slam(brute);
    };
    util::makeTimer(kSlamPeriod, considerSlam, kForever);
}

}  // namespace mirefall::personaggi
