/*
 * Checks the node tree: bounds and anchors, the order of children, removal, hit testing and sprite
 * playback. Children are listed from back to front, and nodesAt gives the reverse, front to back
 * and ending with the stage. Several tests change the tree from inside a listener or after
 * removal, where handles keep nodes alive that are no longer in the tree. Sprites count frames by
 * their place in the sequence, starting at 1, and not by the number in the sheet.
 */
#include "platform/display/hitTest.h"
#include "support/pictures.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Nodes = RunFixture;
using testing::ElementsAre;

std::array<double, 4> edgesOf(const Node* node) {
    const Bounds box = node->contentBounds();
    return {box.xMin, box.yMin, box.xMax, box.yMax};
}

TEST_F(Nodes, AnchorsScalesAndGroupSizes) {
    const auto group = newGroup(nullptr, 100, 100);
    const auto rect = newRect(group, 10, 0, 20, 40);
    rect->setAnchor(0, 1);
    rect->xScale = -2;
    // With anchor (0, 1) the position is the bottom left corner, at (110, 100). The scale of -2
    // stretches the width of 20 to 40 and turns it to the left, giving 70..110, while width()
    // stays unscaled.
    EXPECT_THAT(edgesOf(rect), ElementsAre(70, 60, 110, 100));
    EXPECT_EQ(rect->width(), 20);

    newRect(group, 25, 0, 10, 10)->isVisible = false;
    newGroup(group, 500, 500);
    group->setAnchor(0, 0);
    // The hidden rectangle still counts and stretches the box to 130 and 105; the empty group at
    // 500 does not. The group's anchor has no effect until anchorChildren is set.
    EXPECT_THAT(edgesOf(group), ElementsAre(70, 60, 130, 105));
    group->anchorChildren = true;
    group->setScale(2);
    // The box of 60 by 45 now starts at the group's position and is doubled: 100 + 120 and 100 +
    // 90.
    EXPECT_THAT(edgesOf(group), ElementsAre(100, 100, 220, 190));
    EXPECT_EQ(group->contentToLocal(group->localToContent({3, 4})), (Vec2{3, 4}));
    group->remove();
    EXPECT_EQ(group->width(), 60);
}

TEST_F(Nodes, OrderChangesAtOnce) {
    const auto group = newGroup(nullptr);
    Node *a = newGroup(group), *b = newGroup(group), *c = newGroup(group);
    a->toFront();
    c->toBack();
    EXPECT_THAT(group->children(), ElementsAre(c, b, a));
    // The outcome is as if each listed node were sent to the back in turn, so the last one named
    // ends up furthest back. Null and the group itself are passed over, and of a repeated node the
    // last mention decides.
    group->lower({a, b, nullptr, group, a});
    EXPECT_THAT(group->children(), ElementsAre(a, b, c));
    // Already in that order, and the nodes keep their parent.
    group->lower({b, a});
    EXPECT_THAT(group->children(), ElementsAre(a, b, c));
    EXPECT_TRUE(a->parent() == group && b->parent() == group);
    group->lower({a, b, b, a});
    EXPECT_THAT(group->children(), ElementsAre(a, b, c));
    // In place at first and then not: the first ones counted are still there when they move.
    group->lower({c, a});
    EXPECT_THAT(group->children(), ElementsAre(a, c, b));
    EXPECT_TRUE(a->parent() == group && b->parent() == group && c->parent() == group);
    group->lower({b, c, a});
    EXPECT_THAT(group->children(), ElementsAre(a, c, b));
    group->lower({a, c});
    EXPECT_THAT(group->children(), ElementsAre(c, a, b));
    // A group cannot go into its own child, which would close a loop in the tree. The next insert
    // is valid and takes c away from the group.
    a->asGroup()->insert(group);
    a->asGroup()->insert(c);
    EXPECT_THAT(group->children(), ElementsAre(a, b));
    EXPECT_EQ(group->parent(), stage());
}

