/*
 * Turns a walking entity towards what it deals with and tells from its current animation what it
 * is doing. Every turn here ends in turnTo, which runs the hooks, poses the weapon and flips the x
 * scale only once a turning animation is over; until then, requests for another turn are dropped.
 * Since the animation's name is the state, a new animation has to join the lists below to count as
 * turning or running. Script names go to the figure's own table first and then to Entity's.
 */
#include "world/figure.h"

#include "base/util/geometry.h"
#include "base/util/helpers.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kFacingSlack = 10;
constexpr double kLargestStep = 1.5, kStepIncrement = 0.01;

constexpr std::string_view kTurning[] = {"turn", "turnUp", "turnSin", "turnDes"};
constexpr std::string_view kRunning[] = {"run", "runUp", "runDes", "runSin", "runSpingi"};
constexpr std::string_view kOtherMoves[] = {"walk", "turn", "turnUp"};

struct StepCounter {
    double next = 1;
};

double takeStepFactor() {
    Level* running = currentLevel();
    if (!running) return 1;
    // The counter lives in the level's state. Figures get 1, 1.01, 1.02 and so on up to about 1.5,
    // then 1 again.
    double& next = running->state<StepCounter>().next;
    if (next > kLargestStep) next = 1;
    return std::exchange(next, next + kStepIncrement);
}

constexpr ScriptMethod<Figure> kMethods[] = {
    {"turnTo", [](Figure& self, const ScriptArgs& args) { self.turnTo(args.number(0, 1) < 0 ? -1 : 1); }},
    {"turnR", [](Figure& self, const ScriptArgs&) { self.turnTo(1); }},
    {"turnL", [](Figure& self, const ScriptArgs&) { self.turnTo(-1); }},
    {"gira", [](Figure& self, const ScriptArgs&) { self.gira(); }},
};

}  // namespace

Figure::Figure(SmartSprite* picture)
    : Entity(picture), passo(takeStepFactor()), blood(createEffect(picture, "blood")) {
    blood->setPosition(0, 0);
    blood->stopEffect();
}

void Figure::turnTo(int direction) {
    if (facing() == direction || isTurning()) return;
    onTurning(direction);
    const std::string_view turn = isUp ? "turnUp" : "turn", idle = isUp ? "stayUp" : "stay";
    if (arma) arma->pose(Arma::Pose::startTurn);

    const auto complete = [this, direction, idle] {
        node()->xScale = unitaDiScala * direction;
        if (arma) arma->pose(Arma::Pose::endTurn);
        play(idle);
        onTurned(direction);
    };
    if (hasAnimation(turn))
        play(turn, complete);
    else
        complete();
}

void Figure::gira() {
    turnTo(-facing());
}

bool Figure::faceIt(double targetX) {
    // Facing right at 100, a target at 85 is 15 behind and causes a turn; one at 95 is only 5
    // behind and does not.
    if ((x() - targetX) * facing() <= kFacingSlack) return false;
    gira();
    return true;
}

bool Figure::faceIt(const Entity& target) {
    return faceIt(x() + util::getDistance(target.node(), node()));
}

bool Figure::isFaceing(const Entity& target) const {
    return (target.x() - x()) * facing() > 0;
}

bool Figure::isTurning() const {
    return util::isContained(kTurning, currentAnimation());
}

bool Figure::isRunning() const {
    return util::isContained(kRunning, currentAnimation());
}

bool Figure::isMoving() const {
    return isRunning() || util::isContained(kOtherMoves, currentAnimation());
}

bool Figure::invokeMethod(std::string_view name, const ScriptArgs& args) {
    return invokeFrom(kMethods, *this, name, args) || Entity::invokeMethod(name, args);
}

void creaCono(Entity& entity) {
    if (!entity.piedi) return;
    const double w = entity.piedi->halfWidth, e = entity.piedi->halfHeight;
    // With halfWidth 10, halfHeight 4, a footprint y of 0 and a height of 60, b is 32: the side
    // corners lie at (-12, 27) and (12, 27), the upper edge at y 18 and the lower at 36.
    const double b = entity.height() / 2 + entity.piedi->y + 2;
    entity.verticiPiedi = {{-w - 2, b - 5}, {w / 2, b - 10 - e}, {-w / 2, b - 10 - e},
                           {w + 2, b - 5},  {w / 2, b + e},      {-w / 2, b + e}};
    entity.physicalWidth = w;
}

}  // namespace mirefall
