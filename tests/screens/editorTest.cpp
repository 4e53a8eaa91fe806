// The character editor: the styles it offers, the name rules, what it saves, and the first run.
#include "screens/editor/editorPersonaggio.h"
#include "support/pictures.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using gameProgress::personaggio;
using gameProgress::progress;
using gameProgress::settings;
namespace editor = editorPersonaggio;

// Where the panel's controls lie on the screen.
constexpr Vec2 kLeftArrow{594, 160}, kRightArrow{706, 160}, kFirstTile{594, 202}, kNickField{150, 65},
    kCurseField{650, 65};
// Index of the sleeves' group among the children of editor::grp(). It follows the order in which
// the editor adds its layers, so a new layer below the sleeves shifts it.
constexpr int kSleeveLayer = 6;
// The ordinary fill of a heading. A heading that still points to an untried style is white
// instead.
constexpr Color kHeadColour{0.9, 0.9, 0.6};

class EditorTest : public UiFixture {
public:
    EditorTest() { settings().lang = "EN"; }

    // Resets the count first, so `closed` speaks of the latest opening alone, even in tests that
    // open the editor several times.
    void open() {
        closed = 0;
        editor::init({.mainFrame = frame.get(), .onClose = [this] { ++closed; }});
        wait(300ms);
    }
    /// The number that the open panel shows.
    static std::string styleShown() {
        // Probes the labels from "#0" up and returns the first one on the screen. A style above 24
        // would read as "none", so the bound has to grow with the styles.
        for (int style = 0; style <= 24; ++style)
            if (shown(concat("#", style))) return concat("#", style);
        return "none";
    }
    // Waits after each tap so that one step has finished before the next begins. With `times` at 0
    // it does nothing.
    void stepStyle(Vec2 arrow, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tap(arrow);
            wait(300ms);
        }
    }
    // One backspace after the tap is enough to clear the old text: the saving test gets back
    // nothing but the letters it typed.
    void retype(Vec2 field, std::string_view text) {
        tap(field);
        pressKey("backspace");
        type(text);
    }
    // Child 0 of the layer is the short sleeve and child 1 the long one. The editor must be open,
    // since the layers are reached through its group.
    static bool sleeveShows(bool isLong) {
        return editor::grp()->children()[kSleeveLayer]->asGroup()->children()[isLong ? 1 : 0]->isVisible;
    }

    // The editor is handed a plain pointer to this group, so the fixture holds the reference that
    // keeps it alive from one opening to the next.
    Ref<Group> frame = newGroup(stage());
    int closed = 0;
};

TEST_F(EditorTest, ArrowsWrapWithinTheStylesThatExperienceHasUnlocked) {
    progress().exp = 0;
    open();
    press(20);
    press(24);
    EXPECT_EQ(styleShown(), "#0");
    // Without experience this part has styles 0 and 1 only, so a step right from 1 gives 0 and a
    // step left from 0 gives 1.
    for (const auto& [arrow, expected] :
         {std::pair{kRightArrow, "#1"}, {kRightArrow, "#0"}, {kLeftArrow, "#1"}}) {
        stepStyle(arrow);
        EXPECT_EQ(styleShown(), expected);
    }
    press(50);
    press(22);
    press(30);
    // The default look wears style 2 here, so two steps left reach 0. The third wraps to 8, the
    // highest style without experience.
    stepStyle(kLeftArrow, 2);
    EXPECT_EQ(styleShown(), "#0");
    stepStyle(kLeftArrow);
    EXPECT_EQ(styleShown(), "#8");
    stepStyle(kRightArrow);
    EXPECT_EQ(styleShown(), "#0");

    // The face features start at 1, so the eyes never lose their colours.
    press(50);
    press(21);
    press(26);
    EXPECT_EQ(styleShown(), "#1");
    // With 1 as the lowest style and 3 as the highest, a step left from 1 lands on 3 and skips 0.
    stepStyle(kLeftArrow);
    EXPECT_EQ(styleShown(), "#3");
    EXPECT_TRUE(editor::grp());
}

