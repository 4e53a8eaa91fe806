#include "play/torch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/hero/hero.h"
#include "media/images/imgLoader.h"
#include "platform/physics/physics.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall {
namespace {

constexpr double kWallProbe = 30;
/// Around the probe, against rounding between units and Box2D's metres.
constexpr double kSlack = 1;
constexpr double kBobLimit = 2, kBobStep = 0.5;

struct Carrying {
    double shiftU = 0, shiftUb = kBobStep;
    Transition turn;
    Hook<bool(Node&)> stopsBeam = [](Node& node) {
        const Entity* entity = entityOf(&node);
        return entity && (entity->isOstacolo || entity->isMuro || entity->isParete);
    };
    std::vector<Bounds> near;  ///< Kept from frame to frame so as not to allocate.
};

/// Whether a wall or an obstacle stands just ahead of the hero's feet. On most frames nothing that stops the
/// beam comes near, and the world's copies of the boxes tell so without the walk of Box2D's tree that the
/// probe costs: whatever the probe meets lies within its box. Both catch the world up with its moved bodies
/// first, alike. A probe much shorter than usual, which Box2D might not walk at all, is always cast.
bool facesWall(Carrying& torch, Vec2 feet, double facing) {
    const Vec2 end = feet + Vec2{facing * kWallProbe, 0};
    if (std::abs(facing) >= 0.5) {
        const Bounds path{std::min(feet.x, end.x) - kSlack, feet.y - kSlack, std::max(feet.x, end.x) + kSlack,
                          feet.y + kSlack};
        physics::shapeBoxes(path, torch.stopsBeam, torch.near);
        if (torch.near.empty()) return false;
    }
    return physics::firstHit(feet, end, torch.stopsBeam).object;
}

void turnBeam(int direction) {
    Transition& turn = level().state<Carrying>().turn;
    turn.cancel();
    turn = transition(hero().torcia, {.xScale = 0.001, .time = 100ms}, [&turn, direction] {
        turn = transition(hero().torcia, {.xScale = direction, .time = 500ms, .easing = Easing::outElastic});
    });
}

void addTorch(Hero& ch) {
    Level& scene = level();
    ch.luceTorcia = createNewImage("lib/img/oggetti/pixelTondo3.png", 3, 5, ch.sprite());
    ch.luceTorcia->noColor = true;

    ch.torcia = createNewImage("lib/img/oggetti/luceTorcia.png", ch.x(), ch.y(), scene.mainFrame);
    ch.torcia->yScale = 0.8;
    ch.torcia->setAnchor(0.15, 1);
    ch.torcia->alpha = 0.15;
    transition(ch.torcia, {.alpha = 0.25, .easing = Easing::continuousLoop, .iterations = kForever});
    Entity& beam = scene.addDecor(ch.torcia);
    beam.id = "torcia";
    beam.ignifugo = true;

    ch.tondoPavimento = createNewImage(kSoftDot, ch.x(), ch.y(), scene.gruppoOmbre);
    ch.tondoPavimento->setScale(0.7, 0.5);
    ch.tondoPavimento->alpha = 0.25;
    ch.onTurning = turnBeam;
}

}  // namespace

void placeHero() {
    Level& scene = level();
    const Vec2 start = scene.schema.record("startingPoint").position();
    Hero& ch = personaggi::creaPersonaggio(scene.mainFrame);
    ch.setPosition(start);
    addTorch(ch);
    scene.oggettiByChiave[ch.chiave] = scene.ch = &ch;
    scene.oggetti.push_back(&ch);
}

void faceStartDirection() {
    const auto xScale = level().schema.record("startingPoint").maybeNumber("xScale");
    if (!xScale) return;
    const int direction = *xScale < 0 ? -1 : 1;
    hero().node()->xScale = direction;
    hero().onTurning(direction);
}

void shiftaTorcia() {
    const Hero& ch = hero();
    Carrying& torch = level().state<Carrying>();
    const double facing = ch.node()->xScale;
    const Vec2 feet = ch.position();
    ch.torcia->isVisible = ch.tondoPavimento->isVisible =
        !facesWall(torch, feet, facing) && !ch.isNascosto && !lights::isBlackout();

    double bob = 0;
    if (ch.isRunning()) {
        if (std::abs(torch.shiftU) > kBobLimit) torch.shiftUb = torch.shiftU < 0 ? kBobStep : -kBobStep;
        bob = torch.shiftU += torch.shiftUb;
    }
    const double y = feet.y + ch.livelloAcqua + bob;
    ch.torcia->setPosition(feet.x + facing * 5, y + 1);
    ch.tondoPavimento->setPosition(feet.x + 15 * ch.torcia->xScale, y - 5);
    ch.luceTorcia->setY(2 + ch.livelloAcqua + bob / 2);
}

}  // namespace mirefall
