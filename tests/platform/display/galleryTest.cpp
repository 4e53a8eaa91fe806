// Every drawing feature on one screen, for a person to look at: set MIREFALL_GALLERY to a PNG path to keep
// it. The test itself checks only that each panel drew something on its backing.
#include <cstdlib>
#include <set>

#include "support/pictures.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Gallery = RunFixture;

constexpr double kPanel = 200;

Ref<Group> panel(int index) {
    const auto group = newGroup(nullptr, (index % 4) * kPanel, (index / 4) * kPanel);
    newRect(group, kPanel / 2, kPanel / 2, kPanel - 4, kPanel - 4, Color::grey(0.15));
    return group;
}

Ref<Texture> checks() {
    return paintedTexture(16, 16, [](int x, int y) {
        return (x / 8 + y / 8) % 2 ? kWhite : Color{0.9, 0.5, 0.1};
    });
}

TEST_F(Gallery, ShowsEveryDrawingFeature) {
    setBackgroundColor(kBlack);

    // Nested clipping containers, turned.
    const auto clip = newContainer(panel(0), 150, 150);
    clip->setPosition(100, 100);
    const auto inner = newContainer(clip, 120, 40);
    inner->rotation = 30;
    newRect(inner, 0, 0, 400, 400, kRed);

    // A mask over a group, moved and scaled in its own space.
    const auto masked = newGroup(panel(1), 100, 100);
    newImage(masked, quarters(120));
    masked->mask = {
        .texture = paintedTexture(
            40, 40,
            [](int x, int y) { return (x - 20) * (x - 20) + (y - 20) * (y - 20) < 360 ? kWhite : kBlack; }),
        .scaleX = 3,
        .scaleY = 2};

    // Blend modes over a gradient.
    const auto blends = panel(2);
    newRect(blends, 100, 100, 180, 180)
        ->setGradient({{0.2, 0.4, 1}, {1, 0.8, 0.2}, GradientDirection::right});
    int row = 0;
    for (const BlendMode mode : {BlendMode::normal, BlendMode::add, BlendMode::multiply, BlendMode::screen}) {
        const auto bar = newRect(blends, 100, 40 + 40 * row++, 150, 30, {0.8, 0.1, 0.1});
        bar->blendMode = mode;
        bar->alpha = 0.7;
    }

    // A tiled fill, offset and turned about its centre.
    textures::setDefaultWrap(Wrap::repeat);
    const auto tiles = newRect(panel(3), 100, 100, 180, 180);
    tiles->fill.setImage(checks());
    textures::setDefaultWrap(Wrap::clamp);
    tiles->fill.scaleX = tiles->fill.scaleY = 24.0 / 180;
    tiles->fill.x = 0.25;
    tiles->fill.rotation = 20;

    // Corner offsets: a floor in perspective.
    const auto floor = newImage(panel(4), quarters(64), 100, 110);
    floor->setSize(120, 80);
    floor->path = {.x2 = -30, .x3 = 30};

    // A concave textured polygon, a line, a rounded rectangle and a circle.
    const auto shapes = panel(5);
    const std::vector<Vec2> cup{{0, 0}, {20, 0}, {20, 60}, {80, 60}, {80, 0}, {100, 0}, {100, 80}, {0, 80}};
    newPolygon(shapes, 70, 70, cup)->fill.setImage(checks());
    const auto line = newLine(shapes, {20, 150}, {90, 120});
    line->append({180, 170});
    line->setStroke(kGreen, 3);
    newRoundedRect(shapes, 160, 60, 50, 40, 10)->setFillColor({0.3, 0.6, 1});
    newCircle(shapes, 150, 130, 18)->setFillColor({1, 1, 0.3});

    // Text: wrapped Latin, Cyrillic, joined Arabic and a tick, at small and large sizes.
    const auto words = panel(6);
    newText(words, {.text = "Mirefall: tiny 8", .x = 100, .y = 20, .fontSize = 8, .align = Align::center});
    newText(words, {.text = "Żółw, ёжик", .x = 100, .y = 50, .fontSize = 16, .align = Align::center});
    newText(words, {.text = "سلسلة ✔", .x = 100, .y = 90, .fontSize = 24, .align = Align::center});
    newText(words, {.text = "A line long enough to wrap twice here.",
                    .x = 100,
                    .y = 150,
                    .fontSize = 12,
                    .align = Align::center,
                    .width = 170});

    // A multiplied darkness snapshot with a light cut out, over a filtered picture.
    const auto dark = panel(7);
    const auto picture = newImage(dark, quarters(140), 100, 100);
    picture->fill.setEffect("filter.grayscale");
    const auto night = newSnapshot(dark, 180, 180);
    night->setPosition(100, 100);
    night->blendMode = BlendMode::multiply;
    newRect(night->group(), 0, 0, 180, 180, Color::grey(0.2));
    const auto lamp = newCircle(night->group(), -30, -30, 50);
    lamp->setFillColor({1, 0.8, 0.5});
    lamp->blendMode = BlendMode::screen;
    night->invalidate();

    step();
    const Pixels screen = readScreen();
    if (const char* keep = std::getenv("MIREFALL_GALLERY")) {
        EXPECT_TRUE(screen.save(keep));
    }
    for (int index = 0; index < 8; ++index) {
        std::set<std::array<int, 3>> colours;
        const int left = (index % 4) * 200 * screen.width / 800,
                  top = (index / 4) * 200 * screen.height / 400;
        for (int y = top + 10; y < top + 190 * screen.height / 400; y += 3) {
            for (int x = left + 10; x < left + 190 * screen.width / 800; x += 3) {
                const Color c = screen.at(x, y);
                colours.insert({int(c.r * 8), int(c.g * 8), int(c.b * 8)});
            }
        }
        EXPECT_GE(colours.size(), 2U) << "panel " << index << " shows only its backing";
    }
    EXPECT_TRUE(missing.empty());
}

}  // namespace
}  // namespace mirefall
