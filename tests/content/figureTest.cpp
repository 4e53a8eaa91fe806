/*
 * Reads figures from the game's own sources and checks their faults, their animations, their
 * frames and how their layers stack. Cast loads one source through a job, adds the test's own
 * lines and builds a library, from which figures are read by file name or all together. The last
 * test goes further and paints the poses, comparing pixels of stacked layers with a figure drawn
 * in one go.
 */
#include <gmock/gmock.h>

#include "content/contentFolder.h"
#include "core/job.h"
#include "figure/library.h"
#include "figure/painter.h"

namespace content::figure {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kOutline = {1, 2, 3, 255};

// The figures of one of the game's sources, with `extra` lines added to it.
class Cast {
public:
    // The extra lines join the source's own before the library is built, so they can use or clash
    // with what it defines. They carry the name extra.fig and count from 1, which is where the
    // fault cases look.
    explicit Cast(const std::string& source, const std::string& extra = "")
        : job_("content", source), library_(withExtra(job_.lines(), extra), job_.palette()) {}

    Figure operator[](const std::string& file) const {
        return readFigure(library_, library_.find("figure", file, {}));
    }
    std::vector<Figure> all() const {
        std::vector<Figure> figures;
        // Blocks that begin with another word, such as item, are passed over.
        for (const Block& block : library_.blocks()) {
            if (block.line.word(0) == "figure") figures.push_back(readFigure(library_, block));
        }
        return figures;
    }

private:
    static Lines withExtra(Lines lines, const std::string& extra) {
        std::ranges::copy(parseLines(extra, "extra.fig"), std::back_inserter(lines));
        return lines;
    }

    // The library is built from the job's lines and palette, so the job must be declared first:
    // members are initialised in this order.
    Job job_;
    Library library_;
};

std::vector<std::string> namesPlayingOnce(const Figure& figure) {
    std::vector<std::string> names;
    for (const Animation& animation : figure.moves.animations) {
        if (animation.repeat == 1) names.push_back(animation.name);
    }
    return names;
}

TEST(Figures, AFaultNamesItsLineAndWhatIsWrong) {
    const struct {
        const char *source, *place, *what;
    } cases[] = {
        {"figure a like=dead\n  wear kilt", ":2:", "no item 'kilt'"},
        {"figure a like=dead\n  wear tee:mauve", ":2:", "mauve"},
        {"figure a like=dead\n  cover tail 0 1", ":2:", "no bone 'tail'"},
        {"figure a like=dead\n  grid head 0 0\n    22\n    2", ":4:", "not as long"},
        {"item b\n  wear b\nfigure a like=dead b", ":2:", "wears itself"},
        {"template b like=b\nfigure a like=b", ":2:", "like itself"},
        {"moves m\n  pose p p\n  animation go\n    p\nfigure a like=dead moves=m", ":2:", "made of itself"},
        {"figure a like=human", ":1:", "needs moves="},
        {"item tee", ":1:", "defined twice"},
        {"figure a like=dead\n  outfit clown", ":2:", "no outfit 'clown'"},
        {"outfit o\n  cover head 0 1\nfigure a like=dead\n  outfit o", ":2:", "only wear lines"},
    };
    for (const auto& [source, place, what] : cases) {
        // Reading the figures is part of the check, so the fault may come from building the
        // library or from readFigure().
        EXPECT_THAT([&] { Cast("figures/wardrobe.inc", source).all(); },
                    testing::ThrowsMessage<SourceError>(
                        AllOf(HasSubstr(std::string("extra.fig") + place), HasSubstr(what))));
    }
}

TEST(Figures, AnimationsThatTheGameWaitsForEnd) {
    // The hero's list must match exactly and in order, while a zombie may have more than the names
    // asked for.
    EXPECT_THAT(namesPlayingOnce(Cast("lib/img/sprites/hero.fig")["personaggio.png"]),
                ElementsAre("turn", "turnUp", "lancia", "lancia2"));
    for (const char* source : {"lib/img/sprites/zombies.fig", "lib/img/sprites/zombiesLate.fig"}) {
        for (const Figure& zombie : Cast(source).all()) {
            EXPECT_THAT(
                namesPlayingOnce(zombie),
                testing::IsSupersetOf({"turn", "attack", "attack2", "cadi", "cadi2", "alzati", "alzati2",
                                       "die", "die2", "sdraiati", "strisciaTurn", "siediti"}))
                << zombie.file;
        }
    }
}

TEST(Figures, SheetsThatBorrowTheHerosEntryHaveHisFrames) {
    const Figure hero = Cast("lib/img/sprites/hero.fig")["personaggio.png"];
    for (const std::string source :
         {"hero.fig", "personaggio/look.fig", "personaggio/gear.fig", "superstiti/survivors.fig"}) {
        for (const Figure& figure : Cast("lib/img/sprites/" + source).all()) {
            // A figure without an entry is not held to the hero's frames.
            if (figure.entry.empty()) continue;
            EXPECT_EQ(std::pair(figure.width, figure.height), std::pair(hero.width, hero.height))
                << figure.file;
            EXPECT_TRUE(figure.moves.poses == hero.moves.poses) << figure.file;
        }
    }
}

// The arm is stacked under the shirt and the hair, so those must leave a hole wherever it passes before them.
TEST(Figures, StackedLayersLeaveTheArmInFrontAndNoGaps) {
    const Cast cast("lib/img/sprites/personaggio/look.fig",
                    "figure whole like=heroic skin=tint body trousers darkShoes top neckline long\n"
                    "figure arm like=layer skin=red nearArm");
    const Figure whole = cast["whole"];
    // From bottom to top: the arm is second, at index 1, and trousers, shirt and hair are drawn
    // over it. Its red skin tells it apart from the tinted body beneath.
    const std::vector<Figure> layers = {cast["pelle1.png"], cast["arm"], cast["gambe1.png"],
                                        cast["busto1.png"], cast["capelli4.png"]};
    for (const Pose& pose : whole.moves.poses) {
        Canvas stack(whole.width, whole.height);
        for (const Figure& layer : layers) stack.draw(paintFrame(layer, pose, kOutline), 0, 0);
        // The arm alone gets an empty outline colour, so its outline stays out of the pixel check
        // below.
        const Canvas expected = paintFrame(whole, pose, kOutline), arm = paintFrame(layers[1], pose, {});
        for (int i = 0; i < whole.width * whole.height; ++i) {
            // Equal alpha means that the stack neither leaves a gap nor covers a pixel that the
            // single figure leaves free.
            ASSERT_EQ(stack.data()[i].a, expected.data()[i].a);
            // Where the arm has a pixel, it must still show after the later layers are drawn.
            ASSERT_TRUE(arm.data()[i].a == 0 || stack.data()[i] == arm.data()[i]);
        }
    }
}

}  // namespace
}  // namespace content::figure
