// Furniture that watches the hero and shoots at him: the police marksman and the security camera.
#include <cmath>

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/furniture/behaviours.h"
#include "objects/ostacoli.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/time/transition.h"
#include "ui/buttons/dragger.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::furniture {
namespace {

constexpr Color kRed{1, 0, 0}, kScanning{0, 0.9, 1};

/// The floored remainder, which stays positive for a negative `a`.
double floorMod(double a, double b) {
    // With a = -90 and b = 360 the floor is -1 and the result 270, where std::fmod would give -90.
    return a - b * std::floor(a / b);
}

/// A truce after a hit, for every marksman of the level.
struct Cops {
    bool copsInPausa = false;
};

// Each call of aggiorna() turns the sight a little towards its aim, and a shot may go off once the
// turning has almost stopped. Out of range, idle() hands the rotation to an endless transition
// instead, and isIdling_ tells which of the two owns it.
class PoliceShooter {
public:
    explicit PoliceShooter(Ostacolo& shooter) : shooter_(shooter) {
        Level& scene = level();
        shooter.play("mira");
        // Fills sight_ and laser_, which aggiorna() uses without testing them, so it has to come
        // before the hook is set.
        buildSight();
        shooter.aggiornabile = true;
        shooter.areaApribile = kReach;
        // The nearness flag is dropped, since aggiorna() measures the distance itself.
        shooter.aggiorna = [this](bool) { aggiorna(); };
        esplosione_ = createEffect(scene.mainFrame, "esplosione",
                                   {{"startParticleSize", 3}, {"finishParticleSize", 3}, {"speed", 100}});
        esplosione_->stopEffect();
    }

private:
    static constexpr Vec2 kReach{500, 300};
    static constexpr double kSightRaise = 30, kShoulder = 5, kLaserStart = 40, kLaserShort = 30;
    static constexpr double kMaxTurn = 20, kSettled = 0.001, kRecoil = 10;
    static constexpr Millis kEchoAfter = 500ms, kTruce = 3000ms;

    void buildSight() {
        Level& scene = level();
        const Vec2 foot = shooter_.def.position();
        const Ref<Group> sight = newGroup(scene.mainFrame, foot.x, foot.y - kSightRaise);
        sight->isVisible = false;
        const Ref<Picture> arm = createNewImage("lib/img/scenes/arredi/braccioPoliziotto.png", 0, 0, sight);
        arm->setAnchor(0, 0.5);
        arm->setPosition(0, 0);
        laser_ = newRect(sight, kLaserStart, -3, 2000, 4);
        // Anchored at its left end, the beam grows away from the arm when its width changes. Arm
        // and laser share the group, so one rotation turns both.
        laser_->setAnchor(0, 0.5);
        laser_->setPosition(kLaserStart, -3);
        assets().imagePaint(laser_, util::getImagePath("scenes/pavimenti/laser"));
        laser_->setFillColor({1, 0, 0, 0.5});

        // An entity with the sight's group for its node, so it moves along with the sight. It
        // blocks nothing, yet it joins attraenti, the same list that bait rats enter.
        Entity& mirino = scene.make<Entity>(sight.get());
        mirino.idx = -1;
        mirino.id = "mirino";
        mirino.isBloccante = false;
        mirino.setIsSensor = mirino.noOmbra = true;
        mirino.shiftaY = 350;
        scene.oggetti.push_back(&mirino);
        scene.attraenti.push_back(&mirino);
        sight_ = sight;
    }

