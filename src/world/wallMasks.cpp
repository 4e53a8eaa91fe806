#include "world/wallMasks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/assets/bundleReader.h"
#include "platform/display/screen.h"
#include "platform/physics/physics.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::wallMasks {
namespace {

constexpr double kHandrailHeight = 50;
constexpr double kNarrowGlowScale = 1.5;
/// Around each ray and each wall's box, against rounding between units and Box2D's metres.
constexpr double kSlack = 1;

bool hidesFigures(Node& node) {
    const Entity* wall = entityOf(&node);
    return wall && wall->isMuro && wall->vert && (!wall->corrimano || *wall->corrimano > kHandrailHeight) &&
           !wall->noOmbra && node.isVisible && !wall->isMuroSpezzettato;
}

/// A picture to be cut off this frame, and where its rays start.
struct Masked {
    Node* picture;
    Vec2 origin;
};

/// A zombie, weapon or figure of the level, and its node when last read.
struct Maskable {
    Entity* thing;
    Node* node;
};

/// Both pictures are white on the left and black on the right.
struct Masks {
    Ref<Texture> figure = assets().texture("lib/img/oggetti/mascheraMuro.png");
    Ref<Texture> glow = assets().texture("lib/img/oggetti/mascheraMuroLuce.png");
    /// Whatever may take a mask, so that the pass reads the places of these few nodes and not every node of
    /// the world and its owner. An entity joins in the first pass after it is made; the nodes are read again
    /// whenever some entity's picture has changed.
    std::vector<Maskable> maskable;
    std::size_t entitiesSeen = 0;
    std::optional<std::uint64_t> picturesSeen;
    // Kept from frame to frame so as not to allocate.
    std::vector<Masked> masked;
    /// Of the walls that this frame's rays could reach: a ray that meets none is not cast.
    std::vector<Bounds> walls;
};

struct Sides {
    RayHit left, right;

