// A guard with a flashlight who watches a spot, catches the hero in his beam and lures zombies to himself.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/features/features.h"
#include "platform/core/random.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::features {
namespace {

constexpr double kBeamAhead = 100, kFriendlyLightScale = 4;
constexpr Vec2 kWatchReach{400, 200}, kCaughtWithin{120, 150};
constexpr Millis kSetUp = 100ms, kCycle = 5s, kStandsAgain = 251ms, kBeamSlide = 250ms;

// He works until he dies or catches the hero. `watch` starts the turning, `lookOut` tests the beam
// against the hero, and `bitten` leads to `die`. Once `isDone` holds, the turning and the lookout
// both stop for good.
class Guard {
public:
    explicit Guard(Ostacolo& guard) : guard_(guard), isFriendly_(guard.def.flag("amico")) {
        const Ref<Picture> point = createNewImage(util::getImagePath("oggetti/pixelTondo"), guard.x(),
                                                  guard.y(), level().gruppoPavimento);
        point->setScale(2);
        point->isVisible = false;
        beam_ = &level().make<Entity>(point.get());
        beam_->shiftLuce = {0, 60};
        beam_->isOggettoVicino = true;
        // The light comes 100 ms after the guard, and `torch_` is empty until then, which is why
        // `die` tests it.
        util::makeTimer(kSetUp, [this] { light(); });

        guard.defineAction("vigile", [this] { watch(); });
        guard.colpito = [this](Entity* zombie) { bitten(zombie); };
        guard.attrae = true;
        level().attraenti.push_back(&guard);
        // A friendly guard is finished here. He attracts zombies and can be bitten like the
        // others, but with no `aggiorna` handler he never looks for the hero.
        if (isFriendly_) return;
        guard.aggiornabile = true;
        // With an `azione` flag in the entry, the reach that is already set is left alone.
        if (!guard.def.flag("azione")) guard.areaApribile = kWatchReach;
        guard.aggiorna = [this](bool isNear) { lookOut(isNear); };
    }

private:
    // The x-scale gives the side: a guard at x 300 with scale 1 has his beam at 200, with scale -1
    // at 400.
    double ahead() const { return guard_.x() - kBeamAhead * guard_.node()->xScale; }
    /// He looks the way opposite to his x-scale.
    bool faces(const Entity& other) const { return (other.x() - guard_.x()) * -guard_.node()->xScale > 0; }
    bool isDone() const { return isDying_ || hasCaught_; }

    void light() {
        beam_->setPosition({isFriendly_ ? guard_.x() : ahead(), guard_.y()});
        const double scale = isFriendly_ ? 3 * kFriendlyLightScale : 3;
        torch_ = lights::creaLuce({.color = {1, 0, 0}, .scale = scale, .follower = beam_});
    }

    // Until this action has run, `lookOut` catches nobody. The random wait, 250 ms to 2.5 s in
    // quarter seconds, keeps guards who start together from turning in step. After it, `cycle`
    // runs once directly and then every five seconds.
    void watch() {
        isWatching_ = true;
        guard_.play("stay");
        constexpr int kMostQuarters = 10;
        util::makeTimer(Millis(250 * randomInt(1, kMostQuarters)), [this] {
            cycle();
            cycles_ = util::makeTimer(
                kCycle, [this] { cycle(); }, kForever);
        });
    }

    void cycle() {
        // The repeating timer is cancelled from inside its own call, on the first turn after he
        // has caught the hero or been bitten.
        if (isDone()) return cycles_.cancel();
        const double target = ahead();
        guard_.play("stay");
        guard_.invoke("girati");
        // The state is tested again because he may have been bitten or made his catch while he
        // turned. Playing "stay" then would cut into what he is doing now.
        util::makeTimer(kStandsAgain, [this] {
            if (!isDone()) guard_.play("stay");
        });
        beam_->setPosition({beam_->x(), guard_.y()});
        transition(beam_->node(), {.x = target, .time = kBeamSlide});
    }

    // Being near the spot is not enough, since it also reaches behind him. With the guard at 300
    // looking left and the spot at 200, a hero at 310 is only 110 from it but behind his back, and
    // goes unseen. At 90 he is just as far from it and is caught.
    void lookOut(bool isNear) {
        if (isDone() || !isNear || !isWatching_ || !faces(hero())) return;
        if (!isWithin(hero().position(), beam_->position(), kCaughtWithin.x, kCaughtWithin.y)) return;
        hasCaught_ = true;
        soundMng::effetto("cameraAllerta").play(0.5);
        Entity* alarm = level().getOggetto("sgamato");
        // The alarm object is picked once, however many guards raise it, because `picked` is set
        // in the same step that tests it. Where the level has no such object, the sound and the
        // end of his watch remain.
        if (alarm && !std::exchange(alarm->picked, true)) alarm->picka();
    }

    // The first bite decides and later ones are ignored. He leaves the list of attractions at
    // once, and the beam is drawn in to where he stands. If the zombie came from behind, he turns
    // to it first and dies 251 ms later; a null zombie skips the turn.
    void bitten(Entity* zombie) {
        if (std::exchange(isDying_, true)) return;
        guard_.pauseBody();
        util::removeFromTable(level().attraenti, &guard_);
        beam_->setPosition(guard_.position());
        if (!zombie || faces(*zombie)) return die();
        guard_.play("stay");
        guard_.invoke("girati");
        util::makeTimer(kStandsAgain, [this] { die(); });
    }

    /// Plays the animation, when his sheet has it, and goes on at its end.
    void playThen(std::string_view animation, Action next) {
        // Going straight on when the animation is missing keeps the chain in `die` from stalling.
        // Otherwise a guard without a "die" animation would keep his light and never count as
        // dead.
        if (guard_.hasAnimation(animation))
            guard_.play(animation, std::move(next));
        else
            next();
    }

    // The steps are nested, each starting when the animation before it ends: attack, then the
    // fall, then the light goes out. `morto` is set only at the very end, and `isDying_` stands
    // for it until then.
    void die() {
        soundMng::effetto("attaccoMaulke").play(1, 2);
        playThen("attack", [this] {
            soundMng::effetto("sbudellato1").play();
            playThen("die", [this] {
                if (torch_) torch_->rimuovi();
                beam_->node()->isVisible = false;
                guard_.morto = guard_.isRotto = true;
                guard_.attrae = false;
            });
        });
    }

    Ostacolo& guard_;
    const bool isFriendly_;
    Entity* beam_ = nullptr;  ///< The spot on the floor that his light falls on.
    Ref<Light> torch_;
    Timer cycles_;
    bool isWatching_ = false, isDying_ = false, hasCaught_ = false;
};

}  // namespace

void makeGuard(Ostacolo& object) {
    if (object.def.flag("isBandito")) object.attach<Guard>();
}

}  // namespace mirefall::features
