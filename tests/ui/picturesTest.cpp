// The shared overlays, notices and effects as a player sees them. Set MIREFALL_PICTURES to a folder to keep
// each screen there as a PNG for a person to look at; the tests check that each one drew what it should.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/treeHelpers.h"
#include "support/pictures.h"
#include "ui/developer/frameRateLabel.h"
#include "ui/developer/printToDisplay.h"
#include "ui/popups/prompts.h"
#include "ui/popups/sceneServices.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

// The screen is filled with one flat colour, so a region where nothing was drawn counts exactly
// one colour, and more than one proves that something is there.
constexpr Color kBacking = Color::grey(0.3);

struct Pictures : UiFixture {
    Pictures() { setBackgroundColor(kBacking); }

    /// Keeps the screen under `name` when asked to, and gives the number of colours in the region.
    std::size_t keep(std::string_view name, Bounds region = {0, 0, screen::width, screen::height}) {
        const Pixels pixels = readScreen();
        // Calls with the same name write the same file, so the last one stays. The whole screen is
        // saved even when a smaller region is counted.
        if (const char* folder = std::getenv("MIREFALL_PICTURES")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(pixels.save(std::filesystem::path(folder) / concat(name, ".png")));
        }
        // Regions are given in screen units and pixels are read from the picture: if it is twice
        // as wide as the screen, x = 10 reads column 20.
        const double scale = pixels.width / screen::width;
        std::set<std::array<int, 3>> colours;
        // Every second unit is sampled and the far edges are left out, which keeps a full-screen
        // region inside the picture. Details thinner than two units can be missed.
        for (double y = region.yMin; y < region.yMax; y += 2)
            for (double x = region.xMin; x < region.xMax; x += 2) {
                const Color c = pixels.at(static_cast<int>(x * scale), static_cast<int>(y * scale));
                // Sixteen steps a channel fold slight differences together: 0.30 and 0.31 both
                // give 4. A faint shade therefore may not count as a colour of its own.
                colours.insert({int(c.r * 16), int(c.g * 16), int(c.b * 16)});
            }
        return colours.size();
    }
};

TEST_F(Pictures, TheLogViewerListsLinesUnderItsButtons) {
    print("a first line\twith a tab");
    printToDisplay::show();
    for (int i = 0; i < 12; ++i) print("line ", i, " of a long run of lines");
    print(std::string(300, 'x'), " and the end of a line too long for the screen");
    step(2);
    // The region starts at y = 60, below the buttons, so their colours cannot pass for those of
    // the lines.
    EXPECT_GT(keep("logViewer", {10, 60, 790, 390}), 3u);
    printToDisplay::hide();
    // The small button is looked for in its corner once the viewer has had 61 frames to give way
    // to it.
    step(61);
    EXPECT_GT(keep("logsButton", {740, 370, 800, 400}), 3u);
}

TEST_F(Pictures, TheVersionGateCoversEverything) {
    // Far above the version that is running, so the check has to fail and put up its screen.
    gameProgress::settings().minVersion = "999";
    EXPECT_FALSE(checkVersione());
    wait(1100ms);
    EXPECT_GT(keep("versionGate"), 3u);
}

TEST_F(Pictures, NoticesWithAndWithoutATitle) {
    notato("A title alone", "");
    wait(600ms);
    const std::size_t titled = keep("noticeTitle", {200, 0, 600, 100});
    // The notice must be gone before the next one is shown, or its colours would be counted for
    // that one too.
    step(400);
    notato("", "Only a text, and a rather longer one");
    wait(600ms);
    const std::size_t plain = keep("noticeText", {200, 0, 600, 100});
    step(400);
    notato("Both", "42%");
    wait(600ms);
    EXPECT_GT(keep("noticeBoth", {200, 0, 600, 100}), 3u);
    EXPECT_GT(titled, 3u);
    EXPECT_GT(plain, 3u);
}

TEST_F(Pictures, TheHandsRiseAlongTheBottom) {
    ordaMani(nullptr, true, screen::center);
    wait(1s);
    EXPECT_GT(keep("zombieHands", {0, 250, 800, 400}), 3u);
    // Exactly one colour along the top means that the background is untouched there: the hands
    // stay in the lower part.
    EXPECT_EQ(keep("zombieHands", {0, 0, 800, 100}), 1u);
}