    void aggiorna() {
        const Hero& ch = hero();
        const Vec2 heroAt = ch.worldPosition();
        if (std::abs(heroAt.x - shooter_.x()) > kReach.x) return idle();
        // The sway has to be cancelled before steering, or it would go on writing the rotation
        // that is set below.
        if (std::exchange(isIdling_, false)) transitions::cancel(sight_);
        const int facing = shooter_.node()->xScale < 0 ? -1 : 1;
        // A sight that aims left is turned by about 180 degrees, which would leave the arm upside
        // down; the negative yScale flips it upright.
        sight_->yScale = shooter_.node()->xScale;
        sight_->setPosition(shooter_.x() - kShoulder * facing, shooter_.y() - kSightRaise);
        sight_->isVisible = true;

        // The signs must agree: a hero 100 to the left of a shooter with facing -1 gives +100. A
        // hero at exactly the same x gives 0 and counts as not faced.
        const bool facesHero = (heroAt.x - shooter_.x()) * facing > 0;
        if (!facesHero) {
            sight_->rotation = facing > 0 ? 0 : 180;
            laser_->setWidth(0);
            return;
        }
        const auto [aim, isHero] = aimPoint();
        const Vec2 from = sight_->position();
        const double goal = calculateAngle(from.x, from.y, aim.x, aim.y);
        // Takes the shorter way round, from -180 up to just under 180. For a goal of 170 and a
        // rotation of -170, 520 wraps to 160 and the turn is -20, not 340.
        const double diff = floorMod(goal - sight_->rotation + 180, 360) - 180;
        // Averaging the last turn with the angle still to go gives the arm inertia. From rest with
        // 40 degrees to go it turns 20, 20 and then 10 beyond the goal, and the swing dies down
        // from there.
        speed_ = std::clamp((speed_ + diff) * 0.5, -kMaxTurn, kMaxTurn);
        sight_->rotation += speed_;
        // The beam stretches or shrinks with the turning speed: at a distance of 200 it is 170
        // long at rest and 220 at a speed of 10. The lower bound keeps the width from going
        // negative at close range.
        laser_->setWidth(std::max(0.0, (aim - from).length() - kLaserShort + speed_ * 5));
        if (std::abs(speed_) < kSettled && oneIn(2)) fire(aim, isHero);
    }

    /// Where the line to the hero first meets something that stops it, or the hero.
    std::pair<Vec2, bool> aimPoint() const {
        Hero& ch = hero();
        const Reach reach = isAccessibile(shooter_, ch.worldPosition(), Rays::one);
        // A clear line, a stop that names no object and a stop at the hero himself all count as
        // aiming at the hero.
        if (reach || !reach.object || reach.object == &ch) return {ch.worldPosition(), true};
        const Node* blocker = reach.object->node();
        // isAccessibile() supplies the object, and this second ray, limited to that object's node,
        // supplies the point of impact. If the ray misses, the object's own position stands in.
        const RayHit hit = physics::firstHit(shooter_.position(), ch.worldPosition(),
                                             [blocker](Node& node) { return &node == blocker; });
        return {hit.object ? hit.position : reach.object->position(), false};
    }

    void fire(Vec2 aim, bool isHero) {
        playVariantAt("pistolaPoliz", 3, 1, shooter_);
        // The kick sets the arm moving again, so the next shot has to wait until it has settled
        // once more.
        speed_ = kRecoil;
        bool& truce = level().state<Cops>().copsInPausa;
        // During a truce a shot at the hero falls through to the explosion below and does no harm.
        if (isHero && !truce) {
            hero().colpito(nullptr);
            util::makeTimer(kEchoAfter, [] { playVariantAt("pistolaPolizColpito", 3, 1, hero()); });
            truce = true;
            // The level's state is looked up again when the timer fires, not held by reference for
            // three seconds.
            util::makeTimer(kTruce, [] { level().state<Cops>().copsInPausa = false; });
            return;
        }
        esplosione_->setPosition(aim - Vec2{0, 30});
        esplosione_->playEffect();
        util::makeTimer(kEchoAfter, [this] { playVariantAt("sparoRimbalza", 3, 1, shooter_); });
    }

    /// Sways the sight about where it points, for ever, until the hero comes back.
    void idle() {
        // Runs on each update while the hero is out of range; without the flag every call would
        // add another endless transition.
        if (std::exchange(isIdling_, true)) return;
        const double sway = 5.0 * randomInt(1, 3) * randomSign();
        transition(sight_, {.rotation = sight_->rotation + sway,
                            .time = Millis(1000 * randomInt(3, 5)),
                            .easing = Easing::continuousLoop,
                            .iterations = kForever});
    }