TEST_F(EditorTest, TheTorsoShowsItsSleevesAndANewBuildTakesItOff) {
    progress().exp = 99999;
    // The steps below are counted from style 0, so the look is set and saved before the editor
    // opens.
    personaggio().busto = 0;
    gameProgress::savePersonaggio();
    open();
    press(22);
    press(30);
    // Each row holds a style, then whether the short and the long sleeve show. The styles must
    // rise from row to row, because the loop only steps right.
    const std::tuple<int, bool, bool> torsos[] = {{1, true, false},  {2, false, true},  {3, false, false},
                                                  {10, true, false}, {11, false, true}, {13, true, false}};
    for (int style = 0; const auto& [torso, isShort, isLong] : torsos) {
        // Taps as often as the two styles are apart: from 3 to 10 that is seven taps.
        stepStyle(kRightArrow, torso - style);
        style = torso;
        EXPECT_EQ(sleeveShows(false), isShort) << torso;
        EXPECT_EQ(sleeveShows(true), isLong) << torso;
    }
    // One step of the build, from 1 to 2, puts the torso back to 0, and its sleeves go with it.
    press(29);
    stepStyle(kRightArrow);
    EXPECT_FALSE(sleeveShows(false));
    // The default nickname would be refused and nothing saved, so a name is typed before pressing
    // 52.
    retype(kNickField, "Ann");
    press(52);
    EXPECT_EQ(personaggio().busto, 0);
    EXPECT_EQ(personaggio().pelle, 2);
}

TEST_F(EditorTest, NamesLoseTheirTrailingBlanksAndMarks) {
    // The cut works from the end and stops at the first character that is neither blank nor mark:
    // "a.b." keeps its inner dot and "  Zed" its leading blanks. The wide marks take several bytes
    // each and must go whole, without harming the "Ü". Capitals are not given here: "ann" stays
    // small.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ann!?", "ann"},   {"Ann。", "Ann"},     {" .. \t.", ""}, {"Jo (the) Bold ) ", "Jo (the) Bold"},
        {"  Zed", "  Zed"}, {"Ünal！？", "Ünal"}, {"a.b.", "a.b"}, {"", ""}};
    for (const auto& [typed, kept] : cases) EXPECT_EQ(editor::trimName(typed), kept) << typed;
}

TEST_F(EditorTest, TheDefaultNicknameIsRefusedUntilThePlayerTypesHisOwn) {
    open();
    EXPECT_TRUE(shown(506));
    press(52);
    EXPECT_TRUE(shown(111));
    back();
    wait(500ms);
    // Nothing is left of this name once trimmed, so it is refused like the default one.
    retype(kNickField, " .. ");
    press(52);
    EXPECT_TRUE(shown(111));
    back();
    wait(500ms);
    EXPECT_TRUE(editor::isOpen());
    EXPECT_EQ(closed, 0);

    press(32);  // The title takes the player into the field as well.
    type("ann!?");
    // An emptied curse does not block saving. Story text 209 takes its place.
    retype(kCurseField, "");
    press(52);
    wait(500ms);
    EXPECT_FALSE(editor::isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(progress().nick, "Ann");
    EXPECT_EQ(progress().curse, txtMng::getStory(209));
}

TEST_F(EditorTest, SavingWritesTheLookAndTheNamesAndTheTextsUseThem) {
    personaggio().skin = 3;
    gameProgress::savePersonaggio();
    // Read after the save above, so the difference checked at the end comes from the editor's own
    // save.
    const int counter = personaggio().counter;
    open();
    // A worn skin brings the skin carousel up over the editor; leaving it goes back to the layered look.
    press(39);
    wait(300ms);
    press(20);
    press(23);
    // The tiles lie 28 apart, so this is the second one, which sets capelli_c to 2.
    tap(kFirstTile + Vec2{28, 0});
    wait(300ms);
    // One letter more than a name can hold: 30 are kept, the first of them made a capital.
    retype(kNickField, std::string(31, 'z'));
    retype(kCurseField, "blast!");
    press(52);
    wait(500ms);

    const std::string nick = "Z" + std::string(29, 'z');
    const std::optional<Progress> saved = gameProgress::readSaveData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nick, nick);
    EXPECT_EQ(saved->curse, "Blast");
    // Clears the look in memory, so that the values checked below can only come from the file.
    personaggio() = {};
    gameProgress::loadPersonaggio();
    EXPECT_EQ(personaggio().counter, counter + 1);
    EXPECT_EQ(personaggio().capelli_c, 2);
    EXPECT_EQ(personaggio().skin, 0);
}

