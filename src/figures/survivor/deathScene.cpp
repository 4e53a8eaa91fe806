#include "figures/survivor/deathScene.h"

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr double kZoom = 3;
constexpr Vec2 kVictimPlace = screen::center + Vec2{0, 100};

/// A part of the victim's picture: the size it is cropped to, and how the picture is shifted within that.
struct Piece {
    Vec2 offset, size, shift;
    double rotation;
};
constexpr Piece kLimbs[] = {{{-30, 0}, {10, 30}, {10, -20}, -90}, {{30, 10}, {10, 18}, {5, -37}, 90}};

Ref<SmartSprite> addDouble(const Figure& figure, Group* stage, Vec2 place) {
    const Ref<SmartSprite> copy = figure.costruttore(stage);
    copy->setPosition(place);
    copy->setScale(kZoom);
    return copy;
}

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

    const auto pool =
        createNewImage("lib/img/scenes/arredi/frattaglie.png", screen::centerX, screen::centerY + 80, stage);
    pool->setFillColor({0.7, 0, 0});
    pool->setScale(-0.2);
    transition(pool, {.scale = -2});
}

void addMauling(Group* stage, const Figure* mostro) {
    newSmartSprite("sbudellamento.png", "go", stage, screen::centerX + 20, screen::centerY + 120)
        ->setScale(kZoom);
    const auto blood = createEffect(stage, "blood", {{"maxParticles", 50}, {"startParticleSize", 20}});
    blood->setPosition(screen::center);
    blood->playEffect();
    if (!mostro) return;
    const auto attacker = addDouble(*mostro, stage, kVictimPlace + Vec2{50, 0});
    attacker->xScale = -kZoom;
    attacker->play(attacker->isSeq("attack") ? "attack" : "sclera");
}

void cropAndRoll(SmartSprite& part, const Piece& piece) {
    part.pause();
    part.setSize(piece.size.x, piece.size.y);
    part.strato1()->setPosition(piece.shift);
    part.setAnchor(0.5, 0.5);
    part.translate(0, -part.height() / 2);
    transition(&part, {.rotation = piece.rotation, .easing = Easing::outBounce});
    part.toFront();
}

}  // namespace

Task playDeathScene(Figure& victim, Figure* mostro) {
    util::state().isPaused = true;
    soundMng::effetto("zAttacco4").playSingle();
    soundMng::effetto(victim.isFemmina ? "sbudellato2" : "sbudellato1").play(0.5);

    const Ref<Group> stage = newGroup(level().grpPrimoPiano);
    addBackdrop(stage);
    const Ref<SmartSprite> trunk = addDouble(victim, stage, kVictimPlace);
    addMauling(stage, mostro);
    victim.morto = true;
    victim.isAttivo = false;
    hero().vita = 0;
    sangueSpread(stage, kZoom);

    co_await util::makeTimer(500ms);
    victim.sprite()->pause();
    cropAndRoll(*trunk, {.size = {trunk->width(), 40}, .shift = {0, 20}, .rotation = 90});
    for (const Piece& limb : kLimbs) cropAndRoll(*addDouble(victim, stage, kVictimPlace + limb.offset), limb);

    co_await util::makeTimer(1s);
    level().gameOver();
}

}  // namespace mirefall::personaggi