    /// Null when there is no wall on either side.
    const Node* nearest(double x) const {
        if (!left.object || !right.object) return left.object ? left.object : right.object;
        return std::abs(right.object->x() - x) < std::abs(left.object->x() - x) ? right.object : left.object;
    }
};

/// The ray from `origin` to `end`, which runs across.
RayHit wallAlong(const Masks& masks, Vec2 origin, Vec2 end) {
    const Bounds path{std::min(origin.x, end.x) - kSlack, origin.y - kSlack,
                      std::max(origin.x, end.x) + kSlack, origin.y + kSlack};
    const bool mayMeetOne =
        std::ranges::any_of(masks.walls, [&](const Bounds& wall) { return wall.overlaps(path); });
    return mayMeetOne ? physics::firstHit(origin, end, hidesFigures) : RayHit{nullptr, end, 1};
}

Sides wallsBeside(const Masks& masks, Vec2 origin, double reach) {
    return {wallAlong(masks, origin, origin - Vec2{reach, 0}),
            wallAlong(masks, origin, origin + Vec2{reach, 0})};
}

double glowReach(const Shape& glow) {
    return glow.width() * kHeroGlowScale.x / 2;
}

double pictureReach(const Node& picture) {
    return std::abs(picture.width() * picture.xScale) / 2;
}

/// Hides what lies more than `offset` world units from the picture's middle, towards `side`.
void cutOff(Node& picture, Texture* mask, double offset, int side) {
    if (picture.xScale == 0) return;
    picture.mask.texture = mask;
    picture.mask.x = offset / picture.xScale;
    picture.mask.scaleX = picture.xScale < 0 ? -side : side;
}

void maskGlow(const Masks& masks, Shape& glow, Vec2 origin) {
    // The reach does not follow the glow's own narrowing, which would make it flicker.
    const Sides sides = wallsBeside(masks, origin, glowReach(glow));
    const auto isClose = [](const RayHit& hit) {
        return hit.object && hit.fraction <= kNarrowGlowScale / kHeroGlowScale.x;
    };
    glow.xScale = isClose(sides.left) && isClose(sides.right) ? kNarrowGlowScale : kHeroGlowScale.x;

    const Node* wall = sides.nearest(origin.x);
    if (!wall) {
        glow.mask = {};
        return;
    }
    const int side = wall->x() < origin.x ? -1 : 1;
    cutOff(glow, masks.glow, wall->x() - side * wall->width() / 2 - origin.x, side);
}

void maskPicture(const Masks& masks, Node& picture, Vec2 origin) {
    if (const Node* wall = wallsBeside(masks, origin, pictureReach(picture)).nearest(origin.x)) {
        const int side = wall->x() < picture.x() ? -1 : 1;
        cutOff(picture, masks.figure, wall->x() + side * wall->width() / 2 - picture.x(), side);
    } else if (picture.mask.texture == masks.figure.get()) {
        picture.mask = {};
    }
}

/// What it is, which its maker sets in the frame that makes it.
bool mayTakeMask(const Entity& thing) {
    return thing.isZombie || thing.isArma || thing.isPersonaggio;
}

void keepUp(Masks& masks, const Level& scene) {
    if (masks.picturesSeen == scene.picturesVersion()) return;
    masks.picturesSeen = scene.picturesVersion();
    const auto& entities = scene.entities();
    for (; masks.entitiesSeen < entities.size(); ++masks.entitiesSeen)
        if (Entity& thing = *entities[masks.entitiesSeen]; mayTakeMask(thing))
            masks.maskable.push_back({&thing});
    for (Maskable& one : masks.maskable) one.node = one.thing->node();
}

/// Every wall box that a ray could meet this frame, gathered in one query.
void gatherWalls(Masks& masks, const Shape* glow, Vec2 centre) {
    std::optional<Bounds> reached;
    const auto include = [&](Vec2 origin, double reach) {
        const Bounds path = Bounds::around(origin, reach + kSlack, kSlack);
        reached = !reached ? path
                           : Bounds{std::min(reached->xMin, path.xMin), std::min(reached->yMin, path.yMin),
                                    std::max(reached->xMax, path.xMax), std::max(reached->yMax, path.yMax)};
    };
    if (glow) include(centre, glowReach(*glow));
    for (const Masked& masked : masks.masked) include(masked.origin, pictureReach(*masked.picture));
    masks.walls.clear();
    if (!reached) return;
    physics::shapeBoxes(*reached, hidesFigures, masks.walls);
    for (Bounds& wall : masks.walls)
        wall = {wall.xMin - kSlack, wall.yMin - kSlack, wall.xMax + kSlack, wall.yMax + kSlack};
}

}  // namespace

bool takesMask(Entity& thing) {
    if (!((thing.isZombie && !thing.isGatto) || thing.isArma || thing.isPersonaggio)) return false;
    if (thing.noMask || thing.morto || !thing.physicalWidth) return false;
    if (!thing.body().exists() || thing.body().type() != BodyType::dynamic) return false;
    const Arma* weapon = thing.asArma();
    return thing.node()->isVisible || (weapon && !weapon->isLunga && !weapon->isLungaBack);
}

void lateUpdate() {
    Level* scene = currentLevel();
    if (!scene || !scene->ch || !isLive(scene->mainFrame)) return;
    Masks& masks = scene->state<Masks>();
    const Hero& ch = *scene->ch;
    const Vec2 centre = ch.worldPosition();
    Shape* glow = lights::luceSuperiore();

    keepUp(masks, *scene);
    masks.masked.clear();
    // In the order in which they were made: what each is cut off at does not depend on the others.
    for (const auto& [thing, node] : masks.maskable) {
        if (!node || node->parent() != scene->mainFrame ||
            !isWithin(node->position(), centre, screen::width, screen::height))
            continue;
        if (entityOf(node) != thing || !takesMask(*thing)) continue;
        Node& picture = *thing->visual();
        masks.masked.push_back(
            {&picture, thing == ch.arma && &picture == node ? centre : picture.position()});
    }
    gatherWalls(masks, glow, centre);

    if (glow) maskGlow(masks, *glow, centre);
    for (const Masked& masked : masks.masked) maskPicture(masks, *masked.picture, masked.origin);
}

std::vector<const Node*> lastMasked() {
    std::vector<const Node*> pictures;
    if (Level* scene = currentLevel())
        for (const Masked& masked : scene->state<Masks>().masked) pictures.push_back(masked.picture);
    return pictures;
}

}  // namespace mirefall::wallMasks
