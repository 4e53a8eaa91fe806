// The spiders: the spiderling that waits in an egg, and the big jumping spider that spits poison.
#include "base/util/timers.h"
#include "figures/zombie/smallKinds.h"
#include "figures/zombie/spit.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr Millis kLoadingLevel = 1s;
constexpr Millis kBlacken = 5s, kShrinkDelay = 3s, kShrink = 6s, kSmokeTime = 10s;
constexpr double kShrunk = 0.8;

constexpr double kJumpSpeed = 700;
// A leap is timed in runs of a timer, 50 to the second. The cap of 200 runs is reached at a
// distance of 2800 units.
constexpr int kMostJumpRuns = 200, kJumpRunsPerSecond = 50;
constexpr Vec2 kJumpNearest{100, 100}, kJumpFarthest{500, 400};
constexpr Millis kJumpTakeOff = 200ms, kJumpRecovery = 2500ms;

/// Its corpse goes black and shrivels in a wisp of smoke.
void rot(Zombie& spider) {
    if (!spider.isPiccolo) creaPianteOfficinali(spider);
    transitionFill(spider.sprite()->strato1(), {.r = 0, .g = 0, .b = 0, .time = kBlacken});
    // Only the horizontal scale is multiplied by the facing, so a corpse facing -1 shrinks to -0.8
    // and keeps its side instead of flipping over.
    transition(
        spider.node(),
        {.xScale = kShrunk * spider.facing(), .yScale = kShrunk, .time = kShrink, .delay = kShrinkDelay});
    const auto smoke = createEffect(
        spider.node()->parent(), "fumo",
        {{"maxParticles", 2}, {"duration", 5}, {"startParticleSize", 60}, {"finishParticleSize", 100}});
    smoke->setPosition(spider.x(), spider.y() - 30);
    util::makeTimer(kSmokeTime, [smoke] { smoke->remove(); });
    triplettaSuoni("acido", 3);
}

/// What the spiderling and the spider share: they leap to bite and scuttle back up after a fall.
void makeSpider(Zombie& spider) {
    spider.attackSeq1 = "mangia";
    spider.attackSeq2 = "saltaAtterra";
    spider.overrideAnimation("attack", [&spider](Action onEnd) { spider.play("attack2", std::move(onEnd)); });
    spider.aliasAnimation("attack2", "saltaAtterra");
    spider.aliasAnimation("sdraiati", "walk");
    spider.aliasAnimation("alzati", "scendi");
    spider.aliasAnimation("alzati2", "scendi");
    spider.aliasAnimation("striscia", "walk");
    spider.aliasAnimation("strisciaTurn", "turn");
    // Zombie::isReadyToChase can ask for "die" again on later thoughts, until the death is
    // recorded. The fall plays each time, but dieDone is kept inside the lambda and lets the
    // corpse rot once only, so smoke and sound are not doubled.
    spider.overrideAnimation("die", [&spider, dieDone = false](Action onEnd) mutable {
        spider.sprite()->play("cadi", std::move(onEnd));
        if (!std::exchange(dieDone, true)) rot(spider);
    });
}

// Keeps the egg of one spiderling, from the hidden zombie to the broken shell. The zombie's
// callbacks and the loading timer share ownership of it, so it lives as long as one of them can
// still call it.
class Spiderling : public std::enable_shared_from_this<Spiderling> {
public:
    explicit Spiderling(Zombie& zombie) : zombie_(zombie), eggType_(randomInt(1, 4)) {
        zombie.node()->isVisible = false;
    }

    /// While the level is still being built, the egg waits for it.
    void start() {
        // This cannot be done in the constructor, because shared_from_this needs a shared_ptr that
        // already owns the object.
        if (level().isReady)
            layEgg();
        else
            util::makeTimer(kLoadingLevel, [self = shared_from_this()] { self->layEgg(); });
    }

