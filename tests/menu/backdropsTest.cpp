// The chapter backdrops: what each one builds and tears down, and how its figures follow the story.
#include <filesystem>

#include "base/save/gameProgress.h"
#include "base/text/txtMng.h"
#include "media/images/imgLoader.h"
#include "menu/scenario.h"
#include "platform/display/capture.h"
#include "platform/display/screen.h"
#include "platform/system/device.h"
#include "platform/time/transition.h"
#include "support/pictures.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using gameProgress::progress;

// Backdrops are built under one parent group, and the helpers read them back by walking the node
// tree.
class Backdrops : public RunFixture {
protected:
    Ref<Group> parent = newGroup(nullptr);

    /// Marks these levels completed, unlocking their chapters.
    static void complete(std::initializer_list<std::pair<int, int>> levels, int stars = 1) {
        // Chapters and levels count from 1 and the vectors from 0, so {4, 20} sets lvls[3][19].
        // Growing lvls to the chapter also creates the chapters before it, with no level completed
        // by this call. The row must already have room for the level, as the index is not checked.
        for (const auto& [chapter, level] : levels) {
            if (progress().lvls.size() < static_cast<std::size_t>(chapter)) progress().lvls.resize(chapter);
            progress().lvls[chapter - 1][level - 1] = stars;
        }
    }

    /// The figures the backdrop shows, as "sheet:sequence".
    static std::vector<std::string> figures(Node* node) {
        std::vector<std::string> found;
        // The walk calls itself through the captured variable, which is why it has a declared type
        // and not auto. A sprite is tested before a group, so nothing below a sprite is listed.
        const Hook<void(Node*)> walk = [&](Node* at) {
            if (const auto* sprite = dynamic_cast<SmartSprite*>(at)) {
                found.push_back(sprite->fileName + ":" + sprite->currSeq());
            } else if (Group* group = at->asGroup()) {
                for (const Ref<Node>& child : group->children()) walk(child.get());
            }
        };
        walk(node);
        return found;
    }

    // Searches depth first and returns the first sprite made from that sheet, or null. The pointer
    // is borrowed: it does not keep the sprite alive once the backdrop lets go of it.
    static SmartSprite* find(Node* node, std::string_view sheet) {
        if (auto* sprite = dynamic_cast<SmartSprite*>(node))
            return sprite->fileName == sheet ? sprite : nullptr;
        if (Group* group = node->asGroup())
            for (const Ref<Node>& child : group->children())
                if (SmartSprite* found = find(child.get(), sheet)) return found;
        return nullptr;
    }
};

// What one chapter's backdrop must have after init(). Rows are looked up by chapter - 1, so the
// table below has to stay in chapter order.
struct Expected {
    int titolo;
    double scalaCh;
    std::size_t layers;
    Color coloreBox;
};

