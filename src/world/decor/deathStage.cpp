/*
 * Builds the death scene in layers, from the floor and dirt through a dark veil to enlarged
 * doubles of the victim. The pieces need no pictures of their own: each is a whole double, cropped
 * to a small window with its picture shifted inside. The caller brings the trunk, while the arms
 * are made here. The backdrop has to be laid first for the pieces to show above the veil.
 */
#include "world/decor/deathStage.h"

#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "platform/time/transition.h"
#include "world/figure.h"
#include "world/level.h"

namespace mirefall::deathStage {
namespace {

/// A part of the victim's picture: the size it is cropped to, and how the picture is shifted within that.
struct Piece {
    Vec2 size, shift;
    double rotation;
};
// Matched by index with the `limbs` given to `dismember`.
constexpr Piece kArms[] = {{{10, 30}, {10, -20}, -90}, {{10, 18}, {5, -37}, 90}};

void cropAndRoll(SmartSprite& part, const Piece& piece) {
    part.pause();
    part.setSize(piece.size.x, piece.size.y);
    part.strato1()->setPosition(piece.shift);
    // Anchored at its centre, where it stays put as it falls.
    part.setAnchor(0.5, 0.5);
    // Makes up for the new anchor: an arm cropped to a height of 30 moves up by 15.
    part.translate(0, -part.height() / 2);
    transition(&part, {.rotation = piece.rotation, .easing = Easing::outBounce});
}

}  // namespace

// Moves the level's own nodes instead of copying them, so they leave their former groups. A
// missing floor or dirt is skipped.
void addBackdrop(Group* stage) {
    if (const Entity* floor = level().pavimento) {
        stage->insert(floor->node());
        floor->node()->setPosition(screen::center);
        floor->node()->setScale(kZoom);
    }
    if (Node* dirt = level().sporco) {
        stage->insert(dirt);
        dirt->setPosition(screen::center);
    }
    createNewImage("lib/img/oggetti/buio.png", screen::centerX, screen::centerY, stage)
        ->setSize(screen::width, screen::height);
}

Ref<SmartSprite> addDouble(const Figure& figure, Group* stage, Vec2 place) {
    const Ref<SmartSprite> copy = figure.costruttore(stage);
    copy->setPosition(place);
    copy->setScale(kZoom);
    return copy;
}

void dismember(const Figure& victim, Group* stage, SmartSprite& trunk, const std::array<Vec2, 2>& limbs,
               bool trunkOnTop) {
    cropAndRoll(trunk, {.size = {trunk.width(), 40}, .shift = {0, 20}, .rotation = 90});
    if (trunkOnTop) trunk.toFront();
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const Ref<SmartSprite> part = addDouble(victim, stage, kVictimPlace + limbs[i]);
        cropAndRoll(*part, kArms[i]);
        if (trunkOnTop) part->toFront();
    }
}

}  // namespace mirefall::deathStage
