// The moves that level scripts give the figures of a level: plain timed walks and runs, with no path
// finding, which nothing on the way stops.
#include "media/images/smartSprite.h"
#include "objects/kinds.h"
#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr Millis kWalkTime = 30000ms, kRunTime = 10000ms, kFadeTime = 3000ms;
constexpr double kFar = 2000, kOffstage = 300;

struct Move {
    double dx = 0, dy = 0;
    std::string_view animation;
    std::optional<Millis> time;
};

void muovi(Entity& figure, const Move& move, Action onEnd = {}) {
    if (figure.hasAnimation(move.animation)) figure.play(move.animation);
    const Millis time = move.time.value_or(move.animation == "walk" ? kWalkTime : kRunTime);
    // Only the axis that it moves along, so that a walk up and a walk right that overlap add up.
    Tween to{.time = time};
    if (move.dx != 0) to.x = figure.x() + move.dx;
    if (move.dy != 0) to.y = figure.y() + move.dy;
    transition(figure.node(), to, std::move(onEnd));
}

void girati(Entity& figure) {
    const auto flip = [&figure] { figure.node()->xScale = -figure.node()->xScale; };
    if (figure.hasAnimation("turn"))
        figure.play("turn", flip);
    else
        flip();
}

/// Walks up out of the picture, fading into the dark.
void walkUT(Entity& figure) {
    Shape* body = figure.sprite() ? static_cast<Shape*>(figure.sprite()->strato1()) : nullptr;
    if (body) transitionFill(body, {.r = 0, .g = 0, .b = 0, .time = kFadeTime});
    muovi(figure, {.dy = -kOffstage, .animation = "walk", .time = kFadeTime},
          [&figure] { figure.node()->isVisible = false; });
}

struct NamedMove {
    std::string_view name;
    Move move;
};
constexpr NamedMove kMoves[] = {
    {"walkU", {.dy = -kFar, .animation = "walk"}}, {"walkD", {.dy = kFar, .animation = "walk"}},
    {"walkR", {.dx = kFar, .animation = "walk"}},  {"walkL", {.dx = -kFar, .animation = "walk"}},
    {"runR", {.dx = kFar, .animation = "run"}},    {"runL", {.dx = -kFar, .animation = "run"}},
    {"runD", {.dy = kFar, .animation = "run"}},
};

}  // namespace

void kinds::addWalks(Entity& figure) {
    for (const NamedMove& row : kMoves)
        figure.defineMethod(std::string(row.name),
                            [&figure, move = row.move](const ScriptArgs&) { muovi(figure, move); });
    figure.defineMethod("girati", [&figure](const ScriptArgs&) { girati(figure); });
    figure.defineMethod("walkUT", [&figure](const ScriptArgs&) { walkUT(figure); });
}

}  // namespace mirefall
