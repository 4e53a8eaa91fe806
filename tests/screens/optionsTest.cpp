// The options overlay, over the menu and as a level's pause menu, and the links it opens.
#include "base/save/basicsettings.h"
#include "screens/options/settings.h"
#include "screens/options/soluzioni.h"
#include "support/levelFixture.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using gameProgress::settings;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLanguage = 53, kAudio = 59, kNotifications = 48, kVibration = 56, kGiveUp = 9;
constexpr int kContacts = 57, kCredits = 82, kWalkthrough = 58, kPrivacy = 81, kRestart = 76, kClose = 49;
constexpr int kYes = 18, kNo = 19;

class OptionsTest : public UiFixture {
public:
    // The overlay outlives a test that leaves it open, and its onClose refers to `closes`. A
    // destructor's body runs before the members go, so the overlay is hidden while the counter
    // still exists.
    ~OptionsTest() override { settings::hideIfShowed(); }

    /// Starts again with these outside addresses.
    void startWith(std::map<std::string, std::string> addresses) {
        // The addresses must be in place before restart(). Sounds and texts are loaded after it,
        // for the game that has just started.
        options.settings = std::move(addresses);
        restart();
        soundMng::init();
        soundMng::initSoundEffects();
        txtMng::loadLang("EN");
    }
    /// Enters a bare level that stands for that chapter and level.
    static Level& enterLevel(int scn, int lvl) {
        scenes::define("test", [] { return std::make_unique<TestLevel>(); });
        scenes::gotoScene("test");
        // level() is the current scene, so the numbers can be set only after gotoScene() has
        // entered it.
        level().scn = scn;
        level().lvl = lvl;
        return level();
    }
    void open(settings::Caller caller = {}) {
        // Replaces an onClose passed by the caller, so each closing is counted here.
        caller.onClose = [this] { ++closes; };
        settings::show(std::move(caller));
        wait(300ms);
    }
    /// Drags along a slider that lies at `y`, through these steps of the track, and lets go.
    void drag(double y, std::initializer_list<double> steps) {
        // The track runs from 75 left of the centre to 75 right of it, in ten steps of 15.
        const double left = screen::centerX - 75;
        touch(TouchPhase::began, {left + 75, y});
        for (const double step : steps) touch(TouchPhase::moved, {left + step * 15, y});
        // Lets go at step 0 on purpose. The tests still expect the last value of the moves, so a
        // release must not set the volume.
        touch(TouchPhase::ended, {left, y});
    }
    static std::vector<std::string> opened() { return device::requests().openedUrls; }

    int closes = 0;
};

TEST_F(OptionsTest, OverTheMenuItOffersNoWayOutAndTheBackKeyClosesIt) {
    open();
    for (const int row : {kLanguage, kAudio, kNotifications, kCredits, kPrivacy, kClose})
        EXPECT_TRUE(shown(row)) << row;
    EXPECT_FALSE(shown(kVibration)) << "a desktop does not vibrate";
    EXPECT_FALSE(shown(kContacts)) << "no address to get in touch at";
    for (const int row : {kRestart, kGiveUp, kWalkthrough}) EXPECT_FALSE(shown(row)) << row;
    // Asking again while the overlay is open is ignored: the rows stay those of the first call,
    // without a restart.
    settings::show({.hideExitGame = false});
    EXPECT_FALSE(shown(kRestart));

    // Closing takes a moment, during which the overlay still counts as shown. The second back()
    // falls into it and must not close, or report, a second time.
    back();
    back();
    EXPECT_TRUE(settings::isShowed());
    wait(300ms);
    EXPECT_FALSE(settings::isShowed());
    EXPECT_FALSE(shown(kClose));
    EXPECT_EQ(closes, 1);
}

