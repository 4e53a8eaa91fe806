/*
 * Orders entities by how low they stand and restacks their pictures to match. sortByDepth reduces
 * each entity to a key, sorts the keys and writes the entities back front first. stackByDepth
 * walks such a list and sends picture after picture to the back, so what is sent last lies
 * hindmost. Both borrow their working lists from the run's state, so neither may be entered again
 * while it runs.
 */
#include "play/update/depth.h"

#include <algorithm>

#include "platform/core/runState.h"
#include "world/level.h"

namespace mirefall {
namespace {

struct DepthKey {
    bool isDown;  ///< Behind everything that stands.
    double y;
    int idx;
    Entity* entity;
};

// The held weapon needs no depth of its own, as stackByDepth passes over its node.
bool isDown(Entity& entity, const Arma* held) {
    if (&entity == held || entity.alwaysDown || !entity.exists()) return true;
    const Arma* weapon = entity.asArma();
    return weapon && weapon->isArmaPiatta && weapon->suArredo.empty() && !weapon->isUsing;
}

DepthKey keyOf(Entity& entity, const Arma* held) {
    if (isDown(entity, held)) return {true, 0, 0, &entity};
    // An isParete entity sorts by its y plus half its height: at 100 and 40 high it gives 120, in
    // front of a figure at 110.
    const double base = entity.y() + (entity.isParete ? entity.height() / 2 : 0);
    return {false, base + entity.shiftaY + entity.underBridge, entity.idx, &entity};
}

bool isInFront(const DepthKey& a, const DepthKey& b) {
    if (a.isDown != b.isDown) return b.isDown;
    return a.y != b.y ? a.y > b.y : a.idx > b.idx;
}

/// The lists both passes fill on every frame, kept for the run so that once grown they allocate nothing.
/// Each pass clears its own before use.
struct DepthScratch {
    std::vector<DepthKey> keys;
    std::vector<Node*> order;
};

DepthScratch& scratch() {
    return runState<DepthScratch>();
}

/// Collects what is sent to the back of the world, to do it all in one pass.
class Stack {
public:
    Stack(Group& world, std::vector<Node*>& order) : world_(world), order_(order) { order_.clear(); }

    void toBack(Node* node) {
        if (!isLive(node)) return;
        // Only the world's own children can be lowered together; a node in another group goes to
        // the back of that group at once.
        if (node->parent() == &world_)
            order_.push_back(node);
        else
            node->toBack();
    }
    void apply() { world_.lower(order_); }

private:
    Group& world_;
    std::vector<Node*>& order_;
};

void stackDependants(Stack& stack, const Entity& owner) {
    for (const Dependant& dependant : owner.dipendenze) {
        if (!isLive(dependant.node)) continue;
        stack.toBack(dependant.node);
        // Sends the owner behind this dependant, which would otherwise lie beneath it.
        if (dependant.cicciaSu) stack.toBack(owner.node());
        if (dependant.segui) dependant.node->setPosition(owner.position() + *dependant.segui);
    }
}

}  // namespace

void sortByDepth(std::vector<Entity*>& entities) {
    if (entities.size() < 2) return;
    const Arma* held = hero().arma;
    std::vector<DepthKey>& keys = scratch().keys;
    keys.clear();
    keys.reserve(entities.size());
    for (Entity* entity : entities) keys.push_back(keyOf(*entity, held));
    std::stable_sort(keys.begin(), keys.end(), isInFront);
    std::ranges::transform(keys, entities.begin(), &DepthKey::entity);
}

void stackByDepth(const std::vector<Entity*>& frontFirst) {
    const Level& scene = level();
    const Hero& ch = hero();
    Stack stack(*scene.mainFrame, scratch().order);
    for (const Entity* entity : frontFirst) {
        if (!entity->exists()) continue;
        // Sent before the hero's own pieces, so it lies in front of them.
        if (entity == &ch && ch.arma) stack.toBack(ch.arma->dipendenza);
        if (entity == &ch || (entity != ch.arma && !entity->skipZsorting)) {
            stack.toBack(entity->dipendenza3);
            stack.toBack(entity->dipendenza2);
            stack.toBack(entity->dipendenza);
            stack.toBack(entity->node());
        }
        stackDependants(stack, *entity);
    }
    // The floor layers go last, to lie under the entities; gruppoPavimento ends at the bottom.
    stack.toBack(scene.gruppoOmbre);
    stack.toBack(scene.gruppOggettiPiatti);
    stack.toBack(scene.gruppoPavimentoImpermeabile);
    stack.toBack(scene.gruppoPavimento);
    stack.apply();
}

}  // namespace mirefall
