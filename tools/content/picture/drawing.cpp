// The commands that put colour on the surface.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "picture/painter.h"

namespace content::picture {
namespace {

// What a grid's letters mean unless it says otherwise. A capital is one tone lighter.
constexpr std::pair<char, const char*> kGridKeys[] = {
    {'k', "ink"},   {'d', "coal"},   {'e', "grey"},   {'w', "white3"}, {'s', "steel"}, {'n', "wood"},
    {'c', "cream"}, {'r', "red"},    {'o', "orange"}, {'y', "yellow"}, {'g', "green"}, {'t', "teal"},
    {'b', "blue"},  {'p', "purple"}, {'i', "pink"},   {'f', "skin"},   {'z', "rot"},   {'m', "red1"},
    {'+', "+1"},    {'-', "-1"},     {'_', "none"},
};

// Shapes are mirrored before they are shaded, so the light stays at the upper left.
Mask placed(const Mask& mask, const Pen& pen) {
    const Box& box = mask.box();
    // With a flipped pen the box's right column lands leftmost, so both ends are placed and the
    // smaller one becomes the left edge of the new box.
    const int left = std::min(pen.place(box.x, 0).x, pen.place(box.x + box.width - 1, 0).x);
    Mask result({left, pen.y + box.y, box.width, box.height});
    box.forEach([&](int x, int y) {
        if (mask.has(x, y)) result.add(pen.place(x, y).x, pen.place(x, y).y);
    });
    return result;
}

// The silhouette from which composite works out shadows, bevels, edges and outlines, and which
// merge fills anew.
Mask solidCells(const Surface& surface) {
    return Mask::where(surface.used(), [&](int x, int y) { return surface.at(x, y).isSolid(); });
}

// Picks the shape by the command's word, in the block's own coordinates; the pen is applied later
// by placed(). Each branch checks its number of values with the paint counted in, so lastPaint()
// has a word to read.
Mask maskOf(const Arguments& given, const Noise& picture) {
    const std::string& name = given.line().word(0);
    if (name == "poly") return polygonMask(given.points());
    if (name == "line") return lineMask(given.points(), std::max(1, nearestCell(given.option("width", 1))));
    if (name == "dot") return dotMask(given.points());
    if (name == "fill") {
        given.expect(1, 1, "PAINT");
        // Starts at 0, 0 before the pen is applied, so inside a moved block the filled area moves
        // too.
        return rectMask({0, 0, picture.periodX, picture.periodY}, nearestCell(given.option("r", 0)));
    }
    if (name == "disc") {
        given.expect(4, 4, "X Y RADIUS PAINT");
        const double radius = given.number(2);
        // One rounded diameter serves both sides, so the disc stays as wide as it is high. X 8.5
        // with RADIUS 2.5 gives left 6 and size 5, the cells 6 to 10.
        const int size = nearestCell(2 * radius);
        return ovalMask(
            {nearestCell(given.number(0) - radius), nearestCell(given.number(1) - radius), size, size});
    }
    given.expect(5, 5, "X Y W H PAINT");
    return name == "oval" ? ovalMask(given.box(0))
                          : rectMask(given.box(0), nearestCell(given.option("r", 0)));
}

// An option named after the character comes first, so a grid can redefine any key, digits and
// capitals included.
Paint gridPaint(char key, const Arguments& given, const Line& row) {
    if (const auto own = given.line().option(std::string(1, key))) return given.paint(*own);
    if (key >= '0' && key <= '4') {
        const Paint base = given.paint(given.count() > 2 ? given.word(2) : "grey");
        // Digits are tones of the grid's third value, or of grey without one. The digit equal to
        // kBase gives that paint unshifted.
        return base.shifted(key - '0' - kBase);
    }
    // Goes through the lower-case letter, so "R" follows an r=... option of the grid and is one
    // tone above it, unless "R" has an option itself.
    if (key >= 'A' && key <= 'Z') return gridPaint(static_cast<char>(key - 'A' + 'a'), given, row).shifted(1);
    const auto* known = std::ranges::find(kGridKeys, key, &std::pair<char, const char*>::first);
    if (known == std::end(kGridKeys)) row.fail(std::string("the grid gives no colour to '") + key + "'");
    return given.paint(known->second);
}

// The sizes multiply: scale=2 with sx=-1 gives -2 across and 2 down, a doubled and mirrored piece.
// Skew moves a cell down by its x times the skew.
struct Transform {
    double scaleX = 1, scaleY = 1, degrees = 0, skew = 0;

