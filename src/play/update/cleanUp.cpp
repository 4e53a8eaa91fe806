/*
 * Takes finished things out of the level in stages spread over several passes. A near entity that
 * is dead or broken first gets a time stamp, and once that is old enough its removal flag. The
 * flag starts a fade, and the fade's end takes the entity off the level's lists before removing
 * it.
 */
#include "play/update/cleanUp.h"

#include <algorithm>

#include "base/util/helpers.h"
#include "media/images/smartSprite.h"
#include "platform/time/clock.h"
#include "platform/time/transition.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kFramesBetweenPasses = 100;
constexpr Millis kLingerTime = 20s;

struct CleanUp {
    int frames = 0;
};

void onZombieMorto(Enemy& zombie) {
    Level& scene = level();
    const auto isOut = [](const Enemy* other) { return other->morto || other->ignorabile; };
    // all_of holds for an empty list, hence the test before it. The callback is taken out of the
    // level before it runs.
    if (!scene.zombies.empty() && std::ranges::all_of(scene.zombies, isOut))
        std::exchange(scene.allKilled, nullptr)();

    if (!scene.ammoDaCreare.empty()) {
        // The front entry serves `tot` deaths: with 2, the first leaves 1 and the second drops the
        // entry.
        if (--scene.ammoDaCreare.front().tot < 1) scene.ammoDaCreare.erase(scene.ammoDaCreare.begin());
        scene.creaRisorsa(zombie, true);
    }
    scene.zombiMorti.insert(zombie.bestiaryKey.empty() ? zombie.sprite()->fileName : zombie.bestiaryKey);
}

// An entity away from the hero is neither stamped nor flagged, however long ago it died. The stamp
// also has onZombieMorto run once for each zombie.
void noteIfFinished(Entity& entity) {
    if (!entity.isOggettoVicino || !(entity.morto || entity.isRotto) || entity.nonRimuovere ||
        entity.distruggimi)
        return;
    if (!entity.momentoRottura) {
        entity.momentoRottura = now();
        if (Enemy* zombie = entity.asEnemy(); zombie && zombie->isZombie) onZombieMorto(*zombie);
    }
    if (now() - *entity.momentoRottura > kLingerTime) entity.distruggimi = true;
}

void rimuovitore(Node* picture) {
    Entity* entity = entityOf(picture);
    if (!entity) return void(transitionAndRemove(picture, {.alpha = 0}));
    // Set before the fade begins, so that later passes don't start a second one.
    entity->distruggendo = true;
    transition(picture, {.alpha = 0}, [entity] {
        Level& scene = level();
        util::removeFromTable(scene.paretiSbiadibili, entity);
        scene.rimuoviOggetto(*entity);
        util::removeFromTable(scene.zombies, entity);
        entity->remove();
    });
}

void fadeAway(Entity& entity) {
    for (Node* dependant : {entity.dipendenza.get(), entity.dipendenza2.get(), entity.dipendenza3.get()})
        rimuovitore(dependant);
    for (const Dependant& dependant : entity.dipendenze) rimuovitore(dependant.node);
    rimuovitore(entity.node());
}

bool wasRemoved(const Entity* entity) {
    return entity->node() && entity->node()->isRemoved();
}

}  // namespace

void rimuoviOggettiFiniti() {
    Level& scene = level();
    int& frames = scene.state<CleanUp>().frames;
    if (++frames < kFramesBetweenPasses) return;
    frames = 0;

    std::erase_if(scene.oggetti, wasRemoved);
    std::erase_if(scene.paretiSbiadibili, wasRemoved);
    // A copy, since meeting the objective runs level scripts.
    const std::vector<Entity*> lastFirst(scene.oggetti.rbegin(), scene.oggetti.rend());
    for (Entity* entity : lastFirst) {
        // An earlier turn of this loop may have removed it.
        if (!entity->exists()) continue;
        noteIfFinished(*entity);
        if (entity->distruggimi && !entity->distruggendo) fadeAway(*entity);
    }
}

}  // namespace mirefall
