// Things that the hero pushes around. While he does, his own body grows to stand in for theirs.
#include "base/util/timers.h"
#include "objects/features/features.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::features {
namespace {

constexpr Vec2 kReach{20, 30};
constexpr double kHeldOffset = 12, kPusherHalfDepth = 22, kPusherDensity = 2;

/// His new body has lost the old one's joints. `creaBodyCh` ties them again when he lets go.
void tiePets() {
    for (Pet* pet : {hero().capra, hero().gattino})
        if (pet) pet->creaJoint();
}

// The hero gets one wide body that covers himself and the object, and the object's own becomes a
// sensor. Two solid bodies in one place would push each other apart.
void startPushing(Ostacolo& object) {
    Level& scene = level();
    Hero& ch = hero();
    ch.spingendo = &object;
    scene.illumina.reset();
    scene.azioneImportante = object.azioneOutput;
    scene.azioneImportanteOgg = &object;
    const bool isBelow = object.y() > ch.y();
    // The sign is subtracted when the object is placed below: with the hero at y 300, an object
    // under him gets -12 and goes to 312, one above him gets 12 and goes to 288.
    object.ySposta = isBelow ? -kHeldOffset : kHeldOffset;

    if (Arma* weapon = std::exchange(ch.arma, nullptr)) weapon->pose(Arma::Pose::stay);
    ch.isUp = false;
    ch.smartStay();
    // The box is shifted to the side where the object is. It spans -32 to 12 around the hero when
    // the object is below him and -42 to 2 when it is above.
    const BodyBox both{.y = isBelow ? -10.0 : -20.0,
                       .halfWidth = object.piedi ? object.piedi->halfWidth : object.width() / 2,
                       .halfHeight = kPusherHalfDepth};
    ch.body().create({.shapes = {both}, .density = kPusherDensity, .isFixedRotation = true});
    tiePets();

    object.body().setSensor(true);
    util::makeTimer(1ms, [&object] { object.setPosition(hero().position() - Vec2{0, object.ySposta}); });
}

// The hero must be pushing something, because the pointer is used without a test. Both callers
// check that first.
void stopPushing() {
    Hero& ch = hero();
    Entity* pushed = std::exchange(ch.spingendo, nullptr);
    level().azioneImportante = nullptr;
    level().azioneImportanteOgg = nullptr;
    ch.smartStay();
    creaBodyCh(ch);
    pushed->body().setSensor(false);
}

// If the hero still holds the object he has to let go first, so that his own body is restored and
// the object is solid again before it becomes static.
void nonPiu(Ostacolo& object) {
    if (hero().spingendo == &object) stopPushing();
    object.rimuoviAzione();
    object.def.set("spostabile", false);
    util::makeTimer(1ms, [&object] { object.body().setType(BodyType::staticBody); });
}

}  // namespace

void makePushable(Ostacolo& object) {
    const Record& entry = object.def;
    if (!entry.flag("spostabile")) return;
    object.spostabile = true;
    entry.set("areaApribileX", kReach.x);
    entry.set("areaApribileY", kReach.y);
    entry.set("coeff", 1);
    // While he pushes anything, the action lets go of that, whichever object it was offered by.
    object.offerAction([&object] { hero().spingendo ? stopPushing() : startPushing(object); });
    object.defineAction("nonPiu", [&object] { nonPiu(object); });
}

}  // namespace mirefall::features