TEST_F(Pictures, EveryParticleEffectShows) {
    const std::vector<std::string> names{
        "acido",        "acqua",     "acquaLavello", "blood",     "boostOn",        "cenere",
        "coriandoli",   "croci",     "esplosione",   "estintore", "fiammaIncendio", "fiocchi",
        "fumo",         "greenFire", "guaritore",    "monete",    "pioggiaCerchi",  "pioggiaVerticale",
        "powerAttack",  "puzza",     "sassiRotti2",  "scarica",   "schizzi",        "schizziPioggia",
        "schizziTanti", "scintille", "scossa",       "spore"};
    // Seven columns by four rows hold the 28 names exactly. One more name would fall into a fifth
    // row, below the screen.
    constexpr int kColumns = 7;
    constexpr double kCellWidth = screen::width / kColumns, kCellHeight = screen::height / 4;
    for (int i = 0; i < std::ssize(names); ++i) {
        // The row comes from whole-number division before the half is added: for i = 8 that is
        // column 1, row 1, with the centre at 1.5 cells both ways.
        const Vec2 cell{(i % kColumns + 0.5) * kCellWidth, (i / kColumns + 0.5) * kCellHeight};
        const auto group = newGroup(nullptr);
        // The group is given the distance from the middle of the screen, not the cell's own
        // position, because an effect in an unmoved group appears in the middle.
        group->setPosition(cell - screen::center);
        createEffect(group, names[i], {{"duration", -1}});
        createOutlinedText(nullptr, names[i], cell.x, cell.y + kCellHeight / 2 - 8, 9);
    }
    wait(600ms);
    keep("particleEffects");
    for (int i = 0; i < std::ssize(names); ++i) {
        const double left = (i % kColumns) * kCellWidth, top = (i / kColumns) * kCellHeight;
        // The name stands 8 units above the bottom of its cell. Leaving out the lowest 16 keeps
        // its letters from counting, so a second colour has to come from the effect.
        EXPECT_GT(keep("particleEffects", {left, top, left + kCellWidth, top + kCellHeight - 16}), 1u)
            << names[i];
    }
}

TEST_F(Pictures, ACloseUpIsFramedWithDarkness) {
    const auto grp = newGroup(nullptr);
    const auto picture = createNewImage("lib/img/scenes/primipiani/tombino.png", 400, 200, grp);
    rabbuia(grp, picture, 400, 200);
    step();
    // One unit inside the picture's left and right edges, so the colours counted are the picture's
    // and not those of its frame.
    EXPECT_GT(keep("closeUp", Bounds::around(screen::center, picture->width() / 2 - 1, 100)), 3u);
    // The strip ends 100 units left of the picture: for one 200 wide it runs from 0 to 200. One
    // colour there means that the darkness is even, with no gap.
    EXPECT_EQ(keep("closeUp", {0, 0, 400 - picture->width() / 2 - 100, 400}), 1u);
}

TEST_F(Pictures, FaderGlintWaterAndTheFrameRate) {
    const auto image = createNewImage("lib/img/oggetti/chiaveBig.png", 150, 200, nullptr);
    image->setScale(2);
    animations::glint(image);
    const auto water = newRect(nullptr, 400, 200, 200, 200);
    animations::sea(water, "lib/img/scenes/pavimenti/pozza.png");
    const auto stirred = newRect(nullptr, 650, 200, 200, 200);
    animations::sea(stirred, "lib/img/scenes/pavimenti/pozza.png");
    // Just the second pool is stirred, so the saved screen shows still and moving water side by
    // side.
    animations::agita(stirred, true);
    const auto rate = newNode<FrameRateLabel>(nullptr);
    for (int i = 0; i < 30; ++i) {
        rate->step(360, true);
        step();
    }
    EXPECT_GT(keep("glintWaterFrameRate"), 10u);

    animations::initFader(nullptr);
    animations::fadeOut(1s);
    wait(500ms);
    // Saved for a person to look at; the count is not checked, since a half-faded screen has no
    // fixed number of colours.
    keep("faderHalfWay");
    wait(600ms);
    // 1.1 seconds have passed of a fade that lasts one, so a single colour must now hide the key,
    // the water and the label.
    EXPECT_EQ(keep("faderBlack"), 1u);
}

}  // namespace
}  // namespace mirefall