// Each backdrop is built, looked at, freed twice and built again, asking for nothing that is missing. The
// pictures land in a temporary folder at both window sizes, to be looked at.
TEST_F(Backdrops, EachBuildsItsLayersFreesTwiceAndBuildsAgain) {
    const Expected expected[] = {{600, 1.25, 3, {0.751, 0.5, 0.25}}, {601, 1.5, 7, {0.51, 0.51, 0}},
                                 {602, 1.5, 5, {0.75, 0.5, 1}},      {603, 1.5, 7, {0.5, 0.75, 1}},
                                 {604, 1.5, 8, {0.51, 0.751, 0.3}},  {605, 1.5, 7, {0, 1, 0}}};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mirefall-backdrops";
    std::filesystem::create_directories(folder);
    // Chapters run from 1 to 6, and the numbers just outside that range give null.
    EXPECT_EQ(scenario(0), nullptr);
    EXPECT_EQ(scenario(7), nullptr);
    for (const std::string size : {"800x400", "1600x800"}) {
        // The size is set before restart() so that the new run starts with it. The language and
        // the parent group are then made again, since the ones from before belong to the run that
        // ended.
        options.width = size == "800x400" ? 800 : 1600;
        options.height = options.width / 2;
        restart();
        txtMng::loadLang("EN");
        parent = newGroup(nullptr);
        for (int chapter = 1; chapter <= 6; ++chapter) {
            SCOPED_TRACE(chapter);
            const Expected& want = expected[chapter - 1];
            Scenario* backdrop = scenario(chapter);
            ASSERT_NE(backdrop, nullptr);
            // Asking twice gives the same object, so a backdrop is reused and free() has to leave
            // it ready for another init().
            EXPECT_EQ(scenario(chapter), backdrop);
            backdrop->init(parent.get());
            EXPECT_TRUE(backdrop->initialized);
            EXPECT_EQ(backdrop->titolo, want.titolo);
            EXPECT_TRUE(txtMng::hasText(backdrop->titolo));
            EXPECT_EQ(backdrop->scalaCh, want.scalaCh);
            EXPECT_EQ(backdrop->coloreBox, want.coloreBox);
            ASSERT_EQ(backdrop->gruppi.size(), want.layers);
            EXPECT_EQ(parent->children().back().get(), backdrop->grpBG.get());
            for (const Ref<Group>& layer : backdrop->gruppi)
                EXPECT_EQ(layer->parent(), backdrop->grpBG.get());
            wait(3s);
            readScreen().save(folder / ("chapter" + std::to_string(chapter) + "-" + size + ".png"));

            // The reference keeps the first group alive past free(). It can then still be asked
            // whether it was removed, and the group built next cannot get the same address, which
            // would spoil the comparison below.
            const Ref<Group> built = backdrop->grpBG;
            backdrop->free();
            EXPECT_FALSE(backdrop->initialized);
            EXPECT_TRUE(built->isRemoved());
            backdrop->free();
            step();
            backdrop->init(parent.get());
            // If free() left the old layers in the list, this count would be twice as high.
            EXPECT_EQ(backdrop->gruppi.size(), want.layers);
            EXPECT_NE(backdrop->grpBG, built);
            backdrop->init(parent.get());
            EXPECT_EQ(parent->numChildren(), 1) << "a second init without a free replaces the first";
            step();
            backdrop->free();
            EXPECT_EQ(parent->numChildren(), 0);
        }
        EXPECT_THAT(missing, ::testing::IsEmpty());
    }
}

// The cancelling reaches beyond the backdrop's own nodes: a rectangle that has nothing to do with
// it stops as well. A backdrop that is not built must leave running transitions alone.
TEST_F(Backdrops, FreeCancelsEveryTransitionButOnlyWhenBuilt) {
    Scenario* backdrop = scenario(4);
    const Ref<Shape> elsewhere = newRect(nullptr, 0, 0, 10, 10);
    transition(elsewhere.get(), {.x = 100, .time = 100ms});
    backdrop->free();
    wait(200ms);
    EXPECT_EQ(elsewhere->x(), 100) << "a free before any init cancels nothing";

    backdrop->init(parent.get());
    transition(elsewhere.get(), {.x = 200, .time = 100ms});
    backdrop->free();
    // The move to x 200 was cancelled before a single step, so x stays at the 100 reached earlier,
    // while this later move of y is free to finish.
    transition(elsewhere.get(), {.y = 50, .time = 100ms});
    wait(200ms);
    EXPECT_EQ(elsewhere->x(), 100);
    EXPECT_EQ(elsewhere->y(), 50) << "what starts after the free runs to its end";
    backdrop->free();
}