    Ostacolo& shooter_;
    Ref<Group> sight_;
    Ref<Shape> laser_;
    Ref<Effect> esplosione_;
    double speed_ = 1000000;  // Clamped at the first aim.
    bool isIdling_ = false;
};

// A repeating timer drives tick(), which sweeps an unseen spot with a light following it. Once the
// hero is near that spot, the camera raises the alarm, pins the spot to him and fires at
// intervals; when it loses him, reset() starts the sweep afresh. riposizionando_ and isRotto each
// silence tick().
class SecurityCamera {
public:
    explicit SecurityCamera(Ostacolo& camera) : camera_(camera) {
        Level& scene = level();
        const Record& entry = camera.def;
        scene.perShop.camera = true;
        camera.isBloccante = false;
        entry.set("espositore", false);
        entry.set("isApribile", false);
        entry.set("illumina3",
                  Record{{"img", "oggetti/pixelTondo"}, {"color", Color{0, 0.5, 0.6, 0.5}}, {"scale", 0.25}});
        entry.set("shiftLuce", -55);
        // A value such as true passes as a flag but is no number. It is erased so that the default
        // of 1 takes its place, because xScale_ multiplies the offsets of the pose and the spot.
        if (entry.flag("xScale") && !entry.isNumber("xScale")) {
            print(entry.source(), ": a camera's \"xScale\" is 1 or -1; it faces right");
            entry.erase("xScale");
        }
        entry.setDefault("xScale", 1);
        xScale_ = entry.number("xScale");
        allertato_ = entry.flag("allertato");
        entry.set("w", 20);
        entry.set("h", 20);
        entry.set("piediX", 15 * xScale_);
        camera.play("p1");
        camera.defineAction("allertaOff", [this] { allertato_ = false; });
        camera.defineAction("rompi", [this] { rompi(); });

        const Ref<Picture> spot =
            createNewImage(kSoftDot, entry.position().x, entry.position().y, scene.gruppoOmbre);
        // Never drawn itself: it is the moving point that the light follows and the transitions
        // act on.
        spot->isVisible = false;
        fascio_ = &lights::lightCarrier(spot);
        fascio_->shiftLuce = {0, 60};
        // The light is created later than the camera, which is why its users test spotLight_
        // first.
        util::makeTimer(100ms, [this] {
            spotLight_ =
                lights::creaLuce({.color = kScanning, .xScale = 2, .yScale = 1.8, .follower = fascio_});
            reset();
        });
        tmrCamera2_ = util::makeTimer(
            100ms, [this] { tick(); }, kForever);
    }

private:
    static constexpr int kPoses = 10, kMiddlePose = 6, kRestSteps = 20, kFiresEvery = 20;
    static constexpr double kPoseStep = 30, kSpotBelow = 50, kShotRise = 110;
    static constexpr Vec2 kSees{300, 200}, kSpotsWithin{50, 50}, kDodge{20, 20};

    Node* spot() const { return fascio_->node(); }
    Vec2 foot() const { return camera_.position(); }

    void reset() {
        if (spotLight_) spotLight_->setFillColor(kScanning);
        pos_ = 5;
        camera_.play("p5");
        pause_ = 0;
        dir_ = 1;
        // Keeps tick() from sweeping or looking for the hero until the spot is back below the
        // camera.
        riposizionando_ = true;
        transitions::cancel(spot());
        transition(spot(), {.x = foot().x, .y = foot().y + kSpotBelow, .time = 100ms},
                   [this] { riposizionando_ = false; });
    }

    void sweep() {
        // Counted in sweeps, and tick() sweeps on every third run of 100 ms, so a rest of 20 lasts
        // about six seconds.
        if (pause_ > 0) return void(--pause_);
        pos_ += dir_;
        // pos_ is left one step outside the range, at 11 or 0, where no pose is played. After the
        // rest the reversed direction brings it back to 10 or 1.
        if (pos_ > kPoses) {
            dir_ = -1;
            pause_ = kRestSteps;
        } else if (pos_ < 1) {
            dir_ = 1;
            pause_ = kRestSteps;
        } else {
            camera_.play(concat("p", pos_));
            // Pose 6 puts the spot straight below: for an xScale of 1, pose 1 lies 150 to the left
            // and pose 10 lies 120 to the right. Only x moves, so the height set by reset() stays.
            transition(spot(), {.x = foot().x + (pos_ - kMiddlePose) * kPoseStep * xScale_, .time = 500ms});
        }
    }