    static Transform of(const Arguments& given) {
        const double scale = given.option("scale", 1);
        return {scale * given.option("sx", 1), scale * given.option("sy", 1), given.option("turn", 0),
                given.option("skew", 0)};
    }
};

// Nearest-cell resampling about the origin; the result lies in the coordinates of the pen's surface.
Surface transformed(const Surface& source, const Transform& how, const Pen& pen) {
    // The sampling below divides by both scales, so a piece squeezed to almost nothing is dropped
    // here.
    if (std::min(std::abs(how.scaleX), std::abs(how.scaleY)) < 0.001) return Surface({});
    const double sine = std::sin(how.degrees * std::numbers::pi / 180),
                 cosine = std::cos(how.degrees * std::numbers::pi / 180);
    const Box& used = source.used();
    Box reach;
    // The four corners are sent forward through scale, skew and turn to find the area the result
    // can touch. The extra cell added by grown() makes up for their rounding.
    for (const int x : {used.x, used.x + used.width}) {
        for (const int y : {used.y, used.y + used.height}) {
            const double u = x * how.scaleX, v = y * how.scaleY + x * how.skew;
            reach =
                reach.joined({nearestCell(u * cosine - v * sine), nearestCell(u * sine + v * cosine), 1, 1});
        }
    }
    reach = reach.grown(1);
    Surface result(placed(Mask(reach), pen).box());
    // Runs over the target cells and looks back into the source, undoing turn, skew and scale in
    // reverse order. Going forward would leave holes in an enlarged piece.
    reach.forEach([&](int x, int y) {
        // Samples at the middle of the cell. With sx=-1, cell 0 reads u = -0.5, cell -1, and cell
        // -1 reads 0.5, cell 0, so the two change places; without the halves, cell 0 would stay
        // and the mirror image would be off by one.
        const double u = ((x + 0.5) * cosine + (y + 0.5) * sine) / how.scaleX;
        const double v = ((y + 0.5) * cosine - (x + 0.5) * sine - u * how.skew) / how.scaleY;
        const Ink ink = source.at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
        if (ink.color.a > 0) result.set(pen.place(x, y).x, pen.place(x, y).y, ink);
    });
    return result;
}

// Puts a finished piece on the target. The order matters: the shadow goes down first so the piece
// covers it, and the outline last, round the silhouette taken at the start. Of the shadings just
// bevel is applied here, after the transformation, so a turned piece is lit from the same side as
// the rest.
void composite(Surface& target, const Surface& piece, const Style& style) {
    const Mask solid = solidCells(piece);
    if (style.drop) dropShadow(target, solid, style.outline);
    piece.used().forEach([&](int x, int y) {
        Ink ink = piece.at(x, y);
        // Cells whose dither threshold lies above style.dither are left out, which thins the piece
        // in a pattern. Clipping asks the target's state at this moment, with the shadow already
        // on it.
        if (ink.color.a == 0 || ditherAt(x, y) > style.dither || (style.clip && !target.at(x, y).isSolid()))
            return;
        if (style.shading == Shading::kBevel && solid.has(x, y)) ink = ink.shifted(bevelAt(solid, x, y));
        // Comes after the bevel, so border cells end at the deepest tone whatever the bevel did to
        // them.
        if (style.edge && solid.isBorder(x, y)) ink = ink.deepest();
        if (style.behind)
            target.applyBehind(x, y, ink.faded(style.opacity));
        else
            target.apply(x, y, {.ink = ink}, style.opacity);
    });
    if (style.outline) outline(target, solid, std::nullopt);
}

// The transformation's options are named to style(), which would otherwise reject them as unknown.
void place(const Surface& piece, const Arguments& given, const Pen& pen, Surface& target) {
    composite(target, transformed(piece, Transform::of(given), pen),
              given.style({"scale", "sx", "sy", "turn", "skew"}));
}

}  // namespace

// The mask is built, moved and mirrored by the pen, and then filled, so shading and texture see
// the shape where it finally lies.
void Painter::shape(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    const Mask mask = placed(maskOf(given, context.frame->noise), context.pen);
    fill(*context.surface, mask, given.lastPaint(), given.style({"r", "width"}), context.frame->noise);
}

void Painter::text(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(4, 4, "X Y \"WORDS\" PAINT");
    const Mask letters = textMask(context.scope->text(given.word(2), block.line));
    const int scale = std::max(1, nearestCell(given.option("scale", 1)));
    const int width = letters.box().width * scale;
    // Letters keep their reading direction in a mirror.
    const int left = given.cell(0) - (given.flag("center") ? width / 2 : 0);
    // In a mirror the right end of the text becomes its left end, so that end is handed to the
    // pen: for left 2 and width 6, column 7 is placed and yields the leftmost column. The letters
    // are then laid out from there to the right.
    const Point corner = context.pen.place(context.pen.flipped ? left + width - 1 : left, given.cell(1));
    const Mask mask = Mask::where(
        {corner.x, corner.y, width, letters.box().height * scale},
        [&](int x, int y) { return letters.has((x - corner.x) / scale, (y - corner.y) / scale); });
    fill(*context.surface, mask, given.lastPaint(), given.style({"scale"}), context.frame->noise);
}

// The lines under the command are read as raw characters, one per cell. Cells are collected by
// character over all rows, and each character's cells are filled as one shape, so a bevel follows
// the borders of an area of one key instead of every cell.
void Painter::grid(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(2, 3, "X Y [PAINT]");
    const Pen pen = context.pen.moved(given.cell(0), given.cell(1));
    std::map<char, std::vector<Point>> cells;
    std::map<char, Paint> paints;
    std::vector<Point> all;
    for (int y = 0; const Block& row : block.children) {
        if (!row.children.empty()) row.children[0].line.fail("the rows of a grid must be indented alike");
        for (int x = 0; char key : row.line.text) {
            // x moves on before the test for ".", so an empty cell still takes up its column.
            const Point cell = pen.place(x++, y);
            if (key == '.') continue;
            // The paint is looked up once per character, at its first appearance; an unknown one
            // is reported at that row.
            if (!paints.contains(key)) paints[key] = gridPaint(key, given, row.line);
            cells[key].push_back(cell);
            all.push_back(cell);
        }
        ++y;
    }
    // Shadow and outline are made from all cells together, the shadow before the fills and the
    // outline after them, so neither runs between areas of different colour.
    if (given.flag("drop")) dropShadow(*context.surface, dotMask(all), given.flag("outline"));
    const Style style{.shading = given.flag("bevel") ? Shading::kBevel : Shading::kFlat,
                      .clip = given.flag("clip")};
    for (const auto& [key, points] : cells)
        fill(*context.surface, dotMask(points), paints[key], style, context.frame->noise);
    if (given.flag("outline")) outline(*context.surface, dotMask(all), std::nullopt);
}

// Only pictures already stored in pictures_ can be stamped, so the order of the source matters.
// The offset goes through the current pen, which carries moves and mirrors of the surrounding
// blocks over to the stamp.
void Painter::stamp(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(3, 3, "PICTURE X Y");
    const std::string name = context.scope->text(given.word(0), block.line);
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) block.line.fail("no picture '" + name + "' stands earlier in this file");
    place(found->second, given, context.pen.moved(given.cell(1), given.cell(2)), *context.surface);
}

