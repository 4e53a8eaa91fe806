/*
 * Adds up positions along the parent chain and tests points against the current scene, where the
 * edges, and every point when there is no scene, count as outside.
 */
#include "base/util/geometry.h"

#include "base/util/state.h"

namespace mirefall::util {

Vec2 getAbsolute(const Node* node) {
    Vec2 position;
    for (; node; node = node->parent()) position += node->position();
    return position;
}

bool inSceneLimits(Vec2 punto) {
    const GameScene* scene = state().aScene;
    return scene && punto.x > scene->minX && punto.x < scene->maxX && punto.y > scene->minY &&
           punto.y < scene->maxY;
}

}  // namespace mirefall::util
