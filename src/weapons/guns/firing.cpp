// How each gun fires. Those that burn are in fireGuns.cpp.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "weapons/guns/shot.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::armeria {
namespace {

// Ten rounds at 100 ms apart spread a burst over about one second.
constexpr int kBurstShots = 10;
constexpr Millis kBurstInterval = 100ms;
constexpr double kBurstSweep = 50;  // How far a burst strays to find another zombie.

// A round costs its cartridge and makes its noise at once, while the damage waits for the bullet
// to arrive.
void fireRound(const Shot& shot, Color tint, double volume) {
    shot.gun.discharge();
    shot.bullet(tint);
    ejectCasing();
    soundMng::effetto("bossolo").play();
    shot.playReport(volume);
}

void firePistol(const Shot& shot) {
    fireRound(shot, kWhite, 0.5);
}

void fireMagnum(const Shot& shot) {
    fireRound(shot, {1, 0.85, 0.85}, 0.5);
}

void fireShotgun(const Shot& shot) {
    shot.gun.discharge();
    ejectCasing({1, 0, 0}, {2, 1.5});
    const Ref<Shape> pellets = shot.bullet(kWhite, "lib/img/oggetti/proiettileFucile.png");
    pellets->setScale(0.15);
    // The flight begun in bullet() is still running. This second tween drives the scale alone, so
    // the pellets spread from 0.15 to 2.5 on their way.
    transition(pellets, {.scale = 2.5});
    ondaDurto(hero());
    soundMng::effetto("bossolo").play();
    shot.playReport();
}

// An entity without a vita counts as having 0, and so as not live.
bool isLiveZombie(const Entity& entity) {
    return entity.isZombie && entity.exists() && entity.vita.value_or(0) > 0;
}

/// Moves the shot on to a neighbour when its own target is spent; false when there is none.
bool keepOnTarget(Shot& shot) {
    const Entity* aimedAt = shot.target.entity;
    // Besides live zombies, a thing that is colpibile holds the burst too, provided it has a
    // colpisci to call.
    if (aimedAt && (isLiveZombie(*aimedAt) || (aimedAt->colpibile && aimedAt->colpisci))) return true;
    // Takes the first match in list order, not the nearest. The distance is measured from the
    // latest target, so a burst can wander: with zombies at x 100, 140 and 180 in one row, it
    // passes from the first to the second and then to the third, which is 80 from where it began.
    for (Enemy* zombie : level().zombies) {
        if (!isLiveZombie(*zombie)) continue;
        if (!isWithin(zombie->position(), shot.target.position(), kBurstSweep, kBurstSweep)) continue;
        shot.target = *zombie;
        return true;
    }
    return false;
}

void fireBurst(const Shot& trigger) {
    // The rounds share one Shot through the pointer, so a change of target made in one tick holds
    // for the next. The caller's Shot stays as it was.
    const auto fireNext = [shot = std::make_shared<Shot>(trigger)](TimerEvent run) {
        // The first round goes off whatever it is aimed at, even bare ground. A later tick with
        // nobody to hit spends no cartridge, but the timer runs on and the next tick looks again.
        if (run.count == 1 || keepOnTarget(*shot)) fireRound(*shot, {0.5, 0.5, 1}, 1);
    };
    util::makeTimer(kBurstInterval, fireNext, kBurstShots);
}

void mashPotato(const Shot& shot) {
    // The blow comes before the check for morto, so a zombie killed by it leaves no mash.
    shot.hit();
    const Entity* victim = shot.target.entity;
    if (!victim || !victim->exists() || victim->morto) return;
    const auto mash = createEffect(level().mainFrame, "sassiRotti2",
                                   {{"startColorRed", 0.1},
                                    {"startColorGreen", 0.09},
                                    {"startColorBlue", 0.05},
                                    {"sourcePositionVariancex", 1},
                                    {"sourcePositionVariancey", 1},
                                    {"radialAcceleration", 1000},
                                    {"maxParticles", 10},
                                    {"duration", 0.1},
                                    {"particleLifespan", 0.1}});
    mash->setPosition(shot.aimPoint(25));
    util::makeTimer(1s, [mash] { mash->remove(); });
}

void firePotato(const Shot& shot) {
    shot.gun.discharge();
    shot.playReport(1);
    const auto potato = createNewImage("lib/img/oggetti/sassi.png", 0, 0, level().mainFrame);
    potato->setFillColor({0.8, 0.7, 0});
    const Vec2 to = shot.aimPoint(30);
    // launch() first points the potato at its target, and the tween then turns it to 3600 degrees,
    // about ten full turns. No time is given because launch() fills it in. The shot is captured by
    // copy, since it must last until the potato lands.
    shot.launch(potato, {.x = to.x, .y = to.y, .scale = 2, .rotation = 3600}, [shot] { mashPotato(shot); });
}

void blowCrater(Vec2 place) {
    const auto blast = createEffect(level().mainFrame, "esplosione");
    blast->setPosition(place);
    const auto crater =
        createNewImage("lib/img/scenes/pavimenti/buco2.png", place.x, place.y, level().gruppoOmbre);
    // The crater stays for 5 s and fades for 2, so it and the blast effect are both removed after
    // about 7 s.
    transition(crater, {.alpha = 0.1, .time = 2s, .delay = 5s}, [crater, blast] {
        crater->remove();
        blast->remove();
    });
}

void fireGrenade(const Shot& shot) {
    soundMng::effetto("bossoloLanciagranate").play();
    // The centre of the blast is the zombie aimed at, or else a new burning point on the ground.
    // It is picked once, so that the crater, the shock wave and the delayed putting out all
    // concern the same entity.
    Entity& groundZero = shot.zombie() ? *shot.zombie() : makeBurningPoint(shot.target.position(), 3, 20);
    shot.bullet({0, 0.5, 0.5})->setScale(2);
    blowCrater(groundZero.position());
    putOutLater(groundZero);

    shot.gun.discharge();
    shot.hitWithSound();
    ondaDurto(groundZero, {.uccidi = true, .color = {1, 0.25, 0}});
    shot.playReport(1);
    ejectCasing({0.5, 0.8, 0.5}, {1.5, 2});
}

struct Mechanism {
    std::string_view tipoArma;
    void (*fire)(const Shot&);
};

// The names must match the tipoArma of the gun specs exactly, since fire() finds the function by
// comparing them.
constexpr Mechanism kMechanisms[] = {
    {"pistola", firePistol},
    {"sparapatate", firePotato},
    {"magnum", fireMagnum},
    {"fucile", fireShotgun},
    {"mitra", fireBurst},
    {"lanciagranate", fireGrenade},
    {"lanciafiamme", fireFlamethrower},
    {"laser", fireLaser},
    {"protonico", fireProtonGun},
};
// This compares the number of rows, not their names: a misspelt name still compiles, and its gun
// then does nothing when fired.
static_assert(std::size(kMechanisms) == settaggioArmi.size());

}  // namespace

void fire(const Shot& shot) {
    for (const Mechanism& mechanism : kMechanisms)
        if (mechanism.tipoArma == shot.gun.spec.tipoArma) mechanism.fire(shot);
}

}  // namespace mirefall::armeria
