// Level selection: which levels open, the stars, the chapter carousel and the two popups into play.
#include "media/images/imgLoader.h"
#include "menu/menu.h"
#include "menu/scenario.h"
#include "menu/selezioneLivello.h"
#include "platform/display/capture.h"
#include "platform/system/files.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using gameProgress::progress;
namespace sel = selezioneLivello;

constexpr int kPlayText = 6;

// Takes the level scene's place, so that a press on play changes the current scene's name without
// a level being built.
struct LevelProbe : Scene {
    void create(Group*) override {}
};

/// A plain backdrop, for a menu that has none of its own.
struct TestBackdrop : Scenario {
    void init(Group* mainGrp) override {
        grpBG = newGroup(mainGrp);
        newRect(grpBG, screen::centerX, screen::centerY, screen::width, screen::height, {0.2, 0.3, 0.25});
        initialized = true;
    }
    void free() override {
        // The first call clears the flag, and a second one returns before it reaches a group that
        // is gone. `init` sets the flag again.
        if (!std::exchange(initialized, false)) return;
        transitions::cancelAll();
        discard(grpBG);
    }
};

ChapterStars allStarred(int stars = 1) {
    ChapterStars chapter;
    chapter.fill(stars);
    return chapter;
}

// A point inside a level's cell, five cells to a row, with levels counted from 1. Level 8 gives
// column 7 % 5 + 1 = 3 and row 7 / 5 + 1 = 2, so the point is centerX, centerY - 55.
Vec2 cellAt(int lvl) {
    const int column = (lvl - 1) % 5 + 1, row = (lvl - 1) / 5 + 1;
    return {screen::centerX - 300 + 100 * column, screen::centerY - 195 + 70 * row};
}

void collect(Node* node, std::string_view file, std::vector<Picture*>& found) {
    // A hidden node ends the search for its whole subtree, so pictures in a hidden group do not
    // count even if they are visible themselves.
    if (!node->isVisible) return;
    // The end of the path is compared, so "menu/stella.png" does not also pick up
    // "menu/stellaBig.png".
    if (auto* picture = dynamic_cast<Picture*>(node); picture && picture->fileName.ends_with(file))
        found.push_back(picture);
    if (Group* group = node->asGroup())
        for (const Ref<Node>& child : group->children()) collect(child, file, found);
}

class LevelSelection : public UiFixture {
public:
    // The menu is the real one and only the level scene is replaced. The first level of each
    // chapter gets the objective whose picture the popup test looks for; the others get a
    // different one.
    LevelSelection() {
        scenes::define(std::string(kMenuScene), [] { return std::make_unique<Menu>(); });
        scenes::define(std::string(kLevelScene), [] { return std::make_unique<LevelProbe>(); });
        // Every story level of the first three chapters is made, whatever the game holds now.
        for (int scn = 1; scn <= 3; ++scn)
            for (int lvl = 1; lvl <= util::kLevelsPerChapter; ++lvl)
                gameProgress::substituteLevel(scn, lvl,
                                              {concat("test/", scn, '_', lvl, ".json"),
                                               lvl == 1 ? R"({"obbiettivo": {"tipo": "superstite"}})"
                                                        : R"({"obbiettivo": {"tipo": "kill"}})"});
    }
    // The run ends here, before the members are destroyed, because the menu may still point to
    // `backdrop`.
    ~LevelSelection() override { endRun(); }

    Menu* enterMenu() {
        scenes::gotoScene(kMenuScene);
        step();
        Menu* menu = currentMenu();
        if (menu && !menu->scenario) {
            menu->scenario = &backdrop;
            backdrop.init(menu->grpBG);
        }
        return menu;
    }
    /// Opens the grid from the menu and waits until it has arrived.
    void openGrid() {
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(enterMenu());
        // Set before the grid opens, since the grid takes over the back key: `menuBacks` then
        // grows only if the action is put back after closing.
        util::state().backAction = [this] { ++menuBacks; };
        sel::apriSelezioneLivello();
        wait(600ms);
        ASSERT_TRUE(sel::griglia());
    }
    static std::vector<Picture*> inGrid(std::string_view file) {
        std::vector<Picture*> found;
        if (Group* grid = sel::griglia()) collect(grid, file, found);
        return found;
    }
    void drag(std::vector<double> xs) {
        constexpr double y = 385;
        touch(TouchPhase::began, {xs.front(), y});
        // The first move repeats the starting point and covers no distance. `xs` must hold at
        // least one value, since its front and back are read.
        for (const double x : xs) touch(TouchPhase::moved, {x, y});
        touch(TouchPhase::ended, {xs.back(), y});
    }

    TestBackdrop backdrop;
    int menuBacks = 0;
};

