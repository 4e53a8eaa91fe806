/*
 * Draws small scenes and compares single pixels, worked out by hand, with what the renderer gives
 * back. Scenes are built from nodes on an 800 by 400 content area, mostly with x and y at a node's
 * centre and y growing downwards. expectScreen and readScreen look at the whole picture, readNode
 * at one node. Many tests use the same four-coloured picture, red and green above, blue and white
 * below, so that a turn, flip or shift shows in a pixel's colour. The later tests watch batching
 * and the atlas through the number that draw() returns.
 */
#include "platform/display/outline.h"
#include "platform/render/gpu.h"
#include "platform/render/renderer.h"
#include "platform/system/files.h"
#include "support/pictures.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Drawing = RunFixture;

TEST_F(Drawing, ContainersClipWhenNestedTurnedAndFlipped) {
    const auto outer = newContainer(nullptr, 100, 100);
    outer->setPosition(200, 200);
    const auto inner = newContainer(outer, 200, 20);
    newRect(inner, 0, 0, 1000, 1000, kRed);
    // The outer clip leaves x and y from 150 to 249 and the inner one y from 190 to 209, so the
    // huge rectangle shows only where both agree. Each black point lies one pixel beyond one of
    // these edges.
    expectScreen(
        {{150, 190, kRed}, {249, 209, kRed}, {149, 200, kBlack}, {250, 200, kBlack}, {200, 210, kBlack}});

    inner->rotation = 45;
    // The turned strip runs down to the right. (255, 255) is still on the strip but beyond the
    // outer container, whose clip did not turn with it.
    expectScreen({{240, 240, kRed}, {240, 160, kBlack}, {240, 200, kBlack}, {255, 255, kBlack}});
    outer->xScale = -1;
    expectScreen({{240, 160, kRed}, {240, 240, kBlack}});
}

TEST_F(Drawing, MasksApplyToGroupsMoveInTheirSpaceAndNest) {
    const auto leftHalf = paintedTexture(40, 40, [](int x, int) { return x < 20 ? kWhite : kBlack; });
    const auto group = newGroup(nullptr, 200, 200);
    const auto rect = newRect(group, 0, 0, 300, 300, kRed);
    group->setScale(2);
    group->mask = {leftHalf};
    // The mask is 40 wide and the group's scale doubles it to 160..240, with its white half at
    // 160..200. Outside the mask's picture nothing shows, hence black at 159 and at y 241.
    expectScreen({{161, 200, kRed}, {201, 200, kBlack}, {159, 200, kBlack}, {180, 241, kBlack}});

    group->mask = {.texture = leftHalf, .x = 10, .scaleX = -1};
    // The mask's x counts in the group's space, so 10 moves it by 20 pixels to 180..260. The flip
    // puts the white half on the right, from 220.
    expectScreen({{219, 200, kBlack}, {221, 200, kRed}, {259, 200, kRed}});
    rect->mask = {.texture = leftHalf, .scaleY = 4, .rotation = 90};
    // The quarter turn brings the rectangle's white half on top, so y above 200 is masked away.
    // (210, 190) passes this mask but not the group's: both must let a pixel through.
    expectScreen({{230, 190, kRed}, {230, 210, kBlack}, {210, 190, kBlack}});
}

TEST_F(Drawing, BlendModesRespectAlpha) {
    newRect(nullptr, 100, 100, 200, 200, Color::grey(0.5));
    const auto top = newRect(nullptr, 100, 100, 100, 100, {0.8, 0, 0});
    top->alpha = 0.5;
    // Alpha must weaken the blend and not just the colour. For red in multiply, 0.5 * 0.8 = 0.4,
    // mixed half and half with the 0.5 below, gives 0.45; in screen, 0.4 + 0.5 - 0.4 * 0.5 gives
    // 0.7.
    for (const auto& [mode, wanted] : {std::pair{BlendMode::normal, Color{0.65, 0.25, 0.25}},
                                       {BlendMode::add, {0.9, 0.5, 0.5}},
                                       {BlendMode::multiply, {0.45, 0.25, 0.25}},
                                       {BlendMode::screen, {0.7, 0.5, 0.5}}}) {
        top->blendMode = mode;
        expectScreen({{100, 100, wanted}});
    }
}

