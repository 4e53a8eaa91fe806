#include "play/torch.h"

#include "figures/hero/hero.h"
#include "media/images/imgLoader.h"
#include "platform/physics/physics.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall {
namespace {

constexpr double kWallProbe = 30;
constexpr double kBobLimit = 2, kBobStep = 0.5;

struct Carrying {
    double shiftU = 0, shiftUb = kBobStep;
    Transition turn;
    Hook<bool(Node&)> stopsBeam = [](Node& node) {
        const Entity* entity = entityOf(&node);
        return entity && (entity->isOstacolo || entity->isMuro || entity->isParete);
    };
};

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
    const bool facesWall =
        physics::firstHit(feet, feet + Vec2{facing * kWallProbe, 0}, torch.stopsBeam).object;
    ch.torcia->isVisible = ch.tondoPavimento->isVisible =
        !facesWall && !ch.isNascosto && !lights::isBlackout();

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
