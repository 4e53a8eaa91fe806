/*
 * Opens and closes popups, overlays, the loading notice and the log viewer, and checks that
 * callbacks run once and that the back key returns to the scene. The back key is a single shared
 * action in util::state(): whatever opens puts its own there and has to restore the earlier one
 * when it closes. `calls` counts the popups' callbacks, `sceneBacks` the presses that reached the
 * scene.
 */
#include "ui/developer/printToDisplay.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

struct Popups : UiFixture {
    Popups() {
        // Set before a test opens anything, so this is the action that closing has to bring back.
        util::state().backAction = [this] { ++sceneBacks; };
    }
    // This really presses the key. If a popup still holds it, the popup gets the press and may
    // begin to close, which some tests below rely on.
    bool sceneHasBackKey() {
        const int before = sceneBacks;
        back();
        return sceneBacks > before;
    }
    int sceneBacks = 0, calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(Popups, AMessageClosesOnceAfterItsSlideAndBlocksWhatIsBehind) {
    createButton(newRect(nullptr, 30, 30, 60, 60), [] { ADD_FAILURE() << "touched through the popup"; });
    const auto popup = createCoolPopup(nullptr, "Boo", count);
    wait(1100ms);
    // A tap on the message itself does not close it; one outside, as at 30, 30, does.
    tap(screen::center);
    EXPECT_FALSE(popup->isClosing());

    tap({30, 30});
    // The popup is still sliding away 100 ms later. Another tap and the back key must neither run
    // the callback early nor run it twice.
    wait(100ms);
    tap({30, 30});
    back();
    EXPECT_EQ(calls, 0);
    wait(300ms);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sceneHasBackKey());
}

TEST_F(Popups, OneOpenedByAnothersCallbackKeepsTheBackKey) {
    createCoolPopup(nullptr, "First", [this] { createCoolPopup(nullptr, "Second", count); })->esci();
    wait(300ms);
    // The press goes to "Second" and closes it, so its callback has run 300 ms later. Had "First"
    // restored the scene's action after its callback, the scene would have got the press.
    EXPECT_FALSE(sceneHasBackKey());
    wait(300ms);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sceneHasBackKey());
}

TEST_F(Popups, OverlaysMayCloseInAnyOrder) {
    const auto lower = newNode<Overlay>(nullptr), upper = newNode<Overlay>(nullptr);
    lower->closeNow();
    // The lower overlay closes first but must not hand the key to the scene while the upper one is
    // open. The press made here is what closes the upper one.
    EXPECT_FALSE(sceneHasBackKey());
    EXPECT_TRUE(upper->isClosing());
    wait(300ms);
    EXPECT_TRUE(sceneHasBackKey());
}

TEST_F(Popups, TheBackActionOfASceneThatHasGoneIsNotPutBack) {
    struct : GameScene {
        void create(Group*) override {}
    } scene;
    util::state().aScene = &scene;
    const auto overlay = newNode<Overlay>(nullptr);
    // The overlay was opened while `scene` was current. Once that is no longer so, restoring the
    // action would call into a scene that has been left.
    util::state().aScene = nullptr;
    overlay->remove();
    EXPECT_FALSE(sceneHasBackKey());
}

TEST_F(Popups, TheListIsDrivenByTouchKeysAndTheBackKey) {
    popUp::show({.title = "One", .onConfirm = count});
    popUp::show({.title = "Two"});
    // The list shows one popup at a time; the second waits until the first is closed.
    EXPECT_FALSE(shown("Two"));
    back();
    EXPECT_TRUE(popUp::isShowed());
    press(16);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(popUp::isShowed());

    popUp::ask("Sure?", count);
    EXPECT_FALSE(shown(16));
    // The keys move the choice and then confirm it through the shared key handler, which has to be
    // empty again afterwards or later keys would go to a closed popup.
    key("s");
    key("e");
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(util::state().onKeyForCurrentMenu);
    EXPECT_TRUE(sceneHasBackKey());
}