TEST_F(Drawing, SnapshotsRedrawOnlyOnRequest) {
    setBackgroundColor(kWhite);
    const auto dark = newSnapshot(nullptr, 200, 200);
    dark->setPosition(200, 200);
    dark->blendMode = BlendMode::multiply;
    newRect(dark->group(), 0, 0, 400, 400, kBlack.withAlpha(0.9));
    const auto light = newRect(dark->group(), 0, -50, 20, 20, kGreen);
    light->blendMode = BlendMode::screen;
    expectScreen({{200, 150, kGreen}, {200, 250, Color::grey(0.1)}, {301, 200, kWhite}});

    light->setY(50);
    // Moving a node inside the snapshot changes nothing on screen until invalidate().
    expectScreen({{200, 250, Color::grey(0.1)}});
    dark->invalidate();
    // The old place of the light is dark again, so the redraw starts from an empty picture instead
    // of painting over the last one.
    expectScreen({{200, 250, kGreen}, {200, 150, Color::grey(0.1)}});
    dark->remove();
    EXPECT_TRUE(light->isRemoved());
}

TEST_F(Drawing, TiledFillsKeepTheirWrapAndLieAboutTheCentre) {
    const auto floor = newRect(nullptr, 100, 100, 200, 100);
    // The default wrap matters only while the image is set. Going back to clamp afterwards must
    // leave this fill repeating.
    textures::setDefaultWrap(Wrap::repeat);
    floor->fill.setImage(quarters(2));
    textures::setDefaultWrap(Wrap::clamp);
    floor->fill.scaleX = 20.0 / 200;
    floor->fill.scaleY = 20.0 / 100;
    // Tiles are 20 by 20 pixels and one of them is centred on (100, 100), covering 90..110. (155,
    // 135) lies 65 and 45 past its corner, which is 5 and 5 within a tile: red.
    expectScreen({{95, 95, kRed}, {105, 95, kGreen}, {155, 135, kRed}, {45, 65, kWhite}});
    floor->fill.x = 0.5;
    expectScreen({{95, 95, kGreen}});
    floor->fill.x = 0;
    floor->fill.rotation = 90;
    expectScreen({{105, 95, kRed}, {125, 115, kRed}, {105, 105, kGreen}});
}

TEST_F(Drawing, GradientsRunFourWaysAndTintsAreClamped) {
    const auto rect = newRect(nullptr, 100, 100, 200, 200);
    for (const auto& [direction, x, y] : {std::tuple{GradientDirection::down, 100, 0},
                                          {GradientDirection::up, 100, 199},
                                          {GradientDirection::right, 0, 100},
                                          {GradientDirection::left, 199, 100}}) {
        rect->setGradient({kRed, kClear, direction});
        // The second point is the first one mirrored through the centre, where the gradient has
        // faded to clear and the black background shows.
        expectScreen({{x, y, kRed}, {199 - x, 199 - y, kBlack}});
    }
    rect->fill.setImage(paintedTexture(1, 1, [](int, int) { return Color::grey(0.5); }));
    rect->setFillColor({3, 0.5, -1});
    // The tint is clamped to (1, 0.5, 0) before it multiplies the grey 0.5. Left at 3, red would
    // come out as 1 instead of 0.5.
    expectScreen({{100, 100, {0.5, 0.25, 0}}});
}

TEST_F(Drawing, CornersTextureInPerspectiveEvenFarOffScreen) {
    const auto image = newImage(nullptr, quarters(100), 400, 200);
    // Three times as wide below as above: the picture's middle lies a quarter of the way down.
    image->path = {.x2 = -100, .x3 = 100};
    // The top edge is 100 wide and the bottom 300, so the middle falls at y 175 and not at 200.
    // Red at 172 and blue at 178 lie on either side of it.
    expectScreen(
        {{395, 172, kRed}, {405, 172, kGreen}, {395, 178, kBlue}, {540, 248, kWhite}, {340, 152, kBlack}});
    image->path = {.x2 = -5000, .y2 = 5000, .x3 = 5000, .y3 = 5000};
    // The bottom edge is now 10100 wide and 5100 below the top. The middle lies 100 / 10200 of the
    // way down, 50 pixels, at y 200.
    expectScreen({{395, 195, kRed}, {395, 205, kBlue}, {600, 399, kWhite}});
}

