// The main menu: its figures, its badges, the way into the character editor, the first visit after the
// tutorial, and the ways between the menu and a level.
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/base.h"
#include "menu/menu.h"
#include "menu/socialPopup.h"
#include "menu/statsBar.h"
#include "pilot/pilot.h"
#include "platform/platform.h"
#include "platform/system/files.h"
#include "play/leaving.h"
#include "screens/editor/editorPersonaggio.h"
#include "ui/ui.h"

namespace mirefall {
namespace {

using gameProgress::progress;
using gameProgress::settings;

// Runs the whole game under the pilot, on a temporary documents folder. Tests change `progress()`
// and `settings()` first and enter the menu afterwards, so that the menu is built from the changed
// values.
class MenuTest : public testing::Test {
public:
    MenuTest() { start(); }

    /// The game on the same documents, from the saves, up to its first scene.
    void start() {
        // A second call ends the running game here, while `documents` stays, so the new one finds
        // what the old one saved.
        pilot.reset();
        options.documents = documents.path();
        options.quiet = true;
        pilot.emplace(options, out);
        pilot->until("the first scene", [] { return scenes::current() != nullptr; });
    }
    /// Enters the menu with the progress and settings as the test has left them.
    void enterMenu() {
        settings().tutorial = true;
        scenes::gotoScene(kMenuScene);
        ASSERT_TRUE(currentMenu());
        // The buttons and the bar are brought up to date only at the first refresh, which has
        // passed after this wait.
        wait(150ms);
    }
    static Menu& menu() { return *currentMenu(); }

    // Turns a time into frames of a sixtieth of a second and adds one, so that truncation does not
    // cut the wait short: 150ms is nine frames, and at least nine are stepped.
    void wait(Millis time) { pilot->step(static_cast<int>(time / (1000ms / 60.0)) + 1); }
    void tap(Vec2 at) {
        // Without the reset, a tap soon after another could fall in the buttons' cool-down and do
        // nothing.
        resetButtonsCooldown();
        pilot->tap(at);
    }
    void tap(const Node* node) { tap(node->localToContent()); }

    /// The frontmost visible label with that text, or null.
    static Text* shown(std::string_view text, Node* node = stage()) {
        if (!node->isVisible) return nullptr;
        if (auto* label = dynamic_cast<Text*>(node)) return label->text() == text ? label : nullptr;
        // Children are tried from last to first, because later ones lie in front; where a popup
        // repeats a text of the menu behind it, the popup's label is found.
        if (const Group* group = node->asGroup())
            for (int i = group->numChildren() - 1; i >= 0; --i)
                if (Text* found = shown(text, group->children()[i])) return found;
        return nullptr;
    }
    static Text* shown(int id) { return shown(Wording(id).str()); }
    /// Taps the label with that text and lets its popup slide away.
    void press(int id) {
        const Text* label = shown(id);
        // Returns from this helper only; the test goes on after the failure is recorded.
        ASSERT_TRUE(label) << id;
        tap(label);
        wait(400ms);
    }