TEST_F(OptionsTest, InALevelTheWalkthroughTakesThePrivacyRowsPlaceExceptInSurvival) {
    // The rows differ from the first in one respect each: survival, a level without an address,
    // and the tutorial, which also hides the two ways out.
    const struct {
        int lvl;
        bool survival, tutorial;
        int linkRow;
    } cases[] = {{3, false, false, kWalkthrough},
                 {3, true, false, kPrivacy},
                 {4, false, false, kPrivacy},
                 {0, false, true, kPrivacy}};
    startWith({{"walkthrough1_3", "https://videos.example/w13"}});
    Level& scene = enterLevel(1, 0);
    for (const auto& c : cases) {
        scene.lvl = c.lvl;
        // This flag is shared by the whole game. The last rows leave it false.
        util::state().isSopravvivenza = c.survival;
        open({.hideExitGame = c.tutorial});
        EXPECT_TRUE(shown(c.linkRow)) << c.lvl;
        EXPECT_TRUE(shown(concat("#", c.lvl)));
        EXPECT_EQ(shown(kRestart) != nullptr, !c.tutorial);
        EXPECT_EQ(shown(kGiveUp) != nullptr, !c.tutorial);
        // Pressed in every case, but linkPrivacy has no address here, so the privacy row opens
        // nothing and the list below holds the video alone.
        press(c.linkRow);
        // Closes at once. An overlay still open would make the next open() keep the old rows.
        settings::hide();
    }
    // Only the third level has its video; the fourth and the tutorial have none, and show none.
    EXPECT_THAT(opened(), ElementsAre("https://videos.example/w13"));
}

TEST_F(OptionsTest, SwitchesAndVolumesAreKeptOnceItCloses) {
    // A desktop has no vibration row, so the device changes before startWith() restarts the game.
    options.device.isDesktop = false;
    startWith({});
    const auto reminders = [] { return device::requests().notifications.size(); };
    // The audio panel plays the effect "test", which has to be loaded for that.
    soundMng::loadAllSoundEffects({}, true);
    open();
    press(kVibration);
    press(kNotifications);
    EXPECT_EQ(basicsettings::settings().notificheOn, 1);
    EXPECT_EQ(reminders(), 8u);
    press(kNotifications);
    EXPECT_EQ(reminders(), 0u);
    // Turning the reminders on again must bring back 8 and not add to them: off and on leaves 8,
    // not 16.
    press(kNotifications);
    EXPECT_EQ(reminders(), 8u);
    EXPECT_TRUE(shown(kYes));

    press(kAudio);
    EXPECT_TRUE(soundMng::effetto("test").isPlaying());
    const double music = screen::centerY - 48, effects = screen::centerY + 32;
    // 3.4 is passed on the way, then 0.3 rounds to 0.
    drag(music, {3.4, 0.3});  // Below half a step is none.
    EXPECT_EQ(settings().volumeMusic, 0);
    // 9.7 rounds to 10. The move to 12 lies outside the track and is ignored, and so is the
    // release at 0.
    drag(music, {6.5, 9.7, 12});  // Past the end keeps the last value inside.
    EXPECT_EQ(settings().volumeMusic, 10);
    // 4.4 rounds to 4, and the move to -2 is outside the track.
    drag(effects, {4.4, -2});
    EXPECT_EQ(settings().volumeEff, 4);
    // The centre is step 5, yet the volume stays 4: a touch without a move sets nothing.
    touch(TouchPhase::began, {screen::centerX, effects});
    touch(TouchPhase::ended, {screen::centerX, effects});
    EXPECT_EQ(settings().volumeEff, 4);
    drag(effects, {3, 3.2});
    touch(TouchPhase::began, {screen::centerX + 20, effects});
    touch(TouchPhase::moved, {screen::centerX + 20, effects + 120});  // Too far off: the slider lets go.
    // This would be about step 7.7, but the slider was let go by the move before. Coming back to
    // the track does not take hold of it again, so 3 stays.
    touch(TouchPhase::moved, {screen::centerX + 40, effects});
    touch(TouchPhase::ended, {screen::centerX + 40, effects});
    EXPECT_EQ(settings().volumeEff, 3);

    back();  // Only the panel goes.
    wait(300ms);
    EXPECT_FALSE(soundMng::effetto("test").isPlaying());
    EXPECT_TRUE(settings::isShowed());
    press(kClose);
    EXPECT_FALSE(settings::isShowed());

    // Starts afresh and reads the saves, so the values below were written to the files and not
    // just held in memory.
    restart();
    gameProgress::loadSettings();
    basicsettings::load();
    EXPECT_TRUE(settings().vibra);
    EXPECT_TRUE(settings().notifiche);
    EXPECT_EQ(basicsettings::settings().notificheOn, 1);
    EXPECT_EQ(settings().volumeMusic, 10);
    EXPECT_EQ(settings().volumeEff, 3);
}