TEST_F(Backdrops, FiguresFollowTheStory) {
    using Levels = std::initializer_list<std::pair<int, int>>;
    // One state of the story: the levels completed, the figures that must then be present and
    // those that must be absent. Figures in neither list are not checked, so a row need not be
    // complete.
    struct Case {
        int chapter;
        Levels completed;
        std::vector<std::string> shown, hidden;
    };
    const std::vector<Case> cases = {
        {1,
         {},
         {"chr_giornalista.png:stay", "chr_portantino.png:stay", "zombie_zuduzi.png:stay"},
         {"zombie_portantino.png:stay", "zombie_zuduzi2.png:stay"}},
        {1,
         {{1, 7}, {1, 15}, {1, 18}},
         {"zombie_portantino.png:stay", "zombie_zuduzi2.png:stay"},
         {"chr_giornalista.png:stay", "chr_portantino.png:stay"}},
        {2,
         {},
         {"chr_zevoz.png:sano", "chr_prete.png:normale", "superstiti/chr_superstiteZuvuza.png:stay"},
         {"zombie_15.png:stay1"}},
        {2,
         {{2, 18}},
         {"superstiti/chr_superstiteZuvuza.png:stay", "chr_prete.png:keepAttacking", "zombie_15.png:stay1"},
         {"chr_prete.png:normale"}},
        {2, {{2, 3}, {2, 19}}, {"chr_zevoz.png:armaOff"}, {"superstiti/chr_superstiteZuvuza.png:stay"}},
        {3,
         {},
         {"chr_larsen.png:famiglia", "chr_tarnic.png:stay", "chr_scienziato.png:stay"},
         {"zombie_20.png:stay1"}},
        {3,
         {{3, 9}, {3, 12}},
         {"chr_larsen.png:stay", "chr_tarnic.png:stay2", "zombie_20.png:stay1"},
         {"chr_scienziato.png:stay"}},
        {4, {}, {"chr_maulke.png:stay"}, {"chr_maulke2.png:stay"}},
        {4, {{4, 20}}, {"chr_maulke2.png:stay"}, {"chr_maulke.png:stay"}},
        {5,
         {},
         {"chr_bambino.png:stay", "chr_zura.png:stay", "chr_zura3C.png:stay", "chr_zura4.png:stay"},
         {"chr_damon.png:stay", "chr_bambinoMostro.png:stay", "chr_maulke2.png:stay"}},
        {5,
         {{5, 4}, {5, 15}, {5, 18}, {5, 20}},
         {"chr_damon.png:stay", "chr_bambinoMostro.png:stay", "chr_maulke2.png:stay",
          "zombie_zuduzi2.png:stay", "chr_tarnic.png:stay2", "chr_prete.png:keepAttacking"},
         {"chr_bambino.png:stay", "chr_zura.png:stay", "chr_zura3B.png:stay"}},
        {6, {{4, 20}}, {}, {"chr_maulke.png:stay", "chr_maulke2.png:stay"}},
    };
    for (const Case& c : cases) {
        // The case number is the distance of c from the start of the vector, which works because
        // the loop takes c by reference and not as a copy.
        SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter << ", case " << (&c - cases.data()));
        // Progress from the case before would otherwise carry over and swap figures that this case
        // expects unchanged.
        gameProgress::newGame();
        complete(c.completed, 4);
        Scenario* backdrop = scenario(c.chapter);
        backdrop->init(parent.get());
        const std::vector<std::string> shown = figures(backdrop->grpBG.get());
        for (const std::string& figure : c.shown) EXPECT_THAT(shown, ::testing::Contains(figure));
        for (const std::string& figure : c.hidden)
            EXPECT_THAT(shown, ::testing::Not(::testing::Contains(figure)));
        backdrop->free();
    }
}

TEST_F(Backdrops, ALevelOfALockedChapterCountsAsNotDone) {
    gameProgress::newGame();
    // Two stars are enough to count as done here, where the table above uses four.
    complete({{1, 15}}, 2);
    scenario(1)->init(parent.get());
    EXPECT_THAT(figures(scenario(1)->grpBG.get()),
                ::testing::Not(::testing::Contains("chr_giornalista.png:stay")));
    scenario(1)->free();
    // Chapter 2 is locked: its levels are not even zero.
    ASSERT_FALSE(gameProgress::getLvl(2, 18));
    scenario(2)->init(parent.get());
    EXPECT_THAT(figures(scenario(2)->grpBG.get()), ::testing::Contains("chr_prete.png:normale"));
    scenario(2)->free();
}

