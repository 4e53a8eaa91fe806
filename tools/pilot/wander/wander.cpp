/*
 * Visits the places in shuffled rounds, travelling to each and then feeding it random input until
 * its share of frames is used. The rounds have no end of their own: `Frames` throws once the
 * budget is spent, and `wander` turns that into the normal return.
 */
#include "pilot/wander/wander.h"

#include <algorithm>
#include <random>

#include "pilot/wander/randomInput.h"
#include "pilot/wander/tour.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

/// Of a visit, the way there included: long enough to play a level for a while, short enough that a
/// short run still visits every place.
int roundFrames(std::int64_t budget, std::size_t places) {
    constexpr std::int64_t kShortest = 120, kLongest = 1200;
    // A budget of 60000 over 100 places gives 600 frames each; 5000 over 100 would give 50 and is
    // raised to 120.
    return static_cast<int>(std::clamp(budget / static_cast<std::int64_t>(places), kShortest, kLongest));
}

void tour(Frames& frames, WanderReport& report, std::int64_t budget, std::uint64_t seed) {
    // Separate from the input's generator, so the number of draws an action makes does not alter
    // the order of places.
    std::mt19937_64 order(seed);
    RandomInput input(frames, report, seed);
    std::vector<Place> places = tourPlaces();
    const int length = roundFrames(budget, places.size());
    for (;;) {
        std::ranges::shuffle(places, order);
        for (const Place& place : places) {
            // Taken before the way there, whose frames count too. An action under way at the end
            // is not cut short.
            const std::int64_t end = report.frames + length;
            if (travel(frames, place, std::bernoulli_distribution(0.5)(order)))
                ++(place.chapter ? report.levels : report.overlays);
            while (report.frames < end) input.act();
        }
    }
}

}  // namespace

WanderReport wander(Pilot& pilot, std::int64_t budget, std::chrono::seconds longestFrame) {
    WanderReport report;
    Frames frames(pilot, budget, longestFrame, report);
    frames.place = "the start";
    frames.action = "nothing";
    try {
        tour(frames, report, budget, pilot.options().seed);
    } catch (const OutOfFrames&) {
        return report;
    } catch (const std::exception& failure) {
        throw PilotFailure(concat(frames.whereabouts(), ": ", failure.what()));
    }
    return report;
}

}  // namespace mirefall
