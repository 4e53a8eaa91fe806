// A survivor's thought: notice the hero, and keep up with him.
#include <algorithm>

#include "figures/survivor/survivor.h"
#include "figures/wayfinding.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kFoundWithin = 150, kFullSpeedGap = 100, kSlowestWalk = 10;
constexpr int kThoughtsPerFace = 100, kStuckLimit = 50;

bool seesHero(Survivor& survivor) {
    return bool(isAccessibile(survivor, hero().worldPosition(), Rays::one));
}

}  // namespace

/// A thought that runs to its end rests for one frame more than one that is cut short.
Routine Survivor::follow() {
    if (!isFreeToFollow()) co_return;
    if (isAttivo) {
        if (actAsCompanion() || cicloAttacco) co_return;
        if (isSuperstite ? hero().isNascosto : !level().amiciCombattivi) co_return;

        const bool isDirect = !isBodyPaused && seesHero(*this);
        std::optional<Vec2> waypoint;
        if (isDirect && !vaiQuiDaPorta) {
            personaggi::dropWay(*this);
        } else {
            if (!vaiQui) co_await personaggi::cercaCh(*this, hero());
            waypoint = vaiQui;
            personaggi::nextGoal(*this, hero().worldPosition());
        }
        if (isStuck(isDirect) || !headFor(waypoint, isDirect)) co_return;
    }
    co_await Routine::yield;
}

/// Also stops it, so that it moves only as long as it keeps deciding to.
bool Survivor::isFreeToFollow() {
    body().setLinearVelocity({});
    if (!level().isReady || !exists()) return false;
    if (++thoughts_ % kThoughtsPerFace == 0) mostraFaccia();
    if (bloccato || isNascosto || rest_.isActive() || radunando) return false;
    if (!isSuperstite || !node()->isVisible || isBodyPaused) return true;

    watchForHero();
    if (!greenLight) play("stay");
    return greenLight;
}

void Survivor::watchForHero() {
    const bool isNear =
        isWithin(position(), hero().worldPosition(), kFoundWithin, kFoundWithin) && seesHero(*this);
    if (isNear) attiva();
    if (semaforoGrp_) semaforoGrp_->isVisible = isNear;
}

/// Skips a cell of its path when it has got nowhere for too long.
bool Survivor::isStuck(bool isDirect) {
    const std::optional<double> waypointX = vaiQui ? std::optional(vaiQui->x) : std::nullopt;
    const bool isGettingNowhere =
        (waypointX && waypointX == lastWaypointX_) || (lastX_ && std::abs(x() - *lastX_) < 1);
    stuckThoughts_ = isGettingNowhere && !isDirect ? stuckThoughts_ + 1 : 0;
    lastWaypointX_ = waypointX;
    lastX_ = x();
    if (stuckThoughts_ <= kStuckLimit) return false;

    stuckThoughts_ = 0;
    vaiQui.reset();
    if (!pathFinded.empty()) pathFinded.erase(pathFinded.begin());
    return true;
}

/// False when it has to turn first, or has arrived.
bool Survivor::headFor(std::optional<Vec2> waypoint, bool isDirect) {
    const Hero& ch = hero();
    Vec2 goal = waypoint.value_or(ch.worldPosition());
    if (isTurning() || faceIt(goal.x)) return false;

    if (!waypoint && !isSuperstite && ch.underAttack && !ch.underAttack->morto) {
        goal = ch.underAttack->position();
    } else if ((!waypoint && ch.isNascosto) ||
               isWithin(position(), ch.worldPosition(), ditanzaMinDaCh, ditanzaMinDaCh)) {
        vaiQui.reset();
        stayFermo();
        return false;
    }

    const auto pace = [this](double gap) {
        return std::clamp(gap, -kFullSpeedGap, kFullSpeedGap) * velocita;
    };
    const Vec2 velocity{pace(goal.x - x()), pace(goal.y - y())};
    body().setLinearVelocity(velocity);
    if (std::max(std::abs(velocity.x), std::abs(velocity.y)) > kSlowestWalk)
        play("walk");
    else if (!isDirect)
        stayFermo();
    return true;
}

}  // namespace mirefall