    bool seesHero() const {
        const Vec2 at = hero().worldPosition();
        // The hero must be in the camera's range, close to the spot and in a clear line. The ray
        // comes last, so it is cast only when both distance tests pass.
        return isWithin(at, foot(), kSees.x, kSees.y) &&
               isWithin(spot()->position(), at, kSpotsWithin.x, kSpotsWithin.y) &&
               isAccessibile(camera_, at, Rays::one);
    }

    void tick() {
        // While allertato_ is set the camera does nothing; the "allertaOff" action is what wakes
        // it.
        if (!camera_.isOggettoVicino || allertato_ || riposizionando_ || camera_.isRotto) return;
        if (++runs_ % 3 == 0) sweep();
        if (!seesHero()) {
            if (std::exchange(suonato_, false)) {
                reset();
                ticks_ = 0;
            }
            return;
        }
        // sweep() may have started a slide just above, which would pull the spot away from the
        // hero.
        transitions::cancel(spot());
        // suonato_ stays set as long as he is seen, so the alarm sounds once per sighting.
        if (!std::exchange(suonato_, true)) raiseAlarm();
        const Vec2 at = hero().worldPosition();
        const int turn = std::clamp(static_cast<int>(std::floor((at.x - foot().x) * 0.03 * xScale_)), -5, 5);
        // A hero 110 to the right gives a turn of 3 and pose 9. At 200 the turn is held at 5,
        // which would make pose 11, so a second clamp is needed.
        camera_.play(concat("pa", std::clamp(turn + kMiddlePose, 1, kPoses)));
        spot()->setPosition(at);
        // Goes off on the 21st sighting in a row, roughly every 2.1 seconds.
        if (++ticks_ > kFiresEvery) {
            ticks_ = 0;
            fire();
        }
    }

    void raiseAlarm() {
        if (spotLight_) spotLight_->setFillColor(kRed);
        soundMng::effetto("cameraAllerta").play(0.5);
        if (level().generaZombie) level().generaZombie(camera_.def);
    }

    /// A slow red shot, which misses a hero who keeps moving.
    void fire() {
        soundMng::effetto("laserSparoCamera").play(0.2);
        // The target is fixed when the shot starts and is not updated. The hit test comes about
        // 500 ms later, after the dot has grown and flown, so a hero more than 20 away on either
        // axis by then is missed.
        const Vec2 target = hero().worldPosition();
        const Ref<Picture> dot =
            createNewImage(kSoftDot, foot().x, foot().y - kShotRise, camera_.node()->parent());
        dot->setFillColor(kRed);
        dot->setScale(0.01);
        const Ref<Light> glow =
            lights::creaLuce({.color = kRed, .scale = 1.5, .follower = &lights::lightCarrier(dot)});
        // The nested steps capture the dot and its light by value and not the camera, so a shot
        // under way does not depend on this object.
        transition(dot, {.scale = 0.2, .time = 250ms}, [dot, glow, target] {
            transition(dot, {.x = target.x, .y = target.y - 10, .time = 250ms}, [dot, glow, target] {
                transition(dot, {.scale = 2, .alpha = 0, .time = 100ms}, [dot, glow] {
                    if (glow) glow->rimuovi();
                    dot->remove();
                });
                if (isWithin(hero().worldPosition(), target, kDodge.x, kDodge.y)) hero().colpito(nullptr);
            });
        });
    }

    void rompi() {
        camera_.play("rotto");
        // The timer keeps running, but tick() returns at this flag.
        camera_.isRotto = true;
        camera_.rimuoviLuce();
        if (spotLight_) spotLight_->rimuovi();
        triplettaSuoni("crashVetro", 3, 1);
        soundMng::effetto("scarica").play(1);
    }

    Ostacolo& camera_;
    Entity* fascio_ = nullptr;
    Ref<Light> spotLight_;
    Timer tmrCamera2_;
    double xScale_ = 1;
    int pos_ = 1, dir_ = 1, pause_ = 0, runs_ = 0, ticks_ = 0;
    bool allertato_ = false, suonato_ = false, riposizionando_ = false;
};

}  // namespace

void makePoliceShooter(Ostacolo& shooter) {
    shooter.attach<PoliceShooter>();
}

void makeSecurityCamera(Ostacolo& camera) {
    camera.attach<SecurityCamera>();
}

}  // namespace mirefall::furniture