TEST(LevelUnlocking, EveryLevelUpToTheFirstWithoutAStarIsOpen) {
    ChapterStars sevenWon{};
    std::fill_n(sevenWon.begin(), 7, 2);
    sevenWon[14] = 3;  // A later level with stars does not open what lies before it.
    // Stars, the last open level, and a number used only in the failure message. With levels 1 to
    // 7 won, level 8 is the last open one, and level 15 stays shut despite its three stars.
    const std::tuple<ChapterStars, int, int> cases[] = {
        {ChapterStars{}, 1, 1}, {sevenWon, 8, 8}, {allStarred(), 20, 20}, {allStarred(4), 20, 20}};
    for (const auto& [stars, lastOpen, checked] : cases)
        for (int lvl = 1; lvl <= util::kLevelsPerChapter; ++lvl)
            EXPECT_EQ(sel::isAperto(stars, lvl), lvl <= lastOpen)
                << "level " << lvl << " of case " << checked;
    EXPECT_FALSE(sel::isAperto(allStarred(), 21));
    EXPECT_FALSE(sel::isAperto(allStarred(), 0));
}

TEST_F(LevelSelection, TheGridsCloseButtonWearsTheChaptersTint) {
    openGrid();
    const Color tint = currentMenu()->scenario->coloreBox;
    // A white tint would multiply each channel by 1, and the comparison below could not tell a
    // tinted button from a plain one.
    ASSERT_NE(tint, kWhite);
    const Ref<MenuButton> plain = createCoolButtonMenu(50, nullptr, 0, 0, stage());
    MenuButton* close = nullptr;
    for (const Ref<Node>& child : sel::griglia()->children())
        if (auto* button = dynamic_cast<MenuButton*>(child.get())) close = button;
    ASSERT_TRUE(close);
    ASSERT_TRUE(close->bg->fill.gradient);
    const Color from = close->bg->fill.gradient->from, untinted = plain->defFill.from;
    EXPECT_DOUBLE_EQ(from.r, untinted.r * tint.r);
    EXPECT_DOUBLE_EQ(from.g, untinted.g * tint.g);
    EXPECT_DOUBLE_EQ(from.b, untinted.b * tint.b);
    plain->remove();
}

TEST_F(LevelSelection, LockedLevelsTakeNoTapAndEmptyStarPlacesAreBlack) {
    ChapterStars& stars = progress().lvls[0];
    stars = {3, 2, 1, 3, 1, 2, 1};
    stars[11] = 2;
    openGrid();
    EXPECT_EQ(inGrid("GUI/arrowR.png").size() + inGrid("GUI/arrowL.png").size(), 0u);

    const std::vector<Picture*> places = inGrid("menu/stella.png");
    // Twenty levels with three places each; 15 stars are won, so 45 places are black.
    ASSERT_EQ(places.size(), 60u);
    const auto dark =
        std::ranges::count_if(places, [](const Picture* star) { return star->fill.color == kBlack; });
    EXPECT_EQ(dark, 60 - (3 + 2 + 1 + 3 + 1 + 2 + 1 + 2));

    tap(cellAt(9));
    wait(700ms);
    EXPECT_FALSE(shown(kPlayText)) << "level 9 lies after the first level without a star";
    tap(cellAt(8));
    wait(700ms);
    EXPECT_TRUE(shown(kPlayText));
    EXPECT_TRUE(shown("#8"));

    back();  // The popup,
    wait(300ms);
    EXPECT_FALSE(shown(kPlayText));
    ASSERT_TRUE(sel::griglia());
    back();  // then the grid.
    wait(600ms);
    EXPECT_FALSE(sel::griglia());
    // The third press finds neither popup nor grid, so it must reach the action set in `openGrid`.
    back();
    EXPECT_EQ(menuBacks, 1) << "the menu's back action is in place again";
    EXPECT_TRUE(currentMenu()->grpGUI->isVisible);
    EXPECT_EQ(currentMenu()->grpGUI->y(), 0);
}

TEST_F(LevelSelection, WithTheFourthStarEveryCellHasFourPlacesAndThePopupFourBigOnes) {
    progress().quartaStella = 1;
    progress().lvls[0] = allStarred(3);
    // All chapters exist and are complete, the case in which opening the grid must not append
    // another.
    progress().lvls.resize(util::scnTot, allStarred(3));
    openGrid();
    EXPECT_EQ(progress().lvls.size(), static_cast<std::size_t>(util::scnTot)) << "no sixth chapter";
    EXPECT_EQ(inGrid("menu/stella.png").size(), 80u);
    tap(cellAt(20));
    wait(700ms);
    EXPECT_EQ(inGrid("menu/stellaBig.png").size(), 4u + 3) << "four places, three of them lit";
}