TEST_F(OptionsTest, RestartAndGivingUpRunOnlyOnceConfirmed) {
    int restarts = 0, leaves = 0;
    open({.hideExitGame = false, .rigioca = [&] { ++restarts; }, .goToMenu = [&] { ++leaves; }});
    press(kRestart);
    press(kNo);
    press(kGiveUp);
    // The back key answers the question like "no": it takes away the confirmation and leaves the
    // options open.
    back();
    wait(300ms);
    EXPECT_TRUE(settings::isShowed());
    EXPECT_FALSE(shown(kYes));
    EXPECT_EQ(restarts + leaves, 0);

    press(kRestart);
    press(kYes);
    // Pressed without opening again, since confirming the restart leaves the overlay up. Closing
    // it or changing scene is up to the callbacks.
    press(kGiveUp);
    press(kYes);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(leaves, 1);
}

TEST_F(OptionsTest, PickingALanguageClosesAtOnceWhileClosingTheGridDoesNot) {
    open();
    press(kLanguage);
    // A language without texts: the press chooses nothing and the grid stays open.
    press("Deutsch - Demnächst");
    // The grid and the options share this number. Here the grid goes, and the rows below it show
    // again.
    press(kClose);
    EXPECT_TRUE(shown(kAudio));
    EXPECT_EQ(closes, 0);

    // Only English has its texts here: the others are still to come, and cannot be picked.
    press(kLanguage);
    press("Italiano - coming soon");
    EXPECT_TRUE(settings::isShowed());
    EXPECT_NE(settings().lang, "IT");
    for (const char* name : {"d", "d", "e"}) key(name);  // Across to the second, English as in Britain.
    EXPECT_EQ(settings().lang, "EN");
    // Checked without a wait, because a choice closes the overlay at once, unlike the back key.
    EXPECT_FALSE(settings::isShowed());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(txtMng::lang(), "EN");
}

TEST_F(OptionsTest, LinksOpenWhatTheirSettingsHoldAndOnlyLogWhenTheyHoldNothing) {
    open();
    press(kPrivacy);
    EXPECT_FALSE(shown(kContacts));
    EXPECT_TRUE(logged("no address is set for the link linkPrivacy"));
    EXPECT_THAT(opened(), IsEmpty());
    settings::hide();

    startWith({{"linkPrivacy", "https://mirefall.example/privacy"},
               {"linkContactMail", "team@mirefall.example"},
               {"linkCommunity", "http://chat.example/plain"},
               {"walkthrough1_4", "https://videos.example/w14"}});
    open();
    press(kPrivacy);
    press(kContacts);
    wait(1s);                                      // The sheet bounces in.
    tap({screen::centerX + 30, screen::centerY});  // The letter.
    wait(300ms);
    tap({screen::centerX - 30, screen::centerY});  // The community: not https, so refused.
    settings::hide();
    enterLevel(1, 4);
    open({.hideExitGame = false});
    press(kWalkthrough);
    // The setting holds the bare mail address, and "mailto:" is put before it on opening. The
    // refused community leaves no entry between the letter and the video.
    EXPECT_THAT(opened(), ElementsAre("https://mirefall.example/privacy", "mailto:team@mirefall.example",
                                      "https://videos.example/w14"));
}

TEST_F(OptionsTest, EveryStoryLevelHasAWalkthroughSettingAndNothingElseHasOne) {
    startWith(
        {{"walkthrough1_1", "https://videos.example/a"}, {"walkthrough5_20", "https://videos.example/b"}});
    EXPECT_EQ(soluzioni::link(1, 1), "https://videos.example/a");
    EXPECT_EQ(soluzioni::link(5, 20), "https://videos.example/b");
    // Level 2 of chapter 1 exists but has no address set. The other pairs lie just outside
    // chapters 1 to 5 and levels 1 to 20.
    for (const auto& [scn, lvl] : {std::pair{1, 0}, {1, 2}, {6, 1}, {5, 21}, {0, 1}})
        EXPECT_EQ(soluzioni::link(scn, lvl), std::nullopt) << scn << ' ' << lvl;
}

}  // namespace
}  // namespace mirefall
