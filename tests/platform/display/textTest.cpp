/*
 * Checks text by the sizes that nodes report, by the pixels that readNode gives back and, for the
 * fallback, by asking the fonts for glyphs directly. The pixel tests go through inkRuns, which
 * turns a picture into separate stretches of inked columns, so that letters and words can be told
 * apart by their number, place and width.
 */
#include "platform/text/fonts.h"
#include "support/pictures.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Texts = RunFixture;

/// The runs of columns that hold ink, as first and last column.
std::vector<std::pair<int, int>> inkRuns(const Pixels& pixels) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < pixels.width; ++x) {
        bool hasInk = false;
        for (int y = 0; y < pixels.height; ++y) hasInk |= pixels.at(x, y).a > 0.3;
        if (!hasInk) continue;
        // A run grows only while its columns are adjacent: ink in columns 3, 4 and 7 gives {3, 4}
        // and {7, 7}.
        if (runs.empty() || runs.back().second < x - 1) runs.emplace_back(x, x);
        runs.back().second = x;
    }
    return runs;
}

TEST_F(Texts, WrapsAndKnowsItsSizeAtOnce) {
    // A character is half the font size wide here, so a line holds seven: "unbreakablewords"
    // breaks into 7, 7 and 2 letters, while the spaces that trail "one two" add no line.
    const auto text = newText(nullptr, {.fontSize = 10.5, .width = 5.25 * 7});
    const double line = text->height();
    for (const auto& [words, count] : {std::pair{"one two", 1},
                                       {"one three", 2},
                                       {"a\n\nb", 3},
                                       {"unbreakablewords", 3},
                                       {"one two   ", 1},
                                       {"жил был кот", 2}}) {
        text->setText(words);
        EXPECT_DOUBLE_EQ(text->height(), count * line) << words;
    }
    const auto fitted = newText(nullptr, {.text = "abc", .fontSize = 10});
    fitted->setFontSize(21);
    EXPECT_DOUBLE_EQ(fitted->width(), 31.5);
}

TEST_F(Texts, AlignsAndIsRasterisedAtTheWindowsResolution) {
    options.width = 1600;
    options.height = 800;
    restart();
    for (const auto& [align, x] : {std::pair{Align::left, 0}, {Align::center, 96}, {Align::right, 192}}) {
        // At this window size the box of 100 is 200 pixels wide and the letter 8, which leaves 96
        // before it when centred and 192 when right.
        const Pixels pixels = readNode(newText(nullptr, {"H", 200.3, 200.7, 8, align, 100}));
        ASSERT_EQ(inkRuns(pixels).size(), 1U);
        EXPECT_NEAR(inkRuns(pixels)[0].first, x, 1);
        EXPECT_TRUE(std::ranges::all_of(pixels.rgba, [](int byte) { return byte < 4 || byte > 251; }));
    }
}

TEST_F(Texts, ArabicJoinsAndRunsFromRightToLeft) {
    // A long joined word, then a lone upright letter, which therefore stands on the left.
    const auto runs = inkRuns(readNode(newText(nullptr, {"سلسلة ا", 400, 200, 40})));
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_LT(runs[0].second - runs[0].first, 8);
    EXPECT_GT(runs[1].second - runs[1].first, 60);
}

TEST_F(Texts, FallsBackUntilAFaceHasTheCharacter) {
    auto& fonts = typesetting::Fonts::get();
    const auto glyphs = fonts.shape(U"ŁğЖ✔ع日");
    ASSERT_EQ(glyphs.size(), 6U);
    for (const auto& glyph : glyphs) {
        // Index 0 is a font's glyph for a missing character.
        EXPECT_NE(glyph.index, 0U) << glyph.cluster;
        EXPECT_GT(glyph.advance, 0.3) << glyph.cluster;
        for (const double pixels : {8, 16, 50})
            EXPECT_GT(fonts.render(glyph, pixels).height, 3) << glyph.cluster;
    }
}

}  // namespace
}  // namespace mirefall
