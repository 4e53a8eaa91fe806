/*
 * Carries a point down from the stage, turning it into each node's own space, and collects the
 * nodes it touches from front to back.
 */
#include "platform/display/hitTest.h"

#include "platform/display/group.h"

namespace mirefall {

namespace {

bool showsThrough(const Mask& mask, Vec2 local) {
    if (!mask.texture) return true;
    const auto inverse = mask.matrix().inverse();
    if (!inverse) return false;
    const Vec2 place = *inverse * local;
    return Bounds{0, 0, 1, 1}.contains(place) && mask.texture->levelAt(place) > 0;
}

void collect(Node& node, Vec2 inParent, std::vector<Ref<Node>>& hits) {
    // A hidden group ends the search here, even for hit-testable children, unless it is
    // hit-testable itself.
    if (!node.isHitTestable && (!node.isVisible || node.alpha <= 0)) return;
    const auto inverse = node.localMatrix().inverse();
    if (!inverse) return;
    const Vec2 local = *inverse * inParent;
    if (!node.covers(local) || !showsThrough(node.mask, local)) return;
    if (const Group* group = node.asGroup()) {
        const std::size_t before = hits.size();
        for (int i = group->numChildren() - 1; i >= 0; --i) collect(*group->children()[i], local, hits);
        // Covering the point is not enough for a group: it counts when something beneath it was
        // hit.
        if (hits.size() == before) return;
    }
    hits.emplace_back(&node);
}

}  // namespace

std::vector<Ref<Node>> nodesAt(Vec2 content) {
    std::vector<Ref<Node>> hits;
    collect(*stage(), content, hits);
    return hits;
}

}  // namespace mirefall