TEST_F(Popups, LoadingCountsDotsAndOneHideEndsIt) {
    showLoading(true);
    showLoading();
    // A dot is added each second. After three the text starts again without one, which is what the
    // next second shows.
    wait(3100ms);
    EXPECT_TRUE(shown("Loading..."));
    wait(1s);
    EXPECT_TRUE(shown("Loading"));
    hideLoading();
    EXPECT_FALSE(isLoading());
    // Two requests to show it share one notice, so a single hide must leave the stage empty.
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(Popups, OnlyAYesTurnsNotificationsOn) {
    // The No (19) comes first: after a Yes the setting would already be on, and a No could not
    // show that it leaves it off.
    for (const int answer : {19, 18}) {
        mostraPopupNotifiche(count);
        wait(1100ms);
        press(answer);
        EXPECT_EQ(gameProgress::settings().notifiche, answer == 18);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(Popups, TheReviewIsAskedOnceFromTheThirdChapter) {
    gameProgress::serverSettings().chiediRecensioni = true;
    mostraPopupRecensioni();
    EXPECT_FALSE(shown(440));

    // Before the chapters are unlocked the request does nothing, and it must not use up the one
    // time the player is asked.
    gameProgress::sbloccaScenari();
    mostraPopupRecensioni();
    wait(1100ms);
    press(19);
    EXPECT_TRUE(shown(441));
    press(16);
    mostraPopupRecensioni();
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(Popups, TheVersionGateOnlyLeadsToTheStoreEvenRightAfterAClick) {
    options.settings["storeAndroid"] = "https://store.example/mirefall";
    options.device.appVersion = "1.0.0";
    // Options take effect when a run starts. The new run has neither sound effects nor texts, so
    // both are set up again.
    restart();
    soundMng::initSoundEffects();
    txtMng::loadLang("EN");
    EXPECT_TRUE(checkVersione());

    gameProgress::settings().minVersion = "9";
    // The click starts the buttons' cool-down just before the gate opens; the gate's own button
    // still has to work.
    createButton(newRect(nullptr, 0, 0, 1, 1), count)->click();
    EXPECT_FALSE(checkVersione());
    EXPECT_TRUE(util::state().abort);
    wait(1100ms);
    // Neither the back key nor a tap outside may dismiss the gate, and it still stands after its
    // button has led to the store.
    back();
    tap({10, 10});
    press(5002);
    EXPECT_THAT(device::requests().openedUrls, testing::ElementsAre("https://store.example/mirefall"));
    EXPECT_TRUE(shown(5001));
}

TEST_F(Popups, TheHordeIsHeardFromOneBackdropToTheNext) {
    SoundEffect& horde = soundMng::effetto("orda0");
    horde.loadSoundEffect();
    ordaMani(nullptr)->remove();
    // The sound outlives its backdrop for a while. The second backdrop comes within that time, and
    // two seconds later the first one's ending must not have silenced it.
    wait(1s);
    const Ref<Group> second = ordaMani(nullptr);
    wait(2s);
    EXPECT_TRUE(horde.isPlaying());
    second->remove();
    wait(2100ms);
    EXPECT_FALSE(horde.isPlaying());
}

TEST_F(Popups, TheLogViewerShownTwiceGivesTheBackKeyBack) {
    printToDisplay::show();
    // The second call must not take the viewer's own back action for the scene's, or closing would
    // give the key back to the viewer.
    printToDisplay::show();
    print("a\tb");
    EXPECT_TRUE(shown("a    b"));
    back();
    EXPECT_FALSE(shown("a    b"));
    EXPECT_TRUE(sceneHasBackKey());
    press("LOGS");
    EXPECT_TRUE(shown("a    b"));
}

TEST_F(Popups, TheLogsButtonRisesAboveLaterScreensAfterALevelStoppedEveryTimer) {
    printToDisplay::show();
    printToDisplay::hide();
    // Raising the button must not depend on a timer that this call ends.
    util::timersBrutalStop();
    const Ref<Shape> cover =
        newRect(nullptr, screen::centerX, screen::centerY, screen::width, screen::height);
    wait(1100ms);
    // Searches just the last child of the stage, the one in front, so the button has to be there
    // and not merely visible beneath the cover.
    EXPECT_TRUE(shown("LOGS", stage()->children().back()));
}

}  // namespace
}  // namespace mirefall
