/*
 * Drives the app from its start to its first scene and checks which scene, hint and saved state
 * come out. The startGame() helper puts a Probe behind both scene names; the probe enters itself
 * in util::state() and notes the calls it gets, so a test can see what reaches a scene. State
 * passes from one start to the next through saved files and `options`, with restart() in between.
 * The intro tests do not start the app: they play the splash alone and measure it with wait().
 */
#include <gmock/gmock.h>

#include "app/entry.h"
#include "app/hints.h"
#include "app/splash.h"
#include "base/assets/archive.h"
#include "base/base.h"
#include "media/sound/soundMng.h"
#include "platform/system/files.h"
#include "support/runFixture.h"
#include "ui/popups/loading.h"

namespace mirefall {
namespace {

using testing::HasSubstr;

/// Stands in for both of the game's scenes.
struct Probe : GameScene {
    void create(Group*) override { util::state().aScene = this; }
    void destroy() override { util::state().aScene = nullptr; }
    // The calls add up in one string, so a single comparison checks both their order and their
    // number.
    void onSuspend() override { calls += "suspend "; }
    void pauseNow() override { calls += "pause "; }
    void onResume() override { calls += "resume "; }
    std::string calls;
};

struct Startup : RunFixture {
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, and
    // the calling test runs on.
    void startGame() {
        app::start();
        step(2);
        // The probes go in after app::start() and before the refresh, so both names lead to a
        // Probe when the first scene is awaited.
        for (const auto name : {kLevelScene, kMenuScene})
            scenes::define(std::string(name), [] { return std::make_unique<Probe>(); });
        run().refreshScreen();
        ASSERT_TRUE(stepUntil([] { return scenes::current() != nullptr; }));
    }
};

TEST_F(Startup, AFirstRunEntersTheTutorialAndALaterOneTheMenu) {
    startGame();
    EXPECT_EQ(scenes::currentName(), kLevelScene);
    EXPECT_EQ(gameProgress::progress().currLvl, 0);
    EXPECT_TRUE(gameProgress::tmp().tutorialMode);
    // The start below moves this number from 1 to 4, so one load too many here would show as a
    // value other than 1.
    EXPECT_EQ(gameProgress::settings().currHint, 1) << "the second refresh must not load again";
    EXPECT_EQ(stage()->numChildren(), 1) << "the intro leaves nothing behind";
    EXPECT_EQ(missing, std::vector<std::string>{});

    gameProgress::settings().tutorial = true;
    // The restart drops what is in memory, so the finished tutorial has to be on disk for the
    // second start to find it.
    gameProgress::saveSettings();
    options.deepLink = "mirefall://events";
    restart();
    startGame();
    EXPECT_EQ(scenes::currentName(), kMenuScene);
    EXPECT_EQ(gameProgress::settings().currHint, 4);
    // The link is kept for later and does not change the first scene, which is still the menu.
    EXPECT_EQ(util::state().pendingDeepLink, "mirefall://events");
}

TEST_F(Startup, InTheSimulatorWhatADeveloperAddedIsTakenInAtEachStart) {
    const TempFolder resources;
    const auto put = [&](const std::string& path, std::string_view bytes) {
        std::filesystem::create_directories((resources.path() / path).parent_path());
        ASSERT_TRUE(files::write(resources.path() / path, bytes));
    };
    // Text 92 is "old" in the language file and "new" in the table. Finding "new" in the archive
    // proves that the table was merged before the packing.
    put("lib/src/translations/txt_EN.json", R"([{"index":92,"text":"old"}])");
    put("lib/src/translations/rawTable.json", R"([{"index":92,"EN":"new"}])");
    put("lib/sounds/effects/bang.mp3", "");
    options.resources = resources.path();
    options.device.isSimulator = true;
    // With embedded audio bang.mp3 must stay out of the archive; in the second pass the same
    // folder must give an archive that holds it.
    for (const bool isAudioEmbedded : {true, false}) {
        put("build.settings",
            concat("local ZUK_MODE=true\nlocal EMBED_AUDIO=", isAudioEmbedded ? "true" : "false", "\n"));
        restart();
        app::start();
        step(2);
        run().refreshScreen();
        ASSERT_TRUE(stepUntil([&] { return !lines.empty() && logged("ZUK IMG mode on:\ttrue"); }, 10));
        const std::optional<Archive> archive = Archive::open(resources.path() / "data.bin");
        ASSERT_TRUE(archive);
        EXPECT_THAT(archive->fetch("lib/src/translations/txt_EN.json").value_or(""), HasSubstr("new"));
        EXPECT_EQ(archive->contains("lib/sounds/effects/bang.mp3"), !isAudioEmbedded);
        errors.clear();
    }
}

TEST_F(Startup, ACutOrGarbledArchiveAndSaveStillStartTheGame) {
    const std::filesystem::path built = options.resources;
    const std::string archive = files::read(built / "data.bin").value();
    std::string garbled = archive;
    // Overwrites nine bytes at up to seven spots with a line break and eight nines, which reads as
    // a huge size where a size line is expected. Starting at 40 spares the 14 bytes of signature
    // and entry count, so the damage lies among the entries.
    for (std::size_t at = 40; at < garbled.size(); at += garbled.size() / 7)
        garbled.replace(at, 9, "\n99999999");
    const TempFolder resources;
    // The other resources are linked, not copied. A link for data.bin as well could lead the write
    // below into the built archive that other tests use.
    for (const auto& entry : std::filesystem::directory_iterator(built))
        if (entry.path().filename() != "data.bin")
            std::filesystem::create_symlink(entry.path(), resources.path() / entry.path().filename());
    options.resources = resources.path();
    for (const std::string& damaged : {archive.substr(0, archive.size() / 3), garbled}) {
        ASSERT_TRUE(files::write(resources.path() / "data.bin", damaged));
        // The leading # marks a wrapped save, but archive bytes follow it, so unwrapping has to
        // fail.
        ASSERT_TRUE(files::write(documents.path() / "gameProgress.txt", "#" + archive.substr(0, 99)));
        restart();
        app::start();
        step(2);
        run().refreshScreen();
        ASSERT_TRUE(stepUntil([] { return scenes::current() != nullptr; }));
        // Reaching a scene is not enough: the game must also run on for a while with the damaged
        // data.
        step(600);
        EXPECT_TRUE(logged("data.bin is damaged"));
        EXPECT_TRUE(logged("gameProgress.txt cannot be read"));
    }
}

TEST_F(Startup, HintsSkipWhatThePlayerHasNotMetAndWrap) {
    gameProgress::settings().colossi = true;
    // Pairs of the last hint's number and the text expected next. After 18 nothing is left to
    // show, so the choice starts over at 92, the text that also follows 0. The stray values 99 and
    // -4 end there too.
    const std::pair<int, int> cases[] = {{0, 92},  {1, 115}, {6, 117005}, {16, 117016},
                                         {18, 92}, {99, 92}, {-4, 92}};
    for (const auto& [last, text] : cases) {
        gameProgress::settings().currHint = last;
        EXPECT_EQ(hints::chooseNext(), text) << last;
    }
}

TEST_F(Startup, KeysAndSystemEventsReachTheGame) {
    startGame();
    int backs = 0;
    util::state().backAction = [&] { ++backs; };
    showLoading();
    // Neither a back press under the loading popup nor deleteBack may count, so `backs` is still 0
    // when the plain back key makes it 1.
    pressKey("back");
    hideLoading();
    pressKey("deleteBack");
    EXPECT_EQ(backs, 0);
    pressKey("back");
    EXPECT_EQ(backs, 1);
    // A text field's keys stay out of the menus; its back key still goes back.
    std::string menuKeys;
    util::state().onKeyForCurrentMenu = [&](const KeyEvent& event) { menuKeys += event.keyName; };
    EXPECT_TRUE(inputEvents().key({.keyName = "back", .ignore = true}));
    EXPECT_EQ(backs, 2);
    pressKey("a");
    // One press reaches the handler twice, hence two letters. The ignored back key above is
    // absent, which shows that it went to backAction alone.
    EXPECT_EQ(menuKeys, "aa");

    // The cast to a reference throws if the scene is no Probe, which ends the test here.
    auto& scene = dynamic_cast<Probe&>(*scenes::current());
    pressKey("k");
    EXPECT_FALSE(files::exists(documents.path() / "tmp1.png"));
    // The k key writes its picture only once the scene has a main frame to draw.
    scene.realMainFrame = newGroup(nullptr);
    newRect(scene.realMainFrame, 50, 50, 20, 20);
    pressKey("k");
    EXPECT_TRUE(files::exists(documents.path() / "tmp1.png"));

    run().suspend();
    run().resume();
    // Suspending calls onSuspend and then pauseNow; resuming calls onResume alone.
    EXPECT_EQ(scene.calls, "suspend pause resume ");
}

TEST_F(Startup, ThreeMemoryWarningsCloseTogetherEndTheApp) {
    app::start();
    // Warnings come at 1, 7 and 9 seconds: three, but spread over eight seconds, so the app stays.
    // The fourth follows at once, and the last three (7, 9, 9) lie within two seconds.
    for (const Millis gap : {1s, 6s, 2s}) {
        wait(gap);
        device::events().memoryWarning();
    }
    EXPECT_FALSE(run().isExitRequested());
    device::events().memoryWarning();
    EXPECT_TRUE(run().isExitRequested());
}

struct Intro : RunFixture {
    Intro() {
        soundMng::initSoundEffects();
        logo = splash::play([this] { ++calls; });
        for (Node* child : logo->children())
            if (child->width() == 5) squares.push_back(child);
        wait(1s);
        splash::animazione();
    }
    Ref<Group> logo;
    // The squares of the letters, told from the logo's other children by their width of 5.
    std::vector<Ref<Node>> squares;
    int calls = 0;
};

TEST_F(Intro, TheBlastThrowsEveryThirdSquareAndTheCallbackComesOnceThreeSecondsLater) {
    ASSERT_TRUE(stepUntil([&] { return !squares[0]->isVisible; }));
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // Squares 2, 5, 8 and so on fly off as dynamic bodies; the others vanish at the blast.
        const bool isThrown = i % 3 == 2;
        ASSERT_EQ(squares[i]->isVisible, isThrown) << i;
        ASSERT_EQ(squares[i]->body().exists() && squares[i]->body().type() == BodyType::dynamic, isThrown)
            << i;
    }
    // The two waits bracket the three seconds: no call at 2.95, one by 3.05. Ten more seconds show
    // that it does not come again.
    wait(2950ms);
    EXPECT_EQ(calls, 0);
    wait(100ms);
    EXPECT_EQ(calls, 1);
    wait(10s);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(logo->isRemoved());
}

// While the game loads the extra letter is unseen, and the name reads as one word in the middle; at the end
// the letters open to the places of the grid, and the extra one blinks in the slot between them.
struct IntroLoading : RunFixture {};

// Uses a fixture of its own because the constructor of Intro already calls animazione(), and this
// test needs the state before it.
TEST_F(IntroLoading, TheNameHasNoHoleUntilTheExtraLetterComes) {
    soundMng::initSoundEffects();
    const Ref<Group> logo = splash::play([] {});
    wait(1s);
    // Gives the leftmost and rightmost visible square and the widest step between neighbours.
    // Squares in one column add steps of 0, which do not matter. Unseen squares are left out, or
    // the extra letter would hide its own gap.
    const auto columns = [&logo] {
        std::vector<double> xs;
        for (Node* child : logo->children())
            if (child->width() == 5 && child->alpha > 0) xs.push_back(child->x());
        std::ranges::sort(xs);
        double widest = 0;
        for (std::size_t i = 1; i < xs.size(); ++i) widest = std::max(widest, xs[i] - xs[i - 1]);
        return std::tuple{xs.front(), xs.back(), widest};
    };
    const auto [left, right, widest] = columns();
    EXPECT_NEAR((left + right) / 2, screen::centerX, 4);
    EXPECT_LE(widest, 3 * 7) << "no more than one empty cell between letters";

    splash::animazione();
    wait(400ms);
    const auto [openLeft, openRight, openWidest] = columns();
    EXPECT_DOUBLE_EQ(openLeft, screen::centerX - 280 + 3.5);
    // Columns lie 7 apart, so a step of 35 leaves at least four of them empty.
    EXPECT_GE(openWidest, 5 * 7) << "the slot where the extra letter blinks";
}

TEST_F(Intro, GoesNoFurtherWhenTheAppIsTooOld) {
    // The flag is set when the animation has already been started, so it must be looked at again
    // on the way to the callback.
    util::state().abort = true;
    wait(10s);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace mirefall