TEST_F(Nodes, RemovalReachesDescendantsAndSurvivesItsListeners) {
    const auto group = newGroup(nullptr);
    const auto child = newRect(newGroup(group), 0, 0, 10, 10);
    child->body().create({});
    const Transition moving = transition(child, {.x = 5}), fading = transitionFill(child, {.r = 0});
    Ref<Node> lateComer;
    int told = 0;
    // A listener cannot give a removed node a body again: what switches bodies leaves removed nodes alone
    // without asking.
    child->onRemoved.add([&, child] {
        ++told;
        // Removes the group again while its removal is still under way. The listener must not be
        // told a second time.
        group->remove();
        // A node added to a removed group counts as removed from the start.
        lateComer = newGroup(group);
        child->body().create({});
    });
    group->remove();
    child->remove();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(lateComer->isRemoved());
    EXPECT_FALSE(child->body().exists() || moving.isActive() || fading.isActive() || child->parent());
    // The listener holds a handle to the very node it is attached to. Unless the listeners are
    // dropped on removal, the two would keep each other alive.
    EXPECT_TRUE(child->onRemoved.empty());
}

TEST_F(Nodes, HitsGoFrontToBackThroughClipsAndMasks) {
    const auto back = newRect(nullptr, 100, 100, 200, 200);
    const auto container = newContainer(nullptr, 40, 40);
    container->setPosition(100, 100);
    const auto disc = newCircle(container, 0, 0, 25);
    EXPECT_THAT(nodesAt({100, 100}), ElementsAre(disc.get(), container.get(), back.get(), stage()));
    // The disc reaches to 125 but the container clips at 120, so the hit falls through to the
    // back.
    EXPECT_THAT(nodesAt({123, 100}), ElementsAre(back.get(), stage()));
    // Inside the container but about 27 from the disc's centre, whose radius is 25. A container is
    // not hit by its own area, only through a child.
    EXPECT_THAT(nodesAt({119, 119}), ElementsAre(back.get(), stage()));

    container->isVisible = false;
    back->alpha = 0;
    EXPECT_TRUE(nodesAt({100, 100}).empty());
    // Lets a fully transparent node be hit. Its mask still applies: the point in the red quarter
    // gets through, the one in the green quarter does not.
    back->isHitTestable = true;
    back->mask = {quarters(20)};
    EXPECT_EQ(nodesAt({95, 95}).size(), 2U);
    EXPECT_TRUE(nodesAt({105, 95}).empty());
}

TEST_F(Nodes, SpritesPlayTheirSequences) {
    const Sequences sequences = std::make_shared<std::vector<Sequence>>(std::vector<Sequence>{
        {"once", {2, 3, 4}, 100ms, 1}, {"still", {1}, 50ms, 1}, {"bounce", {1, 2, 3}, 0ms, 0, true}});
    const auto sprite = newSprite(nullptr, {quarters(20), 10, 10, 4}, sequences);
    int ended = 0;
    sprite->onEnded.add([&] { ++ended; });
    const auto frames = [&](int count) {
        std::vector<int> seen;
        // play() runs once, before the first step, so each call plays the sequence from its
        // beginning.
        for (sprite->play(); count--; seen.push_back(sprite->frame())) step();
        return seen;
    };
    expectScreen({{2, 2, kGreen}});
    // Three frames share 100ms, about 33ms each, and five steps do not yet reach the end.
    EXPECT_THAT(frames(5), ElementsAre(1, 2, 2, 3, 3));
    EXPECT_EQ(ended, 0);
    step(9);
    EXPECT_EQ(ended, 1);
    expectScreen({{2, 2, kWhite}});
    sprite->timeScale = 2;
    // At double speed three steps are enough to end it, and the last frame stays.
    EXPECT_THAT(frames(3), ElementsAre(2, 3, 3));
    EXPECT_EQ(ended, 2);

    sprite->timeScale = 1;
    sprite->setSequence("bounce");
    // A time of 0ms moves on one frame with each step, and the bounce does not show its end frames
    // twice.
    EXPECT_THAT(frames(6), ElementsAre(2, 3, 2, 1, 2, 3));
    EXPECT_FALSE(sprite->setSequence("none"));
    sprite->setSequence("still");
    step(9);
    // Choosing a sequence does not start it, so nothing ends here.
    EXPECT_EQ(ended, 2);
    // Removing the sprite from its own listener must neither break the step under way nor report
    // the end again.
    sprite->onEnded.add([&] { sprite->remove(); });
    frames(9);
    EXPECT_EQ(ended, 3);
}