    /// Hit in its egg, it dies of any blow of the hero's; a companion's only cracks the shell.
    void hitInEgg() {
        // A hit that comes before the egg is laid, or after hatch has broken it, changes nothing
        // here. The callback stays installed after hatching, so the second case does occur.
        if (!uovo_ || uovo_->isRotto) return;
        letGoOfEgg();
        zombie_.vita = 0;
        uovo_->play(concat("rompi", eggType_));
        zombie_.node()->isVisible = true;
        crack();
    }

    void hatch() {
        // The egg may not have been laid yet when the zombie wakes; it is then simply revealed,
        // with the same life and sound.
        if (uovo_) {
            letGoOfEgg();
            uovo_->play(concat("rompi", eggType_));
            uovo_->isRotto = true;
        }
        zombie_.vita = 1;
        zombie_.node()->isVisible = true;
        crack();
    }

private:
    void layEgg() {
        // Up to a second may have passed since start, in which the zombie can have died or been
        // removed.
        if (zombie_.morto || !zombie_.exists()) return;
        const auto egg = newSmartSprite("uova.png", concat("egg", eggType_), zombie_.node()->parent(),
                                        zombie_.x(), zombie_.y());
        uovo_ = &level().addDecor(egg.get(), 1);
        uovo_->id = "uovo";
        zombie_.dipendenze.push_back({.node = egg.get(), .cicciaSu = true, .segui = Vec2{}});
    }

    void letGoOfEgg() {
        // Clears the follow offset that layEgg gave the egg, and leaves the entry itself in the
        // list. Other dependants are untouched.
        for (Dependant& each : zombie_.dipendenze)
            if (each.node == uovo_->node()) each.segui.reset();
    }

    static void crack() {
        // When one egg cracks while the first sound is still playing, the second sound is used, so
        // that two eggs can be heard together.
        SoundEffect& first = soundMng::effetto("uovo1");
        (first.isPlaying() ? soundMng::effetto("uovo2") : first).play(0.5);
    }

    Zombie& zombie_;
    int eggType_;
    Entity* uovo_ = nullptr;
};

}  // namespace

// Distance over speed gives seconds, and 50 runs a second gives the count: 350 units / 700 * 50 =
// 25 runs. The lower bound of 1 matters for a leap of no length, which still needs one run in
// order to land.
int jumpRuns(double distance) {
    return std::clamp(static_cast<int>(std::lround(distance / kJumpSpeed * kJumpRunsPerSecond)), 1,
                      kMostJumpRuns);
}

