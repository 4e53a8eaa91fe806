/*
 * Builds small picture sources and checks the reported faults, single pixels and the description
 * written beside a sheet. Sources go in through put() and make(), and the results are read back
 * from the output folder, so parsing, drawing and encoding are tested together. Expected positions
 * are in pixels, two to a cell, while the sources count in cells.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/contentFolder.h"
#include "core/palette.h"

namespace content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PictureLanguage : public ContentFolder {
protected:
    // Colours are looked up by name in the real palette, so changing a shade there does not break
    // the tests; an unknown name throws.
    Color color(std::string_view name) const { return palette_.findColor(name).value(); }

private:
    Palette palette_{parseLines(readFile("content/palette.txt").value(), "palette.txt")};
};

TEST_F(PictureLanguage, AFaultNamesItsFileItsLineAndWhatIsWrong) {
    const struct {
        const char *source, *place, *what;
    } cases[] = {
        {"picture a 4 4\n\n  # note\n  sqare 1 1", "a.pic:4:", "unknown command 'sqare'"},
        {"picture a 4 4\n  fill mauve", "a.pic:2:", "no colour 'mauve'"},
        {"picture a 4 4\n  rect 0 0 wide 2 red", "a.pic:2:", "no variable 'wide'"},
        {"picture a 4 4\n  rect 0 0 1/0 2 red", "a.pic:2:", "out of range"},
        {"picture a 4 4\n  rect 0 0 2 red", "a.pic:2:", "expected 'rect X Y W H PAINT'"},
        {"picture a 4 4\n  fill red texture=brick", "a.pic:2:", "unknown option 'texture'"},
        {"picture a 4 4\n  grid 0 0\n    rr\n    r?", "a.pic:4:", "no colour to '?'"},
        {"picture a 4 4\n  box 0 0 4 4 1 mauve", "a.pic:2: in 'box'", "no colour 'mauve'"},
        {"define loop\n  loop\npicture a 4 4\n  loop", "a.pic:4:", "without end"},
        {"fill red", "a.pic:1:", "outside a picture"},
        {"sheet a 4 4\n  fill red", "a.pic:1:", "at least one 'anim"},
        {"\ninclude gone.inc", "a.pic:2:", "no file 'gone.inc'"},
    };
    for (const auto& [source, place, what] : cases) {
        // Each case replaces the same file, so the report must hold its fault alone.
        put("lib/a.pic", source);
        EXPECT_THAT(make().errors, ElementsAre(AllOf(HasSubstr(place), HasSubstr(what)))) << source;
    }
}

TEST_F(PictureLanguage, DrawsInCellsWithDefinitionsMirrorsAndShifts) {
    // The first post lands at 2*3-5-1 = 0 in red-1, which the rect's +1 brings back to plain red;
    // the mirror repeats it in the last column, from pixel 8. step is 1 and w is 5, so the second
    // branch draws a blue post at 2.
    put("lib/a.pic", R"(
define post x c=blue
  rect x 1 1 h-1 c+1
picture a 5 2.5
  set step=1
  mirror
    post 2*3-5-step c=red-step
  if step==2
    fill green
  else if step > 0 && w == 5  # five cells
    post 2
  dot 2 2 -2
)");
    ASSERT_THAT(make().errors, IsEmpty());
    const Canvas drawn = picture("lib/a.png");
    ASSERT_EQ(std::pair(drawn.width(), drawn.height()), std::pair(10, 5));
    // With 2.5 rows the half row is the top one, so row 1 starts at pixel 1 and row 2 at pixel 3.
    EXPECT_EQ(drawn.at(0, 0), Color{});
    EXPECT_EQ(drawn.at(1, 1), color("red2"));
    EXPECT_EQ(drawn.at(2, 1), Color{});
    EXPECT_EQ(drawn.at(8, 4), color("red2"));
    EXPECT_EQ(drawn.at(4, 2), color("blue3"));
    // Plain blue is blue2: the post's +1 makes it blue3, and the dot's -2 takes that down to
    // blue1.
    EXPECT_EQ(drawn.at(4, 3), color("blue1"));
}

TEST_F(PictureLanguage, ASheetSharesEqualFramesAndKeepsItsLayersInBlocks) {
    // f counts from 0, so apri puts its dot at 2, 1 and 0. The last equals the frame of stay, so
    // three different frames remain and apri plays 2.3.1.
    const std::string body = R"(
  anim stay 1 x=0
  anim apri 3 time=400 once x=2-f
  dot x 0 red
  layer 2
    dot x 0 blue
)";
    put("lib/a.pic", "sheet whole 3 1 layers=1,2" + body + "sheet cut 3 1 slices=1,2" + body);
    ASSERT_THAT(make().errors, IsEmpty());

    const auto description = nlohmann::json::parse(*readFile(output("lib/img/sprites/raw/whole.json")));
    // Three frames for each of two layers; at 6 pixels a frame the sheet is 36 wide.
    EXPECT_EQ(description["frames"].size(), 6u);
    EXPECT_EQ(description["meta"]["image"], "whole.png");
    EXPECT_EQ(description["meta"]["size"]["w"], 36);
    EXPECT_EQ(description["meta"]["frameTags"][1]["name"], "name=apri,time=400,repeat=1,frames=2.3.1");

    const Canvas whole = picture("lib/whole.png");
    EXPECT_EQ(whole.at(6 + 4, 0), color("red"));
    // The second layer's block starts after 3 * 6 = 18 pixels; frame 2 is 6 further on, and its
    // dot in cell 2 another 4.
    EXPECT_EQ(whole.at(18 + 6 + 4, 0), color("blue"));
    EXPECT_TRUE(picture("lib/cut_2.png") == whole.cropped(18, 0, 18, 2));
    EXPECT_EQ(
        nlohmann::json::parse(*readFile(output("lib/img/sprites/raw/cut.json")))["meta"]["layers"].size(),
        1u);
}

}  // namespace
}  // namespace content
