/*
 * Turns a pull of the lever into a target and shows it with a reticle. `choose` sends five
 * parallel rays from the launcher's footprint through `cast`, and its result is kept in the
 * level's `illumina`. `updateReticle` reads that value each frame to place, colour or hide the
 * picture and its light. `makeReticle` must run before it, because both share the `Reticle` in the
 * level's state.
 */
#include "play/controls/aim.h"

#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "platform/physics/physics.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall::aim {
namespace {

constexpr Color kGreen{0, 1, 0}, kRed{1, 0, 0};

struct Ray {
    Vec2 end;
    double length = 0;
    Entity* object = nullptr;  ///< What stopped it, else the last thing it went through.
};

// Any one of these flags is enough to let a ray pass.
bool letsAimThrough(const Entity& thing) {
    return thing.isPersonaggioPrincipale || thing.isArma || thing.attraversabile || thing.isAmico ||
           thing.noZombie || thing.isPozza || thing.setIsSensor || thing.isPiatto || thing.isProiettile;
}

// The first blocking hit in the list ends the ray, so the hits have to come from near to far. A
// hit without an entity blocks too and leaves `object` null. When nothing blocks, the ray keeps
// its full length and the last thing it passed through.
Ray cast(Vec2 origin, Vec2 way) {
    Ray ray{origin + way, way.length()};
    for (const RayHit& hit : physics::rayCast(origin, ray.end)) {
        ray.object = entityOf(hit.object);
        if (!ray.object || !letsAimThrough(*ray.object))
            return {hit.position, (hit.position - origin).length(), ray.object};
    }
    return ray;
}

struct Reticle {
    Ref<Image> picture;
    Ref<Light> light;
};

}  // namespace

// A weapon in the hands goes before the gun, and the gun does not count while the hero is pushing.
const Entity* launcher() {
    const Hero& ch = hero();
    if (ch.arma) return ch.arma;
    return ch.sparaFucile && !ch.spingendo ? &ch : nullptr;
}

Target choose(const Entity& launcher, Vec2 ray) {
    const BodyBox feet = launcher.piedi.value_or(BodyBox{});
    const Vec2 centre = launcher.position() + Vec2{feet.x, feet.y};
    const double w = feet.halfWidth, h = feet.halfHeight;
    // Four corners and the centre, so that something which would catch only the edge of the
    // launcher still counts. The centre ray must stay last, because the fallback reads it from the
    // end of the array.
    const Ray rays[] = {cast(centre + Vec2{-w, -h}, ray), cast(centre + Vec2{w, -h}, ray),
                        cast(centre + Vec2{-w, h}, ray), cast(centre + Vec2{w, h}, ray), cast(centre, ray)};

    // On equal lengths the first ray wins; if all five run free, the upper left corner supplies
    // the object.
    Entity* object = std::ranges::min_element(rays, {}, &Ray::length)->object;
    if (object && object->isZombie) {
        // Red warns that a hit would do no harm: the zombie is immortal, or his body is a sensor.
        object->targetRed = object->immortale || object->body().isSensor();
        return *object;
    }
    if (object && object->colpibile) return *object;
    // The middle ray's end is used even if another ray was shortest. With a corner stopped by a
    // wall at 40 and the middle at 70, the point at 70 is the target.
    return std::rbegin(rays)->end;
}

void makeReticle() {
    Level& scene = level();
    Reticle& reticle = scene.state<Reticle>();
    reticle.picture = createNewImage("lib/img/oggetti/mirino.png", 0, 0, scene.gruppoOmbre);
    reticle.picture->setScale(0.25);
    reticle.picture->setFillColor(kGreen);
    reticle.picture->isVisible = false;
    transition(reticle.picture,
               {.scale = 0.4, .time = 1500ms, .easing = Easing::continuousLoop, .iterations = kForever});

    // The light follows an entity, so the picture is wrapped in one.
    Entity& follower = scene.make(reticle.picture);
    follower.luceSempreVisibile = follower.isOggettoVicino = true;
    // The light comes 100 ms after the picture and may not be made at all, so `updateReticle`
    // tests for it each time.
    util::makeTimer(100ms, [&reticle, &follower] {
        reticle.light = lights::creaLuce({.color = kGreen, .follower = &follower});
        if (!reticle.light) return;
        reticle.light->visibilita = reticle.light->isVisible = false;
        reticle.light->anchorY = 0.25;
    });
}

void updateReticle() {
    Reticle& reticle = level().state<Reticle>();
    const std::optional<Target>& target = level().illumina;
    Entity* thing = target ? target->entity : nullptr;
    // Hidden for a dead target and when there is neither weapon nor gun.
    const bool shows = target && !(thing && thing->morto) && (hero().arma || hero().sparaFucile);
    reticle.picture->isVisible = shows;
    if (reticle.light) reticle.light->visibilita = reticle.light->isVisible = shows;
    if (!target) return;

    if (shows) reticle.picture->setPosition(target->position() - Vec2{0, 3});
    // Green needs an entity that is not marked red; a bare point is red.
    Color color = thing && !thing->targetRed ? kGreen : kRed;
    if (Enemy* zombie = thing ? thing->asEnemy() : nullptr; zombie && zombie->predispostoAgguato) {
        // This call sets `coloreTarget`, so it has to come before the colour is read on the next
        // line.
        zombie->effettiAgguato(true);
        color = zombie->coloreTarget.value_or(color);
    }
    reticle.picture->setFillColor(color);
    if (reticle.light) reticle.light->setFillColor(color);
}

}  // namespace mirefall::aim