// Runs the blocks on a surface of their own, centred on the origin. The pen is reset so that the
// caller can apply its moves and mirrors once, when it puts the piece down.
Surface Painter::drawApart(const Blocks& blocks, const Context& context, double scale) {
    const Noise& picture = context.frame->noise;
    // A piece that will be shrunk may be drawn larger than the picture, so the room grows as the
    // scale falls: for a 32 by 32 picture at scale 0.5 it reaches 32 / 0.5 + 2 = 66 cells each
    // way. The clamp limits the growth to four times.
    const int reach =
        static_cast<int>(std::max(picture.periodX, picture.periodY) / std::clamp(scale, 0.25, 1.0)) + 2;
    Surface piece({-reach, -reach, 2 * reach, 2 * reach});
    Context inner = context;
    inner.surface = &piece;
    inner.pen = {};
    run(blocks, inner);
    return piece;
}

void Painter::group(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(2, 2, "X Y");
    Context inner = context;
    inner.pen = context.pen.moved(given.cell(0), given.cell(1));
    // Three words and no options mean X and Y without any flag. Then the lines can draw straight
    // onto the current surface; a flag or option concerns the group as a whole and needs it drawn
    // apart first.
    const bool onlyMoves = block.line.words.size() == 3 && block.line.options.empty();
    if (onlyMoves)
        run(block.children, inner);
    else
        place(drawApart(block.children, inner, given.option("scale", 1)), given, inner.pen, *context.surface);
}

