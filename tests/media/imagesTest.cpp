/*
 * Checks layered sprites against a small catalogue and sheets that the fixture writes to a
 * temporary folder, and then the screen fader and the water effect. Animation ends are counted
 * through one shared callback, so a test can tell a callback that ran twice from one that never
 * ran. The pictures have one colour per frame, which lets a single pixel show which frame and
 * layer is drawn.
 */
#include <fstream>

#include "base/save/gameProgress.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

/// One sheet of two layers, each with two frames of one pixel: red, green, and then blue, white.
struct SmartSprites : RunFixture {
    SmartSprites() {
        const auto folder = resources.path() / "lib/img/sprites";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "spritesData.json") << R"([{"tv.png": {
            "width": 1, "height": 1, "numFrames": 4, "sheetContentWidth": 4, "sheetContentHeight": 1,
            "spriteType": "custom", "layers": ["back", "front"], "animations": [
              {"name": "stay", "time": 100, "loopCount": 0, "frames": [1], "loopDirection": "forward"},
              {"name": "die", "time": 100, "loopCount": 1, "frames": [1, 2], "loopDirection": "forward"}]}},
            {"big.png": {"width": 1, "height": 1, "numFrames": 4, "sheetContentWidth": 4, "sheetContentHeight": 1,
            "spriteType": "custom", "layers": ["only"], "animations": [
              {"name": "stay", "time": 100, "loopCount": 0, "frames": [3], "loopDirection": "forward"}]}}])";
        // Four pixels of four bytes each. Frames are numbered from 1 and shared out by layer:
        // "back" gets red and green, "front" gets blue and white.
        const Pixels sheet{4, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
        for (const char* name : {"tv.png", "tv_1.png"}) sheet.save(folder / name);
        // The same colours drawn at twice the resolution that the catalogue measures in.
        Pixels big{8, 2, {}};
        // Each colour is doubled in both directions. The division comes first, so x = 5 gives 5 /
        // 2 * 4 = 8, the first byte of the blue pixel.
        for (int row = 0; row < 2; ++row)
            for (int x = 0; x < 8; ++x)
                big.rgba.insert(big.rgba.end(), sheet.rgba.begin() + x / 2 * 4,
                                sheet.rgba.begin() + x / 2 * 4 + 4);
        big.save(folder / "big.png");
        options.resources = resources.path();
        // The game has to start again to use the new resource folder, so the catalogue and sheets
        // are written before this.
        restart();
    }

    TempFolder resources;
    int ends = 0;
    const Action count = [this] { ++ends; };
};

TEST_F(SmartSprites, AnAnimationEndsOnceUntilItIsForced) {
    const auto tv = newSmartSprite("tv.png", {}, nullptr);
    EXPECT_EQ(tv->currSeq(), "stay");
    tv->play("die", count);
    wait(200ms);
    // "die" has already ended, so asking for it again must neither replay it nor call this
    // callback.
    tv->play("die", [] { ADD_FAILURE(); });
    tv->play();
    wait(200ms);
    EXPECT_EQ(ends, 1);

    // Forcing runs the sequence again with the callback it was first given, which makes the count
    // 2. "stay" loops without end, so its callback adds nothing.
    tv->playSeqForced("die");
    wait(200ms);
    EXPECT_EQ(ends, 2);
    tv->play("stay", count);
    wait(300ms);
    EXPECT_EQ(ends, 2);
}

TEST_F(SmartSprites, EachLayerShowsItsOwnFramesAboveTheFeet) {
    const auto tv = newSmartSprite("tv.png", "stay", nullptr, 100, 100);
    tv->setScale(10);
    // A sprite of one pixel at scale 10 stands on y 100 and reaches up to 90, so 95 is inside it.
    // Blue is the front layer's first frame; once that layer is hidden, the red of the back one
    // shows.
    EXPECT_EQ(readScreen().at(100, 95), (Color{0, 0, 1}));
    tv->strato("front")->isVisible = false;
    EXPECT_EQ(readScreen().at(100, 95), (Color{1, 0, 0}));

    const auto sliced = newSmartSprite("tv.png", {}, nullptr, 0, 0, {"1"});
    EXPECT_TRUE(sliced->strato("1") && sliced->strato("strato_1") == sliced->strato("1"));
    EXPECT_FALSE(tv->strato("strato_front"));
    EXPECT_TRUE(missing.empty());
}

TEST_F(SmartSprites, ASheetDrawnFinerIsCutByTheCatalogueSize) {
    newSmartSprite("big.png", {}, nullptr, 100, 100)->setScale(10);
    // Frame 3 must be blue. Cut by the file's own pixels, one wide, the third would be green.
    EXPECT_EQ(readScreen().at(100, 95), (Color{0, 0, 1}));
}

TEST_F(SmartSprites, ItsCallbackMayRemoveIt) {
    SmartSprite* tv = newSmartSprite("tv.png", {}, nullptr);
    // The test holds no Ref, so the sprite may be destroyed while its own callback is still
    // running.
    tv->play("die", [tv] { tv->remove(); });
    wait(200ms);
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(SmartSprites, WhatIsMissingIsReportedAndHoldsNothingUp) {
    newSmartSprite("tv.png", {}, nullptr)->play("dance", count);
    newSmartSprite("radio.png", "stay", nullptr)->play("die", count);
    EXPECT_GT(createNewImage("lib/img/none.png", 0, 0, nullptr)->width(), 0);
    step(2);
    // Both callbacks run although nothing could be played, so whatever waits for an animation goes
    // on. The three reports are the animation, the sheet and the image.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(missing.size(), 3u);
}

using Animations = RunFixture;

TEST_F(Animations, ANewFadeDropsTheCallbackOfTheOld) {
    std::vector<double> alphas;
    const Action note = [&] { alphas.push_back(animations::fader()->alpha); };
    animations::initFader(nullptr);
    animations::fadeOut(100ms, [] { ADD_FAILURE(); });
    // Replaces the fade begun just before, whose callback would fail the test. The notes show the
    // order: the first is taken at full dark, alpha 1, the second when the fader is clear again.
    animations::fadeOutAndIn(200ms, note, note);
    wait(500ms);
    EXPECT_EQ(alphas, (std::vector<double>{1, 0}));
}

TEST_F(Animations, WaterMovesUnlessItIsSwitchedOff) {
    const auto moving = newRect(nullptr, 0, 0, 10, 10), still = newRect(nullptr, 0, 0, 10, 10);
    animations::sea(moving, "lib/img/oggetti/onde2.png");
    // The setting is read when the water is set up: the rectangle already moving keeps its effect,
    // and the later one gets none. Stirring water without an effect must do nothing.
    gameProgress::settings().acquaOff = true;
    animations::sea(still, "lib/img/oggetti/onde2.png");
    animations::agita(still, true);
    wait(100ms);
    EXPECT_GT(moving->fill.effectParameter("intensity"), 0);
    EXPECT_FALSE(still->fill.hasEffect());
}

}  // namespace
}  // namespace mirefall