// The hand moves in steps of 20 units, about one a second, and each step leaves a stain in the
// front layer. The waits run a little past a whole second so that a step has ended when it is
// checked.
TEST_F(Backdrops, TheHandCrawlsLeavingStainsTurnsAtTheEdgeAndStopsWithTheBackdrop) {
    Scenario* backdrop = scenario(2);
    backdrop->init(parent.get());
    Group* front = backdrop->gruppi.back().get();
    SmartSprite* hand = find(front, "mano.png");
    ASSERT_NE(hand, nullptr);
    const double start = hand->x();
    // A negative scale mirrors the sprite while it goes right; after the turn at the edge it is
    // positive.
    EXPECT_EQ(hand->xScale, -2);
    EXPECT_EQ(hand->currSeq(), "walk");
    wait(1100ms);
    EXPECT_EQ(hand->x(), start + 20);
    EXPECT_EQ(hand->currSeq(), "stay");
    const int withOneStain = front->numChildren();
    wait(1000ms);
    EXPECT_EQ(front->numChildren(), withOneStain + 1) << "a second step, a second stain";
    const auto* bush = dynamic_cast<Picture*>(front->children().back().get());
    ASSERT_NE(bush, nullptr);
    EXPECT_EQ(bush->fileName, "lib/img/scenes/menu/2/cespuglio.png") << "the bush stays in front";
    // The hand is next to last and the bush last, so new stains must be inserted below both and
    // not appended.
    EXPECT_EQ(front->children()[front->children().size() - 2].get(), hand);

    wait(1000ms);
    // Puts the hand beyond the right edge instead of waiting for it to crawl there. It must turn
    // and take one step back, ending at maxX + 40.
    hand->setX(screen::maxX + 60);
    wait(2000ms);
    EXPECT_EQ(hand->xScale, 2);
    EXPECT_EQ(hand->x(), screen::maxX + 60 - 20);
    // At about a step a second, twelve seconds would add far more than five stains if old ones
    // were not removed.
    wait(12s);
    EXPECT_LE(front->numChildren(), withOneStain + 5) << "old stains fade and go";

    // The backdrop gives up its nodes in free(), so the hand needs an owner here for its position
    // to be read afterwards.
    const Ref<SmartSprite> held{hand};
    backdrop->free();
    const double left = held->x();
    wait(5s);
    EXPECT_EQ(held->x(), left);
    EXPECT_TRUE(front->isRemoved());
}

TEST_F(Backdrops, TheNeonIsDrawnAgainWhenTheAppResumesUntilTheBackdropIsFreed) {
    Scenario* backdrop = scenario(3);
    // Starting with no listeners makes the checks below meaningful: one that appears comes from
    // init(), and an empty list at the end shows that free() took it away.
    ASSERT_TRUE(device::events().resumed.empty());
    backdrop->init(parent.get());
    EXPECT_FALSE(device::events().resumed.empty());
    auto* light = dynamic_cast<Snapshot*>(backdrop->gruppi[3]->children().front().get());
    ASSERT_NE(light, nullptr);
    step();
    const Color before = readScreen().at(400, 200);
    // A change inside the snapshot shows only once it is drawn again.
    forEachShape(light->group(), [](Shape& shape) { shape.setFillColor(kBlack); });
    step();
    EXPECT_THAT(readScreen().at(400, 200), IsColor(before));
    run().suspend();
    run().resume();
    step();
    EXPECT_THAT(readScreen().at(400, 200), ::testing::Not(IsColor(before)));
    backdrop->free();
    EXPECT_TRUE(device::events().resumed.empty());
}

}  // namespace
}  // namespace mirefall