TEST_F(EditorTest, CancellingKeepsTheSavedLookAndGivesTheBackKeyBack) {
    int menuBacks = 0;
    // Stands for the menu's handler. The editor takes the back key while it is open and must
    // restore this handler on closing, so the last back() counts once.
    util::state().backAction = [&menuBacks] { ++menuBacks; };
    const Look before = personaggio();
    open();
    press(22);
    press(31);
    stepStyle(kRightArrow);
    back();  // Closes the group,
    wait(300ms);
    EXPECT_TRUE(editor::isOpen());
    back();  // and then the editor.
    wait(500ms);
    EXPECT_FALSE(editor::isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(personaggio(), before);
    // Cancelling must not write a look file at all, not even one with the old values.
    EXPECT_FALSE(util::fileExists(gameProgress::getPersonaggioFileName()));
    back();
    EXPECT_EQ(menuBacks, 1);

    open();
    press(51);
    wait(500ms);
    EXPECT_FALSE(editor::isOpen());
}

TEST_F(EditorTest, OnTheFirstRunThereIsNoCancelButtonButTheBackKeyStillCloses) {
    util::state().goToConfigura = true;
    open();
    // Opening uses the flag up, which is why it is set again for the second round and why the last
    // opening shows the cancel button.
    EXPECT_FALSE(util::state().goToConfigura);
    EXPECT_FALSE(shown(51));
    retype(kNickField, "Ann");
    press(52);
    wait(500ms);
    EXPECT_FALSE(editor::isOpen());

    util::state().goToConfigura = true;
    open();
    back();
    wait(500ms);
    EXPECT_FALSE(editor::isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(progress().nick, "Ann");

    open();
    EXPECT_TRUE(shown(51));
}

TEST_F(EditorTest, ANewStyleIsPointedOutUntilItHasBeenTriedOn) {
    progress().exp = 4500;  // The first hat beyond the starting one.
    settings().nuoviAccessori = "cappello";
    open();
    // The setting is emptied on opening. From then on the open editor itself remembers what is
    // still to be pointed out.
    EXPECT_EQ(settings().nuoviAccessori, "");
    EXPECT_THAT(shown(20)->fill.color, IsColor(kWhite));
    press(20);
    EXPECT_THAT(shown(24)->fill.color, IsColor(kWhite));
    press(24);
    // Goes from hat 0 to hat 1, which needs no experience, so both headings stay white.
    stepStyle(kRightArrow);
    press(50);
    EXPECT_THAT(shown(20)->fill.color, IsColor(kWhite));
    press(20);
    EXPECT_THAT(shown(24)->fill.color, IsColor(kWhite));
    press(24);
    stepStyle(kRightArrow);  // To the new hat.
    press(50);
    EXPECT_THAT(shown(20)->fill.color, IsColor(kHeadColour));
    press(20);
    EXPECT_THAT(shown(24)->fill.color, IsColor(kHeadColour));
    press(50);
    press(51);
    wait(500ms);

    // The setting was emptied at the first opening, so the hat is not pointed out again, although
    // the editor was cancelled.
    open();
    EXPECT_THAT(shown(20)->fill.color, IsColor(kHeadColour));
}

TEST_F(EditorTest, TheEyeAndClothPalettesAreMutedOnceAndTheSkinKeepsItsTones) {
    editor::carica();
    // The second call must change nothing: muting the palettes again would darken them further,
    // and the hair colour below would no longer match.
    editor::carica();
    EXPECT_THAT(util::colori::of("capelli", 1), IsColor(Color{0.285, 0.135, 0.135}));
    EXPECT_THAT(util::colori::of("pelle", 1), IsColor(util::colori::corpo[0]));
    EXPECT_THAT(util::colori::of("occhi", 5), IsColor(kBlack));
}

}  // namespace
}  // namespace mirefall