// A picture of twice the pixels that its sheet is measured in, four frames of 5 by 5 in two columns.
TEST_F(Nodes, SpritesShowTheFramesOfTheirSequencesWherePicturesOfThemLie) {
    // The sheet is measured as 10 by 10 but the picture has 20 by 20 pixels, so each frame of 5
    // covers 10 pixels.
    const ImageSheet sheet{quarters(20), 5, 5, 4, 10, 10};
    const Sequences sequences = std::make_shared<std::vector<Sequence>>(
        std::vector<Sequence>{{"walk", {1, 4, 9, 0, 2}, 0ms}, {"none", {}, 0ms}});
    const auto edges = [](const Bounds& box) { return std::array{box.xMin, box.yMin, box.xMax, box.yMax}; };
    const auto pixelsOf = [&](int frame) {
        return edges(*newSheetImage(nullptr, sheet, frame)->fill.frame());
    };
    EXPECT_THAT(pixelsOf(4), ElementsAre(10, 10, 20, 20));
    EXPECT_THAT(pixelsOf(2), ElementsAre(10, 0, 20, 10));
    EXPECT_EQ(pixelsOf(0), pixelsOf(1));
    EXPECT_EQ(pixelsOf(9), pixelsOf(4));

    // Frame numbers out of the sheet show its nearest frame, shifted or not.
    for (const int shift : {0, 1}) {
        const auto sprite = newSprite(nullptr, sheet, sequences, shift);
        const int walk[] = {1, 4, 9, 0, 2};
        for (int step = 1; step <= 5; ++step) {
            sprite->setFrame(step);
            // The shift is added before the number is brought into range: 0 shifted by 1 shows
            // frame 1, whereas clamping first would give 2.
            EXPECT_EQ(edges(*sprite->fill.frame()), pixelsOf(walk[step - 1] + shift))
                << step << " shifted " << shift;
        }
        sprite->setFrame(1);
        sprite->play();
        this->step();
        EXPECT_EQ(edges(*sprite->fill.frame()), pixelsOf(walk[1] + shift));
        sprite->setSequence("none");
        // A sequence without frames falls back to the first frame, shifted like any other.
        EXPECT_EQ(edges(*sprite->fill.frame()), pixelsOf(1 + shift));
    }
}

TEST_F(Nodes, ASpritesPlaceInItsPassIsTheWholePartOfTheRemainder) {
    const double counts[] = {0,
                             0.5,
                             1 - 1e-12,
                             1,
                             3 - 1e-9,
                             3,
                             7 + 1e-9,
                             1e9 + 0.3,
                             12345678901.75,
                             0x1p62 - 1024,
                             0x1p62,
                             1e300,
                             -0.5,
                             -3.25,
                             INFINITY,
                             -INFINITY,
                             NAN};
    for (const int pass : {1, 3, 4, 7})
        for (const double count : counts) {
            // The remainder must be taken before the conversion, since many of these counts do not
            // fit an int: 12345678901.75 in passes of 4 leaves 1.75, so 1. Just below a whole
            // number it must not round up, and a negative count keeps its sign, so -3.25 in passes
            // of 4 gives -3.
            const int expected = std::isfinite(count) ? static_cast<int>(std::fmod(count, pass)) : 0;
            EXPECT_EQ(stepWithinPass(count, pass), expected) << count << " in passes of " << pass;
        }
}

}  // namespace
}  // namespace mirefall