// Keeps nothing but the silhouette of what its lines draw and fills it as one shape, so
// overlapping parts get a common shading and no seams. Their own colours do not matter, apart from
// being solid or not.
void Painter::merge(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(1, 1, "PAINT");
    const Mask mask = placed(solidCells(drawApart(block.children, context, 1)), context.pen);
    fill(*context.surface, mask, given.lastPaint(), given.style(), context.frame->noise);
}

void Painter::outlineAll(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(0, 1, "[PAINT]");
    // The mask is taken before outline() writes, so new outline cells are not outlined in turn.
    outline(*context.surface, solidCells(*context.surface),
            given.count() ? std::optional(given.lastPaint()) : std::nullopt);
}

void Painter::wearAll(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    const double amount = given.count() ? given.number(0) : 0.05;
    Surface& surface = *context.surface;
    // A copy of the box fixes the bounds of the loop while set() writes to the same surface.
    Box(surface.used()).forEach([&](int x, int y) {
        const Ink ink = surface.at(x, y);
        if (ink.isSolid() && ink.tone > 0)
            surface.set(x, y, ink.shifted(wearAt(context.frame->noise, x, y, amount)));
    });
}

// Moves cells to another ramp and keeps their distance from the base tone: a cell one above kBase
// becomes the new paint shifted by 1. Tone 0 maps to the deepest tone instead, and each cell's
// alpha is carried over as a fraction of 255. Cells whose colour has no ramp stay as they are.
void Painter::recolor(const Block& block, const Context& context) {
    const Arguments given = arguments(block, context);
    given.expect(2, 2, "RAMP PAINT");
    // Null stands for every ramp, so "all" is not looked up as a paint.
    const Ramp* from = given.word(0) == "all" ? nullptr : given.paint(given.word(0)).ink.ramp;
    const Ink to = given.lastPaint().ink;
    Surface& surface = *context.surface;
    Box(surface.used()).forEach([&](int x, int y) {
        const Ink ink = surface.at(x, y);
        if (!ink.ramp || (from && ink.ramp != from)) return;
        surface.set(
            x, y,
            (ink.tone == 0 ? to.deepest() : to.shifted(ink.tone - int{kBase})).faded(ink.color.a / 255.0));
    });
}

}  // namespace content::picture
