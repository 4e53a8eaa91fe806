// The four walls along the edges of the main floor.
#include "media/treeHelpers.h"
#include "platform/display/screen.h"
#include "play/loader/limits.h"
#include "play/loader/surfaces.h"
#include "play/loader/walls.h"
#include "world/level.h"

namespace mirefall::caricaSchema {
namespace {

constexpr double kSideWidth = 60, kSideRise = 47, kSideExtraHeight = 93, kSideFootInset = 10;
constexpr double kNorthInset = 10, kSouthRise = 64;

/// `look` has the keys `img`, and optionally `sporco`, `fillW` and `color`.
Entity& creaMuri2(Vec2 offset, Vec2 size, const Record& look) {
    // Offsets count from the screen's centre, where the main floor lies.
    const Ref<Group> group =
        newGroup(level().mainFrame, screen::centerX + offset.x, screen::centerY + offset.y);
    newTiledRect(group, size, look.text("img"), {sizeOf(look, "fillW", kWallTile.x), kWallTile.y});
    if (const auto dirt = look.maybeText("sporco")) paintDirt(*newRect(group, 0, 0, size.x, size.y), *dirt);
    if (const auto color = look.color()) setFillColor(group, color->withAlpha(1));

    Entity& wall = level().make(group.get());
    wall.id = "muro";
    wall.isMuro = wall.isBloccante = true;
    // Outer walls do not pass through `buildList`, so they are listed here.
    level().oggetti.push_back(&wall);
    return wall;
}

// For a floor 1600 wide the centres lie at x -830 and 830, so the inner edges of these 60 wide
// walls meet the floor's edges at -800 and 800.
void buildSideWall(int side, Vec2 floor, bool isVisible) {
    const Vec2 size{kSideWidth, floor.y + kSideExtraHeight};
    Entity& wall = creaMuri2({side * (floor.x + kSideWidth) / 2, -kSideRise}, size,
                             {{"img", kSideWallTexture}, {"sporco", kSideWallDirt}, {"color", kBlack}});
    wall.node()->isVisible = isVisible;
    // The footing is moved 10 towards the floor on either side, hence the negated `side`.
    wall.piedi = BodyBox{-side * kSideFootInset, 0, size.x / 2, size.y / 2};
    wall.noOmbra = true;
    level().gruppoLuciSuperiore->insert(wall.node());
}

void buildNorthWall(Vec2 floor, const Record& look) {
    look.setDefault("h", kWallHeight);
    const double height = sizeOf(look, "h");
    // The wall's lower edge reaches 10 into the floor whatever its height: with a floor 1000 high
    // and `h` 120 the centre is at -550 and the edge at -490.
    Entity& wall = creaMuri2({0, kNorthInset - (floor.y + height) / 2}, {floor.x, height}, look);
    // A hidden north wall casts no shadow, but it still blocks.
    wall.noOmbra = look.flag("hide");
    wall.node()->isVisible = !wall.noOmbra;
}

void buildSouthWall(Vec2 floor, const Record& look) {
    Entity& wall = creaMuri2({0, floor.y / 2 - kSouthRise}, {floor.x, kWallHeight}, look);
    wall.node()->isVisible = look.flag("visibile");
    // The footing lies one wall height below the picture's centre.
    wall.piedi = BodyBox{0, kWallHeight, floor.x / 2, kWallHeight / 2};
    // The range is taken from the wall's final y, from one wall height above it to half of one
    // below.
    wall.fading = Fading{.vanishingPointYMin = wall.y() - kWallHeight,
                         .vanishingPointYMax = wall.y() + kWallHeight / 2};
    level().paretiSbiadibili.push_back(&wall);
    level().gruppoLuciSuperiore->insert(wall.node());
}

}  // namespace

void buildOuterWalls(const Record& schema) {
    const Record floor = schema.record("pavimento");
    // For a round floor these keys may come from `floorSize`, so the main floor must have been
    // laid before.
    const Vec2 size{sizeOf(floor, "w"), sizeOf(floor, "h")};
    // `nascondiPareti` hides just the two side walls; the north and south ones follow their own
    // records.
    for (const int side : {-1, 1}) buildSideWall(side, size, !schema.flag("nascondiPareti"));
    buildNorthWall(size, schema.record("pareteNord"));
    buildSouthWall(size, schema.record("pareteSud"));
}

}  // namespace mirefall::caricaSchema