namespace {

/// Leaps at the hero along a straight line, as fast as a thrown stone.
Task jump(Zombie& spider) {
    spider.isAttivo = false;
    spider.cicloAttacco = true;
    // Hands both flags back 2.5 seconds after the leap begins; a landing before that hands them
    // back sooner.
    util::makeTimer(kJumpRecovery, [&spider] {
        spider.isAttivo = true;
        spider.cicloAttacco = false;
    });
    co_await Until([&spider](Action done) { spider.play("preparaAttacco", std::move(done)); });
    if (spider.morto) co_return;
    spider.play("salta");
    // The aim is taken after the preparing animation and never corrected, so the hero can step
    // aside. For a way of (300, 400) the length is 500, the velocity (420, 560) and the flight 36
    // runs. A way of zero length is caught because it cannot be divided by.
    const Vec2 way = hero().worldPosition() - spider.position();
    const Vec2 velocity = way == Vec2{} ? Vec2{} : way * (kJumpSpeed / way.length());
    const int runs = jumpRuns(way.length());
    co_await util::makeTimer(kJumpTakeOff);
    // Zombie::isAwakeToThink stops the body on a thought unless inVolo is set, so without this the
    // leap would be cut short in the air.
    spider.inVolo = true;
    util::makeTimer(
        1ms,
        [&spider, velocity, runs](TimerEvent tick) {
            if (!spider.morto) spider.body().setLinearVelocity(velocity);
            if (tick.count < runs) return;
            // Cleared before the check for death, so that a spider killed in flight does not stay
            // marked as flying.
            spider.inVolo = false;
            if (spider.morto) return;
            spider.body().setLinearVelocity({});
            spider.play("saltaOff");
            spider.cicloAttacco = false;
            spider.isAttivo = true;
        },
        runs);
}

bool isWithinJump(double gap, double nearest, double farthest) {
    return std::abs(gap) >= nearest && std::abs(gap) <= farthest;
}

void considerAttack(Zombie& spider, TimerEvent tick) {
    if (spider.morto) return tick.source.cancel();
    if (util::isPausedOrCongelato()) return;
    if (!spider.isAttivo || spider.cicloAttacco || !spider.isOggettoVicino) return;
    // A poisoned hero is always leapt at, since attackDist refuses to spit at him. Otherwise leap
    // and spit are drawn with even chances.
    if (oneIn(2) || hero().infetto) {
        if (spider.isKnockedDown || spider.colpendo) return;
        const Vec2 gap = hero().worldPosition() - spider.position();
        // One axis in range is enough: a gap of (300, 20) passes on x, while (50, 60) is too near
        // on both and gives no leap.
        if (!isWithinJump(gap.x, kJumpNearest.x, kJumpFarthest.x) &&
            !isWithinJump(gap.y, kJumpNearest.y, kJumpFarthest.y))
            return;
        if (!isAccessibile(spider, hero(), Rays::one, &spider)) return;
        jump(spider);
    } else if (spider.caricaInfettante) {
        attackDist(spider);
        spider.play("saltaAtterra", [&spider] { spider.idle(); });
    }
}

}  // namespace

Zombie& creaZombie_ragnino(Group* grp) {
    Zombie& zombie = creaZombie(grp, "zombie_ragnino");
    makeSpider(zombie);
    zombie.isPiccolo = true;
    zombie.vita = 1;
    zombie.extraSpeed = 3;
    zombie.areaAttenzione = {80, 80};
    zombie.suonoAttacco = "attaccoRagnino";
    auto spiderling = std::make_shared<Spiderling>(zombie);
    spiderling->start();
    // The two callbacks keep the spiderling alive after this function returns. Zombie::step drops
    // onAttivazione once it has run, and onColpito then still holds it.
    zombie.onColpito = [spiderling] { spiderling->hitInEgg(); };
    zombie.onAttivazione = [spiderling] { spiderling->hatch(); };
    return zombie;
}

Zombie& creaZombie_ragno(Group* grp) {
    Zombie& spider = creaZombie(grp, "zombie_ragno");
    makeSpider(spider);
    // Spit::meet reads this flag to poison the hero instead of wounding him.
    spider.isRagno = true;
    spider.vita = 5;
    spider.extraSpeed = 4;
    spider.areaAttenzione = {200, 100};
    spider.suonoAttacco = "attaccoRagno";
    spider.piedi = BodyBox{.y = -10, .halfWidth = 80, .halfHeight = 5};
    creaCono(spider);
    // makeSpider has already given both names a meaning, so this has to come after it.
    for (const char* name : {"attack", "attack2"}) spider.aliasAnimation(name, "mangia");
    spider.play("dormi");

    // Spitting needs a charge, which first comes at least 2.1 seconds after the spider wakes.
    // Later charges are restored by Spit::meet.
    spider.onAttivazione = [&spider] {
        util::makeTimer(2000ms + 100ms * randomInt(1, 5), [&spider] { spider.caricaInfettante = true; });
    };
    // The period is drawn once for each spider, at least 3.25 seconds, so that several spiders do
    // not attack in step. considerAttack cancels the timer itself when the spider is dead.
    util::makeTimer(
        3000ms + 250ms * randomInt(1, 5), [&spider](TimerEvent tick) { considerAttack(spider, tick); },
        kForever);
    return spider;
}

}  // namespace mirefall::personaggi
