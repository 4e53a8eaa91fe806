// A tripwire of light: it stops nothing, but goes out when touched and runs its commands.
#include "base/assets/bundleReader.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "objects/kinds.h"
#include "world/light.h"

namespace mirefall {
namespace {

constexpr Color kDefaultColor{1, 0.25, 0.1};
constexpr double kBeamHeight = 21, kBeamPictureWidth = 14, kEndMargin = 20;

// Works once for a lit beam: when it is already hidden this returns at once, so a second call
// neither plays the sound nor removes the body again.
void putOut(Ostacolo& laser, Shape& beam) {
    if (!std::exchange(beam.isVisible, false)) return;
    laser.luceOff();
    if (laser.luce) laser.luce->visibilita = false;
    // Contact callbacks lead here, so the body is removed a moment later and not while the physics
    // step still uses it.
    util::makeTimer(1ms, [&laser] { laser.rimuoviBody(); });
    soundMng::effetto("fascioColpito").play();
}

}  // namespace

void kinds::laser(Ostacolo& laser) {
    const Record& entry = laser.def;
    const double length = entry.number("l");
    const Color color = entry.color().value_or(kDefaultColor);

    Group* group = laser.standUpGroup();
    const Ref<Shape> beam = newRect(group, 0, 0, length, kBeamHeight);
    assets().imagePaint(beam, "lib/img/scenes/pavimenti/laser.png");
    for (const int side : {-1, 1})
        createNewImage("lib/img/scenes/pavimenti/pannello2.png", side * length / 2, 0, group)->xScale = -side;
    setFillColor(group, color);
    // The light's picture is stretched to the beam's length: a beam of 280 gives an x scale of 280
    // / 14, or 20.
    entry.set("illumina3", Record{{"img", "scenes/pavimenti/laser"},
                                  {"color", color},
                                  {"xScale", length / kBeamPictureWidth},
                                  {"yScale", 1}});

    laser.isLaser = laser.noOmbra = true;
    // Stops 20 short of each end: a length of 280 gives a half width of 120. `l` must exceed 40
    // for that to be positive.
    laser.piedi = BodyBox{.y = -10, .halfWidth = length / 2 - kEndMargin, .halfHeight = 1};
    laser.spegni = [&laser, beam] { putOut(laser, *beam); };
    // Disabling each contact before it is resolved lets bodies pass through, while `onContact`
    // still hears of the touch.
    laser.node()->onPreCollision.add([](const PreCollisionEvent& contact) { contact.disable(); });
    laser.onContact([&laser, beam, rivelaZ = entry.flag("rivelaZ")](Entity& other, ContactPhase phase) {
        const bool trips = other.isPersonaggioPrincipale || other.isArma || (rivelaZ && other.isZombie);
        if (phase != ContactPhase::began || !trips || !beam->isVisible) return;
        // Goes out first, so that the commands run with the beam already hidden and further
        // touches are ignored.
        laser.spegni();
        laser.runEntryCommands();
    });
}

}  // namespace mirefall