    // Declared before `pilot` and so destroyed after it: the folder, the options and the stream
    // outlast the game that was given them.
    TempFolder documents;
    PilotOptions options;
    std::ostringstream out;
    std::optional<Pilot> pilot;
};

TEST_F(MenuTest, CompletionCountsStarredLevelsOverTheWholeStory) {
    const auto withStars = [](int chapters, int levelsEach) {
        Progress saved;
        saved.lvls.assign(chapters, ChapterStars{});
        // Gives 1, 2, 3, 4 and then again 1 star in turn, to show that the figure counts levels
        // with a star and not the stars.
        for (ChapterStars& chapter : saved.lvls)
            for (int i = 0; i < levelsEach; ++i) chapter[i] = 1 + i % 4;
        return saved;
    };
    // Chapters, starred levels in each, and the expected percentage of 5 x 20 = 100 levels. Two
    // full chapters give 40; a sixth one adds nothing, so the figure stays at 100.
    const std::tuple<int, int, double> cases[] = {{1, 0, 0},    {1, 3, 3}, {2, 20, 40}, {5, 20, 100},
                                                  {6, 20, 100}, {3, 1, 3}, {1, 1, 1}};
    for (const auto& [chapters, levels, percent] : cases)
        EXPECT_DOUBLE_EQ(menuStats::completamento(withStars(chapters, levels)), percent)
            << chapters << "x" << levels;

    EXPECT_EQ(menuStats::etichettaSopravvivenza(1), "");
    EXPECT_EQ(menuStats::etichettaSopravvivenza(2), "2 days");
    EXPECT_EQ(menuStats::etichettaCompletamento(12.5), "Completed: 12.5%");
}

TEST_F(MenuTest, TheBarShowsTheProgressAndThePlayButtonWakesUp) {
    progress().exp = 1500;
    progress().kills = 12;
    progress().saves = 2'500'000;
    progress().sop = 2;
    progress().lvls.front()[0] = 3;
    progress().lvls.front()[1] = 1;
    scenes::gotoScene(kMenuScene);
    // Looked at before the wait, hence no `enterMenu`, which would run past the first refresh.
    EXPECT_TRUE(menu().btnGioca->disabled()) << "until the first refresh";
    EXPECT_TRUE(menu().btnSopravvivenza->disabled());
    wait(150ms);

    for (const std::string_view text : {"1.5 K", "12", "2.5 M", "(0)", "Completed: 2%", "2 days"})
        EXPECT_TRUE(shown(text)) << text;
    EXPECT_DOUBLE_EQ(progress().perc, 2);
    EXPECT_FALSE(menu().btnGioca->disabled());
    EXPECT_FALSE(menu().btnSopravvivenza->disabled());
    EXPECT_FALSE(menu().batteria->label->isVisible) << "the battery is endless";

    // Changed with the menu open: the bar follows by itself, and 4321 is shown to one decimal as
    // 4.3 K.
    progress().kills = 4321;
    progress().stelle = 7;
    wait(150ms);
    EXPECT_TRUE(shown("4.3 K"));
    EXPECT_TRUE(shown("(7)"));
}

TEST_F(MenuTest, BeforeTheFirstStarSurvivalStaysGreyAndHasNoLabel) {
    enterMenu();
    EXPECT_TRUE(menu().firstGame);
    EXPECT_TRUE(menu().btnSopravvivenza->disabled());
    EXPECT_FALSE(menu().btnGioca->disabled());
    EXPECT_TRUE(shown("Completed: 0%"));
    EXPECT_FALSE(shown("1 days"));
}

TEST_F(MenuTest, OpeningTheObjectivesAndTheBestiaryClearsTheirBadgesForGood) {
    settings().obbiettivoSbloccato = true;
    settings().zombieSbloccato = true;
    enterMenu();
    Shape& objectives = *menu().badgeObbiettivi;
    ASSERT_TRUE(objectives.isVisible);
    ASSERT_TRUE(menu().badgeDiario->isVisible);
    EXPECT_EQ(objectives.fill.gradient->from.g, 0.8) << "green, for something reached";

    tap(&objectives);
    wait(400ms);
    EXPECT_FALSE(objectives.isVisible);
    util::state().backAction();
    wait(400ms);
    // The bestiary's icon stands left of its badge, which takes the taps.
    tap(Vec2{screen::minX + 95, screen::maxY - 50});
    wait(400ms);
    EXPECT_FALSE(menu().badgeDiario->isVisible);
    util::state().backAction();
    wait(400ms);

    // The game starts again from its saves, so the checks that follow read stored settings, not
    // those left in memory.
    start();
    EXPECT_FALSE(settings().obbiettivoSbloccato);
    EXPECT_FALSE(settings().nuovoObbiettivoDelGiorno);
    EXPECT_FALSE(settings().zombieSbloccato);
    enterMenu();
    EXPECT_FALSE(menu().badgeObbiettivi->isVisible);
    EXPECT_FALSE(menu().badgeDiario->isVisible);
}

TEST_F(MenuTest, TheCustomiseButtonHandsOverToTheEditorAndTakesTheNewLookBack) {
    settings().nuoviAccessori = "capelli";
    enterMenu();
    // Holding a reference keeps the old hero's object alive after its removal, so the new hero
    // cannot reuse its address and the comparison at the end means something.
    const Ref<SmartSprite> before = menu().hero;
    ASSERT_TRUE(isLive(before));
    ASSERT_TRUE(menu().filePersonaggioCaricato);
    tap(menu().btnConfigura->bg.get());
    wait(400ms);
    EXPECT_TRUE(menu().isEditorOpen());
    EXPECT_FALSE(menu().grpGUI->isVisible);
    EXPECT_FALSE(menu().filePersonaggioCaricato);
    EXPECT_TRUE(before->isRemoved());

    util::state().backAction();
    wait(1s);
    EXPECT_FALSE(menu().isEditorOpen());
    EXPECT_TRUE(menu().grpGUI->isVisible);
    EXPECT_EQ(menu().grpGUI->x(), 0);
    EXPECT_TRUE(isLive(menu().hero));
    EXPECT_NE(menu().hero, before);
    EXPECT_TRUE(menu().filePersonaggioCaricato);
}

TEST_F(MenuTest, RightAfterTheTutorialTheEditorOpensAndThePlayButtonFliesInWhenItCloses) {
    util::state().goToConfigura = true;
    scenes::gotoScene(kMenuScene);
    MenuButton& play = *menu().btnGioca;
    // Read before the wait, while the button is parked 500 below its place at ten times its width;
    // the fly-in must end on this row.
    const double row = play.y() - 500;
    EXPECT_EQ(play.xScale, 10);
    EXPECT_FALSE(menu().badgeObbiettivi->isVisible);
    wait(400ms);
    ASSERT_TRUE(menu().isEditorOpen());
    EXPECT_FALSE(util::state().goToConfigura);
    // The editor is open but its hint comes later: not after 400ms, but within the 800ms that
    // follow.
    EXPECT_FALSE(shown(108));

    wait(800ms);
    // Both wordings stand in one label with a line break between them, and `shown` compares whole
    // texts.
    const std::string hint = Wording(108).str() + "\n" + Wording(109).str();
    EXPECT_TRUE(shown(hint));
    EXPECT_FALSE(menu().editorControls->isVisible);
    press(16);
    EXPECT_TRUE(menu().editorControls->isVisible);

    // The back key closes the editor even on the first visit, which has no cancel button.
    util::state().backAction();
    wait(500ms);
    EXPECT_TRUE(shown(112));
    EXPECT_EQ(play.xScale, 10) << "it waits for the popup";
    press(16);
    wait(1500ms);
    EXPECT_EQ(play.xScale, 1);
    EXPECT_EQ(play.y(), row);
    EXPECT_EQ(play.rotation, 0);
    EXPECT_TRUE(menu().btnSopravvivenza->disabled());

    // The request was cleared when the editor opened, so a second visit stays in the menu.
    scenes::gotoScene(kMenuScene);
    wait(400ms);
    EXPECT_FALSE(menu().isEditorOpen()) << "only once";
}

TEST_F(MenuTest, AStoryLevelIsEnteredFromTheMenuAndLeftForIt) {
    const char* plain = "tests/levels/plain.json";
    // The file takes the place of the first story level, so the test does not depend on that
    // level's real content.
    gameProgress::substituteLevel(1, 1, {plain, files::read(plain).value()});
    enterMenu();
    progress().currScn = 1;
    progress().currLvl = 1;
    menu().goToGame();
    EXPECT_EQ(scenes::currentName(), kLevelScene);
    EXPECT_FALSE(util::state().isOnMenu);
    EXPECT_FALSE(currentMenu());
    wait(500ms);

    gioco::goToMenu();
    EXPECT_EQ(scenes::currentName(), kMenuScene);
    EXPECT_TRUE(util::state().isOnMenu);
    ASSERT_TRUE(currentMenu());
    menu().reload();
    EXPECT_EQ(scenes::currentName(), kMenuScene);
    EXPECT_TRUE(currentMenu());
}

TEST_F(MenuTest, ASocialIconOpensItsPageOnlyWhenAnAddressIsSupplied) {
    ::unsetenv("MIREFALL_LINK_SOCIAL_YT");
    ::unsetenv("MIREFALL_LINK_SOCIAL_IG");
    // Both variables are cleared before the menu is built, so that the environment the tests run
    // in has no say.
    enterMenu();
    EXPECT_FALSE(menu().btnSocial) << "no page has an address, so there is nothing to show";

    ::setenv("MIREFALL_LINK_SOCIAL_YT", "https://example.org/yt", 1);
    menu().reload();
    wait(150ms);
    ASSERT_TRUE(menu().btnSocial);
    socialPopup::show(menu().grpGUI);
    wait(1200ms);
    // Only "yt" is shown, in the first place; the places after it are empty.
    tap(Vec2{screen::centerX - 60, screen::centerY - 35});
    tap(Vec2{screen::centerX, screen::centerY - 35});
    tap(Vec2{screen::centerX + 60, screen::centerY - 35});
    // The list must match exactly, so this also shows that the taps on the two empty places opened
    // nothing.
    EXPECT_THAT(device::requests().openedUrls, testing::ElementsAre("https://example.org/yt"));
    ::unsetenv("MIREFALL_LINK_SOCIAL_YT");
    util::state().backAction();
    wait(500ms);
    EXPECT_FALSE(shown(40));
}

// With nothing open in the menu, the back key asks before it leaves the game; what is open takes it first.
TEST_F(MenuTest, TheBackKeyLeavesTheGameOnlyAfterAYes) {
    enterMenu();
    pilot->execute("key back");
    wait(400ms);
    ASSERT_TRUE(shown(6101));
    press(6103);
    EXPECT_FALSE(shown(6101));
    EXPECT_FALSE(device::isExitRequested());

    // Back twice opens the question and closes it, which counts as a no; the third press has to
    // ask afresh.
    pilot->execute("key back");
    wait(400ms);
    pilot->execute("key back");
    wait(400ms);
    EXPECT_FALSE(shown(6101)) << "the back key closes the question itself";
    EXPECT_FALSE(device::isExitRequested());

    pilot->execute("key back");
    wait(400ms);
    press(6102);
    EXPECT_TRUE(device::isExitRequested());
}

// The mouse passing over a button lights it, and Enter presses what is lit; the arrows then move only over
// the question that has come up in front, and Space answers it.
TEST_F(MenuTest, TheKeysAndTheMouseDriveTheButtonsOfTheFrontLayer) {
    enterMenu();
    const Vec2 customise = menu().btnConfigura->bg->localToContent();
    pilot->execute(concat("hover ", customise.x, " ", customise.y));
    pilot->execute("key enter");
    wait(400ms);
    ASSERT_TRUE(menu().isEditorOpen());
    util::state().backAction();
    wait(1s);

    pilot->execute("key back");
    wait(400ms);
    ASSERT_TRUE(shown(6101));
    // Stay is on the left, Leave on the right; nothing behind the question is in reach.
    for (const char* key : {"tab", "right", "right", "down", "left"}) pilot->execute(concat("key ", key));
    // After the last key, left, Stay is lit, so Space must close the question without leaving the
    // game.
    pilot->execute("key space");
    wait(400ms);
    EXPECT_FALSE(shown(6101));
    EXPECT_FALSE(device::isExitRequested());
    // The mouse was last over the customise button, so this shows that Space did not press it
    // behind the question.
    EXPECT_FALSE(menu().isEditorOpen());
}

}  // namespace
}  // namespace mirefall