TEST_F(Drawing, PolygonsMayBeConcaveOrDegenerate) {
    const std::vector<Vec2> cup{{0, 0}, {20, 0}, {20, 80}, {80, 80}, {80, 0}, {100, 0}, {100, 100}, {0, 100}};
    const auto polygon = newPolygon(nullptr, 200, 200, cup);
    polygon->fill.setImage(quarters(2));
    newPolygon(nullptr, 200, 200, std::vector<Vec2>{{5, 5}, {5, 5}, {5, 90}});
    newPolygon(nullptr, 200, 200, {});
    // The picture spans the polygon's bounding box, 150..250 both ways. (200, 200) lies in the
    // notch and stays black, which also shows that the two degenerate polygons drew nothing there.
    expectScreen({{160, 160, kRed}, {240, 160, kGreen}, {210, 240, kWhite}, {200, 200, kBlack}});
}

TEST_F(Drawing, AnyOutlineIsCoveredExactlyOnce) {
    for (int round = 0; round < 200; ++round) {
        std::vector<Vec2> outline(randomInt(3, 14));
        // Corners on so coarse a grid often coincide, line up or make the outline cross itself.
        for (Vec2& point : outline) point = Vec2{1.0 * randomInt(0, 8), 1.0 * randomInt(0, 8)};
        const auto pieces = outlines::fill(outline);
        for (int i = 0; i < 30; ++i) {
            const Vec2 point{8 * randomUnit(), 8 * randomUnit()};
            const auto covers = [point](const auto& piece) { return outlines::contains(piece, point); };
            // The count of pieces is compared with a yes or no taken as 1 or 0, so an overlap
            // fails just as a gap does.
            ASSERT_EQ(std::ranges::count_if(pieces, covers), outlines::contains(outline, point)) << round;
        }
    }
}

TEST_F(Drawing, FramesNeitherBleedNorLeaveSeamsAtAnyPositionAndWindowSize) {
    const auto texture =
        paintedTexture(30, 30, [](int x, int y) { return x / 10 == 1 && y / 10 == 1 ? kGreen : kRed; });
    options.width = 1111;
    options.height = 777;
    restart();
    const auto group = newGroup(nullptr);
    // Frame 5 is the green middle of the sheet, with red on all its sides. The 36 copies tile a
    // square of 60 by 60, so a red pixel is a neighbouring frame bleeding in and a dark one is a
    // seam.
    for (int i = 0; i < 36; ++i) newSheetImage(group, {texture, 10, 10, 9}, 5, i % 6 * 10, i / 6 * 10);
    for (int i = 0; i < 12; ++i) {
        group->setPosition(100 + i * 0.125, 100 + i * 0.25);
        group->setScale(1 + i % 3 * 0.22);
        const Pixels pixels = readNode(group);
        for (int p = 0; p < pixels.width * pixels.height; ++p)
            ASSERT_EQ(pixels.at(p % pixels.width, p / pixels.width), kGreen) << i << " " << p;
    }
}

TEST_F(Drawing, BuiltInFiltersChangeThePicture) {
    const auto image = newImage(nullptr,
                                paintedTexture(100, 100,
                                               [](int x, int) {
                                                   return Color{x / 100.0, 0.2, 0};
                                               }),
                                50, 50);
    const auto filtered = [&](const char* name, const char* parameter, double value) {
        image->fill.setEffect(name);
        image->fill.setEffectParameter(parameter, value);
        return readScreen().at(30, 50);
    };
    // The pixel at x 30 is (0.3, 0.2, 0) before any filter. Brightness adds 0.5 to each channel,
    // and an exposure of 1 doubles them.
    EXPECT_THAT(filtered("filter.brightness", "intensity", 0.5), IsColor(Color{0.8, 0.7, 0.5}));
    EXPECT_THAT(filtered("filter.exposure", "exposure", 1), IsColor(Color{0.6, 0.4, 0}));
    EXPECT_THAT(filtered("filter.grayscale", "", 0), IsColor(Color::grey(0.207)));
    // Blocks are 50 pixels wide, and the first one takes the colour at its middle, x 25.
    EXPECT_THAT(filtered("filter.pixelate", "numPixels", 50), IsColor(Color{0.25, 0.2, 0}));
    EXPECT_GT(filtered("filter.swirl", "intensity", 1).r, 0.6);
    EXPECT_THAT(filtered("filter.unheardOf", "", 0), IsColor(Color{0.3, 0.2, 0}));
    EXPECT_THAT(missing, testing::ElementsAre("effect filter.unheardOf"));
}

