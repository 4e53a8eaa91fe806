#include <ranges>
#include <tuple>

#include "figures/wayfinding.h"
#include "platform/time/clock.h"
#include "support/levelFixture.h"

namespace mirefall {
namespace {

class WayfindingTest : public LevelFixture {
public:
    /// Another search that holds the figure while this one starts: none, only on its first frame, or all
    /// along.
    enum class Other { none, firstFrame, throughout };

    struct Case {
        const char* name;
        Target target;
        bool isBoss = false, givesUp = false;
        Other other = Other::none;
        std::size_t dropAfter = 0;  ///< Resumes after which the routine is dropped; 0 runs it to its end.
        bool isFound = false;
    };

    /// What a search did, frame by frame: whether the figure was marked as searching, whether it was still
    /// asked to give up, and whether the routine was over.
    struct Trace {
        bool isClearedAtOnce = false;
        std::vector<std::tuple<bool, bool, bool>> frames;
        bool isSearchingAfter = false;
        std::vector<Vec2> way;
        std::optional<Vec2> next;
    };

    template <class Start>
    Trace trace(Figure& figure, const Case& each, Start start) {
        figure.isBoss = each.isBoss;
        figure.resettaFinder = each.givesUp;
        figure.pfStartTime.reset();
        if (each.other != Other::none) figure.pfStartTime = now();
        figure.pathFinded = {figure.position()};  // a way used up, which a new search clears at once
        figure.vaiQui.reset();
        Trace result;
        {
            Routine routine = start();
            while (!routine.done() && (each.dropAfter == 0 || result.frames.size() < each.dropAfter)) {
                routine.resume();
                if (result.frames.empty()) {
                    result.isClearedAtOnce = figure.pathFinded.empty();
                    if (each.other == Other::firstFrame) figure.pfStartTime.reset();
                }
                result.frames.emplace_back(figure.pfStartTime.has_value(), figure.resettaFinder,
                                           routine.done());
                step();
            }
        }
        result.isSearchingAfter = figure.pfStartTime.has_value();
        result.way = figure.pathFinded;
        result.next = figure.vaiQui;
        return result;
    }
};

// The way finding of zombies and survivors waits its frame and searches in a routine of its own, where
// `pathFinder::find` does it all in one: both must act on the same frames, mark the figure alike and find
// the same way, of which the way finding takes the next waypoint.
TEST_F(WayfindingTest, SearchesOnTheSameFramesAsAPlainFind) {
    Enemy& zombie = addZombie({-600, 0});
    const Entity& block = addWall({0, 400}, 200, 200);
    pathFinder::init();
    const Vec2 near = zombie.position() + Vec2{100, 0}, far = zombie.position() + Vec2{1001, 0};
    const Case cases[] = {
        {.name = "near", .target = near, .isFound = true},
        {.name = "hero", .target = hero(), .isFound = true},
        {.name = "far", .target = far},
        {.name = "far for a boss", .target = far, .isBoss = true, .isFound = true},
        {.name = "asked to give up", .target = near, .givesUp = true},
        {.name = "far and asked to give up", .target = far, .givesUp = true},
        {.name = "another search all along", .target = near, .other = Other::throughout},
        {.name = "another search that ends meanwhile",
         .target = near,
         .other = Other::firstFrame,
         .isFound = true},
        {.name = "no cell at the target", .target = block.position()},
        {.name = "dropped half way", .target = hero(), .dropAfter = 4},
    };
    for (const Case& each : cases) {
        const Trace plain = trace(zombie, each, [&] { return pathFinder::find(zombie, each.target); });
        const Trace walking = trace(zombie, each, [&] { return personaggi::cercaCh(zombie, each.target); });
        ASSERT_EQ(!plain.way.empty(), each.isFound) << each.name;
        EXPECT_TRUE(walking.isClearedAtOnce && plain.isClearedAtOnce) << each.name;
        EXPECT_EQ(walking.frames, plain.frames) << each.name;
        EXPECT_EQ(walking.isSearchingAfter, plain.isSearchingAfter) << each.name;
        if (plain.way.size() > 2) {
            EXPECT_EQ(walking.next, plain.way[2]) << each.name;
            EXPECT_TRUE(std::ranges::equal(walking.way, plain.way | std::views::drop(3))) << each.name;
        } else {
            EXPECT_EQ(walking.next, std::nullopt) << each.name;
            EXPECT_EQ(walking.way, plain.way) << each.name;
        }
    }
}

}  // namespace
}  // namespace mirefall
