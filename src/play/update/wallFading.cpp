/*
 * Each call of fadeWalls goes through the level's fadeable walls and roofs and tests whether the
 * hero's feet are behind them. A roof fades out as a whole through a transition, while a wall, or
 * a roof marked sbiadisciNormale, gets a peephole mask that follows the hero. Where the level
 * unifies its roofs, their common group fades as well, as soon as one roof covers him.
 */
#include "play/update/wallFading.h"

#include "base/assets/bundleReader.h"
#include "platform/time/transition.h"
#include "world/level.h"

namespace mirefall {
namespace {

/// Larger than the screen, since a mask hides whatever it does not cover.
constexpr std::string_view kPeephole = "lib/img/oggetti/mascheraMuri.png";
constexpr double kWallMargin = 50, kRoofMargin = -20;

struct Roofs {
    bool areUnified = level().schema.flag("unificaTetti");
    bool sbiadito = false;
};

bool fadesAway(const Entity& entity) {
    return entity.isTetto && !entity.fading->sbiadisciNormale;
}

// A missing limit falls back to feet.x itself and so excludes nothing. With edges 100 and 200, the
// wall margin of 50 accepts feet between 50 and 250, while the roof margin of -20 wants them
// between 120 and 180.
bool hides(const Entity& entity, Vec2 feet) {
    const Fading& fading = *entity.fading;
    if (feet.x < fading.limitL.value_or(feet.x) || feet.x > fading.limitR.value_or(feet.x)) return false;
    const double margin = fadesAway(entity) ? kRoofMargin : kWallMargin;
    return feet.x + margin > fading.edges->left && feet.x - margin < fading.edges->right &&
           feet.y > fading.vanishingPointYMin && feet.y < fading.vanishingPointYMax;
}

void fadeRoof(Entity& roof, bool isFaded) {
    Fading& fading = *roof.fading;
    // The running fade is tested first, so sbiadito stays untouched meanwhile and a change is
    // picked up by the first call after the fade has ended.
    if (fading.sbiadendo || std::exchange(fading.sbiadito, isFaded) == isFaded) return;
    fading.sbiadendo = true;
    transition(roof.node(), {.alpha = isFaded ? 0 : fading.baseAlpha},
               [&fading] { fading.sbiadendo = false; });
}

void peepThrough(Entity& wall, const Hero& ch, bool isBehind) {
    Node& picture = *wall.node();
    if (std::exchange(wall.fading->sbiadito, isBehind) != isBehind)
        picture.mask = isBehind ? assets().newMask(kPeephole) : Mask();
    if (!isBehind) return;
    picture.mask.x = (ch.x() - picture.x()) / picture.xScale;
    picture.mask.y = (ch.y() - picture.y()) / picture.yScale - ch.height() / 2 +
                     picture.height() * (picture.anchorY - 0.5) + wall.fading->shiftMaskera;
}

}  // namespace

void fadeWalls() {
    Level& scene = level();
    const Hero& ch = hero();

    // A hidden hero is behind nothing: the walls stay as they are, but the roofs as one come back.
    bool isUnderRoof = false;
    for (Entity* entity : scene.paretiSbiadibili) {
        if (!entity->isDueSoon() || !entity->fading || !entity->exists()) continue;
        // Measured once and used from the next due call on: x 300 with width 80 gives the edges
        // 260 and 340.
        if (!entity->fading->edges) {
            entity->fading->edges = {entity->x() - entity->width() / 2, entity->x() + entity->width() / 2};
            continue;
        }
        if (ch.isNascosto) continue;
        const bool isBehind = hides(*entity, ch.position());
        isUnderRoof |= isBehind && entity->isTetto;
        if (fadesAway(*entity))
            fadeRoof(*entity, isBehind);
        else
            peepThrough(*entity, ch, isBehind);
    }

    Roofs& roofs = scene.state<Roofs>();
    if (!roofs.areUnified || std::exchange(roofs.sbiadito, isUnderRoof) == isUnderRoof) return;
    transitions::cancel(scene.gruppoTettiUnificati);
    transition(scene.gruppoTettiUnificati, {.alpha = isUnderRoof ? 0 : 1});
}

}  // namespace mirefall
