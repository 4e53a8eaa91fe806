/*
 * Packs equal-sized frames into a grid and writes the JSON that describes it. `packSheet` and
 * `describeSheet` each ask `layoutOf` for the grid and place a frame by the same arithmetic, so
 * picture and description agree only while both formulas stay alike. Layers get no place of their
 * own in the grid: the frames run on in one sequence, and the count per layer only bounds what an
 * animation may name.
 */
#include "core/sheet.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace content {
namespace {

constexpr int kMaxSheetWidthPx = 2048;

struct Layout {
    int frameWidth, frameHeight, columns, rows;
};

Layout layoutOf(const Sheet& sheet) {
    // Past these two tests the width is not 0 and the count is at least 1, which the division and
    // the clamp below need.
    if (sheet.frames.empty() || sheet.frames[0].width() == 0)
        throw std::runtime_error("a sheet has no frames");
    const int width = sheet.frames[0].width(), height = sheet.frames[0].height();
    for (const Canvas& frame : sheet.frames) {
        if (frame.width() != width || frame.height() != height) {
            throw std::runtime_error("the frames of a sheet differ in size");
        }
    }
    const int count = static_cast<int>(sheet.frames.size());
    // Ten frames 300 wide get 2048 / 300 = 6 columns and (10 + 5) / 6 = 2 rows. Three such frames
    // get 3 columns, and a frame wider than 2048 still gets one.
    const int columns = std::clamp(kMaxSheetWidthPx / width, 1, count);
    return {width, height, columns, (count + columns - 1) / columns};
}

void writeTag(std::ostream& out, const Animation& animation, size_t framesPerLayer) {
    if (animation.frames.empty())
        throw std::runtime_error("animation '" + animation.name + "' has no frames");
    out << R"({"name": "name=)" << animation.name << ",time=" << animation.timeMs
        << ",repeat=" << animation.repeat << ",frames=";
    for (const char* separator = ""; int frame : animation.frames) {
        if (frame < 0 || static_cast<size_t>(frame) >= framesPerLayer) {
            throw std::runtime_error("animation '" + animation.name + "' names a frame that the sheet lacks");
        }
        // Numbers in the tag's name count from 1, while "from" and "to" count from 0: frames 0, 2,
        // 1 give "frames=1.3.2", from 0 to 2.
        out << separator << frame + 1;
        separator = ".";
    }
    // Needs at least one frame, which the test at the top ensures.
    const auto [from, to] = std::ranges::minmax(animation.frames);
    out << R"(", "from": )" << from << R"(, "to": )" << to << R"(, "direction": ")"
        << (animation.bounce ? "pingpong" : "forward") << "\"}";
}

}  // namespace

Canvas packSheet(const Sheet& sheet) {
    const Layout layout = layoutOf(sheet);
    Canvas packed(layout.columns * layout.frameWidth, layout.rows * layout.frameHeight);
    for (int i = 0; const Canvas& frame : sheet.frames) {
        // With 6 columns, frame 7 lands in column 1 of row 1, both counted from 0.
        packed.draw(frame, i % layout.columns * layout.frameWidth, i / layout.columns * layout.frameHeight);
        ++i;
    }
    return packed;
}

std::string describeSheet(const Sheet& sheet, const std::string& key) {
    const Layout layout = layoutOf(sheet);
    std::ostringstream out;
    out << "{\"frames\": [";
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        out << (i ? ",\n  " : "\n  ") << R"({"frame": {"x": )" << i % layout.columns * layout.frameWidth
            << R"(, "y": )" << i / layout.columns * layout.frameHeight << R"(, "w": )" << layout.frameWidth
            << R"(, "h": )" << layout.frameHeight << "}}";
    }
    out << "],\n\"meta\": {\"image\": \"" << key << R"(", "size": {"w": )"
        << layout.columns * layout.frameWidth << R"(, "h": )" << layout.rows * layout.frameHeight
        << "},\n\"frameTags\": [";
    if (sheet.animations.empty()) out << R"({"name": "main", "from": 0, "to": 0, "direction": "forward"})";
    for (size_t i = 0; i < sheet.animations.size(); ++i) {
        out << (i ? ",\n  " : "\n  ");
        // Two layers of 6 frames make 12 in the sheet, and an animation may then name 0 to 5.
        writeTag(out, sheet.animations[i], sheet.frames.size() / sheet.layers.size());
    }
    out << "],\n\"layers\": [";
    for (size_t i = 0; i < sheet.layers.size(); ++i)
        out << (i ? ", " : "") << R"({"name": ")" << sheet.layers[i] << "\"}";
    out << "]}}\n";
    return out.str();
}

}  // namespace content