TEST_F(Drawing, CapturesOutliveTheirSourceAndFilesAreReadAfresh) {
    newRect(nullptr, 400, 200, 800, 400, kBlue);
    const auto source = newImage(nullptr, quarters(100), 20, 100);
    const auto copy = capture(nullptr, source);
    source->remove();
    // The source spans -30..70, and only the part on screen is captured.
    EXPECT_EQ(copy->width(), 70);
    expectScreen({{10, 60, kRed}, {60, 140, kWhite}});

    const auto file = documents.path() / "shot.png";
    ASSERT_TRUE(readScreen().save(file));
    // This load comes before the file is overwritten, so that a texture remembered by its path
    // would show up below as the old picture of the whole screen.
    EXPECT_EQ(textures::load(file)->width(), 800);
    ASSERT_TRUE(readNode(copy).save(file));
    newImage(nullptr, textures::load(file), 435, 100);
    expectScreen({{410, 60, kRed}, {460, 60, kGreen}});

    EXPECT_FALSE(readScreen().save(documents.path() / "nowhere" / "shot.png"));
    EXPECT_FALSE(textures::decode("not a picture", "junk.png"));
    EXPECT_TRUE(logged("junk.png"));
    const std::string whole = *files::read(file);
    EXPECT_FALSE(textures::decode(whole.substr(0, whole.size() / 2), "cut.png"));
    EXPECT_TRUE(logged("cut.png"));
}

TEST_F(Drawing, BatchesAcrossClipsAndSkipsWhatIsOffScreen) {
    for (int i = 0; i < 50; ++i) {
        const auto container = newContainer(nullptr, 6, 6);
        container->setPosition(10 * i, 50);
        newImage(container, quarters(8));
        // These lie wholly left of the screen, between the images in drawing order. They must not
        // break up the batch.
        newRect(nullptr, -100, 50, 8, 8);
    }
    EXPECT_EQ(run().draw(), 1);
}

TEST_F(Drawing, PicturesStayTheirOwnWhenTheAtlasOverflowsAndIsWiped) {
    const auto shade = [](int i) { return Color{i / 40.0, 1 - i / 40.0, 0}; };
    for (int i = 0; i < 40; ++i)
        newImage(nullptr, paintedTexture(250, 250, [&](int, int) { return shade(i); }), 20 * i + 10, 10)
            ->setSize(20, 20);
    const auto expectAll = [&] {
        const Pixels pixels = readScreen();
        for (int i = 0; i < 40; ++i) EXPECT_THAT(pixels.at(20 * i, 0), IsColor(shade(i))) << i;
    };
    expectAll();
    // Changes the drawing order before the sweeps, so the second check does not simply repeat the
    // first frame.
    stage()->children()[0]->toFront();
    for (int i = 0; i < 1000; ++i) render::Gpu::get().sweep();
    expectAll();
}

TEST_F(Drawing, AnAtlasFullOfPicturesThatAreGoneIsWipedAtOnce) {
    const auto shade = [](int i) { return Color{i / 40.0, 1 - i / 40.0, 0}; };
    // The new pictures are of other shades than those that lay where they come on the page.
    const auto shadeAt = [&](int i, bool isNew) { return shade(isNew ? i + 20 : i); };
    const auto show = [&](int i, bool isNew) {
        const auto image = newImage(
            nullptr, paintedTexture(250, 250, [&](int, int) { return shadeAt(i, isNew); }), 20 * i + 10, 10);
        image->setSize(20, 20);
        return image;
    };
    std::vector<Ref<Image>> shown;
    for (int i = 0; i < 40; ++i) shown.push_back(show(i, false));
    // Puts the forty pictures on the page before most of them go.
    run().draw();
    // All but four go and eight new come: the page, full of what is gone, is wiped long before the usual wait
    // is over, and takes the four and the eight again.
    for (int i = 4; i < 40; ++i) shown[i]->remove();
    // The handles would keep the removed images alive, so they are dropped as well.
    shown.resize(4);
    for (int i = 4; i < 12; ++i) show(i, true);
    EXPECT_EQ(run().draw(), 1);
    const Pixels pixels = readScreen();
    for (int i = 0; i < 12; ++i) EXPECT_THAT(pixels.at(20 * i, 0), IsColor(shadeAt(i, i >= 4))) << i;
}

TEST(Viewport, IsLetterboxed) {
    const auto tall = render::Viewport::letterboxed(400, 600),
               wide = render::Viewport::letterboxed(2000, 800);
    // 400 by 600 fits the content at half size, 400 by 200, leaving bars of 200 above and below.
    // The window point (400, 200) is therefore the content's top right corner.
    EXPECT_EQ(tall.toContent({400, 200}), (Vec2{800, 0}));
    EXPECT_EQ(wide.toContent({200, 800}), (Vec2{0, 400}));
}

}  // namespace
}  // namespace mirefall