TEST_F(LevelSelection, ADragChangesChapterOnceAndTheBackKeyStillLeadsToTheMenu) {
    progress().lvls[0] = allStarred();
    progress().lvls.push_back(allStarred());
    openGrid();
    ASSERT_EQ(progress().lvls.size(), 3u) << "the second chapter is complete, so the third opens";
    EXPECT_EQ(inGrid("GUI/arrowL.png").size(), 0u);
    EXPECT_EQ(inGrid("GUI/arrowR.png").size(), 1u);

    // Set away from 1 so that the reset by the chapter change shows.
    progress().currLvl = 7;
    Scenario* const first = currentMenu()->scenario;
    // Five steps of 10 to the left, 50 in all: the chapter must change once for the whole gesture,
    // and not again for the moves that follow the change.
    drag({300, 290, 280, 270, 260, 250});
    wait(800ms);
    EXPECT_EQ(progress().currScn, 2) << "one chapter for one drag";
    EXPECT_EQ(progress().currLvl, 1);
    // Numbers run on across chapters: the second starts at 20 + 1.
    EXPECT_TRUE(shown("#21"));
    EXPECT_FALSE(first->initialized) << "the first chapter's backdrop is freed";
    // The hero stands in the same layer.
    EXPECT_EQ(currentMenu()->grpPersonaggio->numChildren(), 1) << "the old backdrop's picture has gone";
    EXPECT_EQ(inGrid("GUI/arrowL.png").size(), 1u);

    drag({300, 310, 320});
    wait(600ms);
    EXPECT_EQ(progress().currScn, 1);
    EXPECT_TRUE(shown("#1"));

    back();
    wait(600ms);
    EXPECT_FALSE(sel::griglia());
    back();
    EXPECT_EQ(menuBacks, 1);
}

TEST_F(LevelSelection, AnArrowTapMovesOneChapterAndTheBackdropSlidesAsAPicture) {
    progress().lvls = {allStarred(), allStarred(), ChapterStars{}};
    progress().currScn = 2;
    openGrid();
    const std::vector<Picture*> right = inGrid("GUI/arrowR.png");
    ASSERT_EQ(right.size(), 1u);
    tap(right.front()->localToContent());
    // This second gesture starts while the slide set off by the arrow is under way, and it must
    // not start another change.
    touch(TouchPhase::began, {300, 385});
    touch(TouchPhase::moved, {300, 385});
    touch(TouchPhase::moved, {200, 385});  // A drag on the grid that is leaving already
    touch(TouchPhase::ended, {200, 385});
    // The wait has to end while the slide is still running; later the picture is gone and only the
    // hero remains.
    wait(250ms);
    EXPECT_EQ(currentMenu()->grpPersonaggio->numChildren(), 2)
        << "the backdrop left, as a picture, by the hero";
    wait(600ms);
    EXPECT_EQ(progress().currScn, 3);
    EXPECT_TRUE(shown("#41"));
    tap(cellAt(2));
    wait(700ms);
    EXPECT_FALSE(shown(kPlayText)) << "a fresh chapter opens its first level only";
}

TEST_F(LevelSelection, ThePopupShowsTheObjectiveAndTheScreenshotAndItsPlayButtonStartsTheLevel) {
    // Four by four pixels of four bytes each. The file is named chapter, underscore, level, and is
    // saved before the popup that shows it opens.
    Pixels shot{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 200)};
    ASSERT_TRUE(shot.save(files::documentsFolder() / "1_1.jpg"));
    openGrid();
    tap(cellAt(1));
    wait(700ms);
    EXPECT_TRUE(shown(Wording({70, 72})));
    EXPECT_TRUE(shown(137));
    EXPECT_EQ(inGrid("menu/o_superstite.png").size(), 1u);
    const Group* popup = sel::griglia()->children().back()->asGroup();
    const auto isScreenshot = [](const Ref<Node>& node) {
        // The screenshot is not a `Picture` with a file name to search by, so it is recognised as
        // a plain shape of this size.
        return !dynamic_cast<Picture*>(node.get()) && node->asShape() && node->width() == 270 &&
               node->height() == 210;
    };
    EXPECT_TRUE(std::ranges::any_of(popup->children().back()->asGroup()->children(), isScreenshot));

    progress().currScn = 1;
    press(kPlayText);
    EXPECT_EQ(progress().currLvl, 1);
    EXPECT_EQ(scenes::currentName(), kLevelScene);
}

TEST_F(LevelSelection, ALevelThatIsNotMadeYetCannotBeStarted) {
    // The third chapter's stars unlock the fourth, but the constructor made levels for three only,
    // so being open and being playable differ here.
    progress().lvls = {allStarred(), allStarred(), allStarred(), ChapterStars{}};
    EXPECT_TRUE(sel::isGiocabile(3, 20));
    EXPECT_FALSE(sel::isGiocabile(4, 1)) << "the fourth chapter has no levels yet";
    EXPECT_FALSE(sel::isGiocabile(5, 1)) << "nor is it unlocked";
    progress().currScn = 4;
    openGrid();
    tap(cellAt(1));
    wait(700ms);
    EXPECT_FALSE(shown(kPlayText));
}

TEST_F(LevelSelection, TheSurvivalPopupStartsARunAndGoesWithTheBackKey) {
    ASSERT_TRUE(enterMenu());
    util::state().backAction = [this] { ++menuBacks; };
    sel::apriSopravvivenza();
    wait(600ms);
    EXPECT_TRUE(shown(5));
    EXPECT_TRUE(shown(612));
    back();
    wait(300ms);
    EXPECT_FALSE(shown(612));
    back();
    EXPECT_EQ(menuBacks, 1);

    sel::apriSopravvivenza();
    wait(600ms);
    press(kPlayText);
    EXPECT_TRUE(util::state().isSopravvivenza);
    EXPECT_EQ(scenes::currentName(), kLevelScene);
}

}  // namespace
}  // namespace mirefall
