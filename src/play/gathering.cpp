/*
 * Makes the companions answer an object's action by stopping, gathering round the hero or fetching
 * one of them. In a gathering, those nearby only turn to the object, while the others get a timer
 * that looks for an open side of the hero and then starts runToPlace. The timers are kept by
 * companion in the level's state, so a new call replaces the one before it.
 */
#include "play/gathering.h"

#include <algorithm>
#include <map>

#include "base/util/timers.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr Vec2 kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr double kGatheringDistance = 200, kSpacing = 50;
constexpr double kNearAcross = 400, kNearInDepth = 300;
constexpr int kPlaces = 6, kAttempts = 100;

struct Gatherings {
    std::map<const Figure*, Timer> radunaTmr;
};

Task runToPlace(Figure& companion, Vec2 side, int place) {
    const Vec2 centre = hero().worldPosition();
    const Vec2 goal = centre + side * (kSpacing + kSpacing * place);
    companion.prossimoAggiornamento = 0;
    // The companion is set down at the chosen side at once and runs only the last stretch. For
    // place 1 it starts 205 from the hero and stops 100 from him.
    companion.setPosition(centre + side * (kGatheringDistance + 5 * place));
    companion.radunando = true;
    // Waits half a second if faceIt reports a turn, and otherwise goes on almost at once.
    co_await util::makeTimer(companion.faceIt(hero()) ? 500ms : 1ms);

    const Vec2 way = goal - companion.position();
    // Scales the run's time to its length, up to 3 seconds. Place 1 has 105 to go, which is 0.525
    // of 200, so it takes 1575 ms.
    const double share = std::min(1.0, std::max(std::abs(way.x), std::abs(way.y)) / kGatheringDistance);
    companion.play("run");
    co_await transition(companion.node(), {.x = goal.x, .y = goal.y, .time = 3000ms * share});
    companion.radunando = false;
    if (!companion.def.flag("statoBloccato")) companion.play("stay");
}

/// Keeps looking for a side from which the hero can be reached.
void callOver(Figure& companion, int place, int firstSide) {
    const auto attempt = [&companion, place, firstSide](TimerEvent tick) {
        // firstSide counts from 1 and is clamped to the table. With 3 only the last two sides are
        // tried, and with 0 all four.
        for (const Vec2 side : std::span(kSides).subspan(std::clamp(firstSide, 1, 4) - 1)) {
            if (!isAccessibile(hero().worldPosition() + side * kGatheringDistance, hero(), Rays::one))
                continue;
            // Ends the search, so that only one run starts. If no side ever opens, it gives up
            // after 100 tries, about 50 seconds.
            tick.source.cancel();
            runToPlace(companion, side, place);
            return;
        }
    };
    Timer& timer = level().state<Gatherings>().radunaTmr[&companion];
    // Drops a search still going on from an earlier call, or both could send the companion
    // running.
    timer.cancel();
    timer = util::makeTimer(500ms, attempt, kAttempts);
    companion.vaiQui.reset();
}

void gather(const Entity& object) {
    int place = 0;
    for (Entity* companion : level().amici) {
        // Counts robots and nearby companions too, so places may be skipped. A distant companion
        // after the sixth in the list is not called over.
        ++place;
        Figure* figure = companion->asFigure();
        if (!figure || figure->isRobot || figure->isNPC) continue;
        if (isWithin(figure->position(), hero().worldPosition(), kNearAcross, kNearInDepth))
            figure->faceIt(object);
        else if (place <= kPlaces)
            callOver(*figure, place, object.azione->radunaAmiciDa);
    }
}

void stopCompanions() {
    for (Entity* companion : level().amici) {
        if (companion->isRobot || !companion->body().isActive()) continue;
        // Movement can come from the body's velocity or from a transition such as the one in
        // runToPlace, so both are ended.
        companion->body().setLinearVelocity({});
        transitions::cancel(companion->node());
        companion->play("stay");
    }
}

void fetch(std::string_view chiave) {
    const auto found = std::ranges::find(level().amici, chiave, &Entity::chiave);
    // A key that no companion has is ignored.
    if (found == level().amici.end()) return;
    Entity& companion = **found;
    companion.setPosition(hero().worldPosition() + Vec2{kSpacing, 0});
    companion.play("stay");
    if (Figure* figure = companion.asFigure()) figure->faceIt(hero());
}

}  // namespace

void summonCompanions(const Entity& object) {
    const ActionInfo& action = *object.azione;
    // Stopping comes first, so that it cannot cut short the gathering or fetching that the same
    // action asks for.
    if (action.isAuto) stopCompanions();
    if (action.radunaAmici) gather(object);
    if (!action.radunaAmico.empty()) fetch(action.radunaAmico);
}

}  // namespace mirefall
