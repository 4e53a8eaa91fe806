#include "world/wallMasks.h"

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

bool hidesFigures(const Node& node) {
    const Entity* wall = entityOf(&node);
    return wall && wall->isMuro && wall->vert && (!wall->corrimano || *wall->corrimano > kHandrailHeight) &&
           !wall->noOmbra && node.isVisible && !wall->isMuroSpezzettato;
}

/// Both pictures are white on the left and black on the right.
struct Masks {
    Ref<Texture> figure = assets().texture("lib/img/oggetti/mascheraMuro.png");
    Ref<Texture> glow = assets().texture("lib/img/oggetti/mascheraMuroLuce.png");
    Hook<bool(Node&)> isWall = &hidesFigures;
};

struct Sides {
    RayHit left, right;

    /// Null when there is no wall on either side.
    const Node* nearest(double x) const {
        if (!left.object || !right.object) return left.object ? left.object : right.object;
        return std::abs(right.object->x() - x) < std::abs(left.object->x() - x) ? right.object : left.object;
    }
};

Sides wallsBeside(const Masks& masks, Vec2 origin, double reach) {
    return {physics::firstHit(origin, origin - Vec2{reach, 0}, masks.isWall),
            physics::firstHit(origin, origin + Vec2{reach, 0}, masks.isWall)};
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
    const Sides sides = wallsBeside(masks, origin, glow.width() * kHeroGlowScale.x / 2);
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
    const double reach = std::abs(picture.width() * picture.xScale) / 2;
    if (const Node* wall = wallsBeside(masks, origin, reach).nearest(origin.x)) {
        const int side = wall->x() < picture.x() ? -1 : 1;
        cutOff(picture, masks.figure, wall->x() + side * wall->width() / 2 - picture.x(), side);
    } else if (picture.mask.texture == masks.figure.get()) {
        picture.mask = {};
    }
}

bool takesMask(Entity& thing) {
    if (!((thing.isZombie && !thing.isGatto) || thing.isArma || thing.isPersonaggio)) return false;
    if (thing.noMask || thing.morto || !thing.physicalWidth) return false;
    if (!thing.body().exists() || thing.body().type() != BodyType::dynamic) return false;
    const Arma* weapon = thing.asArma();
    return thing.node()->isVisible || (weapon && !weapon->isLunga && !weapon->isLungaBack);
}

}  // namespace

void lateUpdate() {
    Level* scene = currentLevel();
    if (!scene || !scene->ch || !isLive(scene->mainFrame)) return;
    const Masks& masks = scene->state<Masks>();
    const Hero& ch = *scene->ch;
    const Vec2 centre = ch.worldPosition();
    if (Shape* glow = lights::luceSuperiore()) maskGlow(masks, *glow, centre);

    for (const Ref<Node>& child : scene->mainFrame->children()) {
        Entity* thing = entityOf(child);
        if (!thing || !isWithin(child->position(), centre, screen::width, screen::height)) continue;
        if (!takesMask(*thing)) continue;
        Node& picture = *thing->visual();
        maskPicture(masks, picture, thing == ch.arma && &picture == child ? centre : picture.position());
    }
}

}  // namespace mirefall::wallMasks
