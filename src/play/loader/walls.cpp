/*
 * Turns wall records into entities: creaMuri picks one of three builders by flag, and the builder
 * makes the picture and sets how the wall blocks. The returned entity is left for the caller to
 * add, while extra pieces such as posts, the part right of an opening and a barrier's bar enter
 * `oggetti` here. Flat walls edit their record on the way, so those steps come before the picture.
 * Doorway marks are worked out apart, straight from the records.
 */
#include "play/loader/walls.h"

#include <algorithm>

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "platform/core/log.h"
#include "play/loader/entries.h"
#include "play/loader/limits.h"
#include "play/loader/surfaces.h"
#include "world/level.h"

namespace mirefall::caricaSchema {
namespace {

constexpr double kFootHalfDepth = 5, kRoofFadeBelow = 80, kRoofTextureAngle = 45;
constexpr double kPostSpacing = 100, kSidePostSpacing = 80, kSliceWidth = 10;
constexpr int kMostPieces = 100;  ///< Slices or posts of one side wall.
constexpr Vec2 kSideWallTile{120, kWallHeight};
constexpr double kStripHeight = 116, kStripAlpha = 0.4, kTopBrightening = 1.5;
constexpr double kBarSlant = 25.5, kBarRise = 25;

// `kind` is both the key in the wall's record and the `tipo` of the door or window made from it;
// `gap` is the width left free, which a "vetrata" may override by its own `w`.
struct Opening {
    std::string_view kind;
    double gap;
};
constexpr Opening kOpenings[] = {{"porta", 46}, {"portaVetro", 100}, {"vetrata", 100}};

Entity& addPost(Vec2 foot) {
    const Ref<Image> picture =
        assets().newImage(level().mainFrame, util::getImagePath("scenes/pavimenti/paloRete"), foot.x, foot.y);
    picture->anchorY = 1;
    picture->body().create({.type = BodyType::kinematic, .shapes = {BodyBox{0, -2, 4, 2}}, .isSensor = true});
    Entity& post = level().make(picture.get());
    post.id = "paloRete";
    post.idx = -1;
    level().oggetti.push_back(&post);
    return post;
}

// Flat walls.

void addMould(const Record& wall) {
    for (const int angle : {45, -45})
        level()
            .schema.list("ostacoli")
            .push_back({{"tipo", "ripetizione"},
                        {"x", wall.offset().x},
                        {"y", wall.offset().y + 1},
                        {"w", wall.number("w")},
                        {"h", wall.number("h") - 10},
                        {"img", "scenes/arredi/muffaRamo"},
                        {"fillW", 66},
                        {"fillH", 74},
                        {"fillRotation", angle},
                        {"alpha", 0.25},
                        {"inerme", true},
                        {"zsorting", true}});
}

/// Hands the opening to the object list, builds the wall to its right, and leaves `wall` the part to its
/// left.
void cutOpening(const Record& wall, const Opening& opening) {
    const std::optional<Record> filling = wall.maybeRecord(opening.kind);
    if (!filling) return;
    const bool isWindow = opening.kind == "vetrata";
    filling->set("tipo", opening.kind);
    for (const char* key : {"x", "y", isWindow ? "imgVetro" : "img"}) filling->copyKey(wall, key);
    if (const auto color = wall.color()) filling->set("colorMuro", *color);
    level().schema.list("ostacoli").push_back(*filling);

    const double gap = isWindow ? sizeOf(*filling, "w", opening.gap) : opening.gap;
    if (isWindow) {
        filling->setDefault("w", gap);
        filling->setDefault("h", wall.number("h"));
    }
    // A wall no wider than its opening keeps a sliver on either side.
    const double partWidth = std::max(1.0, (sizeOf(wall, "w") - gap) / 2);
    // For a wall 400 wide at x 500 and a gap of 46, each part is 177 wide and the shift is 111.5:
    // the parts are centred on 388.5 and 611.5 and leave 477 to 523 open.
    const double middle = wall.offset().x, shift = (gap + partWidth) / 2;
    // Erased before the copy is taken, or the right part would cut the same opening again, and its
    // own right part too, without end.
    wall.erase(opening.kind);
    wall.set("w", partWidth);

    const Record rightEntry = wall.deepCopy();
    rightEntry.set("x", middle + shift);
    Entity* right = creaMuri(rightEntry);
    right->noOmbra = wall.flag("noOmbra");
    level().oggetti.push_back(right);
    wall.set("x", middle - shift);
}

Ref<Shape> newFlatPicture(const Record& entry, std::string_view img) {
    const Vec2 base = entry.position();
    const Ref<Shape> face =
        newRect(level().mainFrame, base.x, base.y, sizeOf(entry, "w"), sizeOf(entry, "h"));
    if (entry.flag("noRepeat")) {
        assets().imagePaint(face, util::getImagePath(img));
    } else {
        paintTiles(*face, img, {sizeOf(entry, "fillW", kWallTile.x), sizeOf(entry, "fillH", kWallTile.y)});
        face->fill.x = 0.5;
    }
    // Read last, so that an entry without `fillX` keeps the offset the branch above left.
    face->fill.x = entry.number("fillX", face->fill.x);
    face->setFillColor(entry.color().value_or(kWhite).withAlpha(1));
    face->anchorY = 1;
    face->xScale = entry.number("xScale", 1);
    return face;
}

void addFencePosts(const Entity& fence, const Record& entry) {
    const Vec2 first = fence.position() + Vec2{4 - fence.width() / 2, 2};
    // A fence 250 wide gets posts at 0, 100 and 200 from the first, which stands 4 in from the
    // left end. `nascondiPali` hides the pictures, but the posts and their sensors remain.
    for (int i = 0; i * kPostSpacing <= fence.width(); ++i) {
        Entity& post = addPost(first + Vec2{i * kPostSpacing, 0});
        post.node()->isVisible = !entry.flag("nascondiPali");
        for (const char* key : {"h", "trema", "costante"}) post.def.copyKey(entry, key);
        post.hasDef = true;
    }
}

// Relies on `fading` being set already, and undoes the blocking that buildFlatWall gave the wall.
void makeRoof(Entity& roof, Shape& picture, const Record& entry) {
    Level& scene = level();
    roof.isTetto = true;
    roof.isBloccante = false;
    roof.fading->sbiadisciNormale = entry.flag("sbiadisciNormale");
    roof.fading->vanishingPointYMax += kRoofFadeBelow;
    picture.fill.rotation = entry.number("rotation", kRoofTextureAngle);
    (scene.schema.flag("unificaTetti") ? scene.gruppoTettiUnificati : scene.gruppoTetti)->insert(&picture);
}

Entity& buildFlatWall(const Record& entry) {
    const std::string img = entry.text("img", "scenes/pavimenti/pareteNord");
    // Done first, as both the door's `colorMuro` and the picture's tint are taken from `color`.
    if (img == "scenes/pavimenti/carta") entry.erase("color");
    if (entry.flag("ammuffito")) addMould(entry);
    // Before the picture, since a cut narrows the entry and moves its x to that of the left part.
    for (const Opening& opening : kOpenings) cutOpening(entry, opening);

    const Ref<Shape> picture = newFlatPicture(entry, img);
    Entity& wall = level().make(picture.get());
    wall.id = "pareteNord";
    wall.isMuro = true;
    wall.isBloccante = !entry.flag("nonBloccante");
    // Without overrides the box reaches from 10 above the foot line down to it: centre -5, half
    // height 5. `halfHeight` wins over `piediH`.
    wall.piedi =
        BodyBox{0, entry.number("piediY", -kFootHalfDepth), entry.number("halfWidth", wall.width() / 2),
                entry.number("halfHeight", entry.number("piediH", kFootHalfDepth))};
    wall.fading = Fading{.vanishingPointYMin = wall.y() - wall.height(), .vanishingPointYMax = wall.y()};
    level().paretiSbiadibili.push_back(&wall);

    if (entry.flag("ombreRete"))
        addFencePosts(wall, entry);
    else if (entry.flag("tetto"))
        makeRoof(wall, *picture, entry);
    return wall;
}

/// A slanted barrier is only a picture; an unseen bar along its foot does the blocking and the depth sort.
Entity& buildBarrier(const Record& entry) {
    entry.set("img", "scenes/arredi/transenna2");
    for (const char* key : {"piatto", "noRepeat", "noOmbra", "nonBloccante"}) entry.set(key, true);
    for (const char* key : {"w", "h"}) entry.set(key, 100);
    entry.set("halfHeight", 30);
    entry.set("piediY", -30);

    // The bar's record has no `nonBloccante`, so it blocks where the picture does not; `xScale`
    // comes along so that the bar leans the way the picture is mirrored.
    const Record barEntry{{"w", 105}, {"h", 100}, {"halfHeight", 10}, {"piediY", 0}};
    for (const char* key : {"x", "y", "xScale", "img"}) barEntry.copyKey(entry, key);
    Entity& bar = buildFlatWall(barEntry);
    bar.node()->rotation = kBarSlant * bar.node()->xScale;
    bar.node()->translate(0, -kBarRise);
    bar.node()->isVisible = false;
    level().oggetti.push_back(&bar);

    Entity& barrier = buildFlatWall(entry);
    barrier.skipZsorting = true;
    bar.dipendenza = barrier.node();
    return barrier;
}

// Side walls.

void addSlices(Group* wall, double length, std::string_view img) {
    // A wall 326 long gets 21 slices, i from 0 to 20: the first is centred at -100 and the last at
    // 100, so that with their height of 126 they just reach the ends at -163 and 163. A wall
    // shorter than 126 gets none.
    for (int i = 0; i < kMostPieces && i * kSliceWidth <= length - kWallHeight; ++i) {
        const Ref<Shape> slice = newTiledRect(wall, {kSliceWidth, kWallHeight}, img, kSideWallTile);
        slice->setY((kWallHeight - length) / 2 + i * kSliceWidth);
        slice->fill.x = -0.15;
    }
}

/// The top of the wall, seen from above, and a strip for its near end.
Ref<Group> newSidePicture(const Record& entry, Vec2 centre, Vec2 size) {
    const Ref<Group> group = newGroup(level().mainFrame, centre.x, centre.y);
    const std::string img = entry.text("img", kSideWallTexture);
    const std::optional<Color> color = entry.color();

    const double lift = kTopBrightening;
    // A given colour is raised by half for the top, 0.4 to 0.6, while the strip below takes it as
    // it is.
    newTiledRect(group, size, img, kSideWallTile)
        ->setFillColor(color ? Color{color->r * lift, color->g * lift, color->b * lift} : Color::grey(0.3));
    paintDirt(*newRect(group, 0, 0, size.x, size.y), kSideWallDirt);

    const Ref<Shape> strip =
        newTiledRect(group, {size.x, sizeOf(entry, "corrimano", kStripHeight)}, img, kSideWallTile);
    strip->anchorY = 1;
    strip->setY(size.y / 2);
    strip->alpha = entry.number("murettoAlpha", kStripAlpha);
    strip->setFillColor(color.value_or(kWhite).withAlpha(1));

    if (entry.flag("muretto")) addSlices(group, size.y, entry.text("img"));
    return group;
}

Entity& buildSideWall(const Record& entry) {
    Vec2 centre = entry.position(), size{sizeOf(entry, "w"), sizeOf(entry, "h")};
    // Raising the centre by 63 and adding 126 to the height keeps the lower edge where it was and
    // lifts the upper edge by 126.
    if (entry.flag("allineaY")) {
        centre.y -= kWallHeight / 2;
        size.y += kWallHeight;
    }
    Entity& wall = level().make(newSidePicture(entry, centre, size).get());
    wall.id = "muro";
    wall.isMuro = wall.isParete = wall.isBloccante = wall.vert = true;
    wall.isMuroSpezzettato = entry.flag("muretto");
    wall.corrimano = entry.maybeNumber("corrimano");

    // The top of the picture stands for the wall's height, not for ground that it covers.
    const double rise = wall.corrimano.value_or(kWallHeight);
    // At height 400 and rise 126 the box is centred 63 down with half height 137: it runs from -74
    // to 200, that is, from 126 under the picture's top to its lower edge. With `intero` no box is
    // set here.
    if (!entry.flag("intero")) wall.piedi = BodyBox{0, rise / 2, size.x / 2, std::abs(size.y - rise) / 2};

    if (entry.flag("ombreReteVert")) {
        wall.node()->isVisible = false;
        // Posts start 126 below the top: at height 400 four of them stand at -74, 6, 86 and 166
        // from the centre.
        for (int i = 0; i < kMostPieces && i * kSidePostSpacing <= size.y - kWallHeight; ++i)
            addPost(centre + Vec2{2, kWallHeight - size.y / 2 + i * kSidePostSpacing});
    }
    return wall;
}

// Doorways between side walls.

constexpr double kNarrowestDoorway = 30, kWidestDoorway = 200, kSillOverhang = 10, kCapDepth = 6;
constexpr Color kSillColor{1, 0.95, 0.85, 0.35}, kCapColor{1, 0.97, 0.9, 0.8};

struct Span {
    double x, width, top, bottom;  ///< Along the floor, as the walls stand on it.
};

std::optional<Span> spanOf(const Record& entry) {
    if (!entry.flag("vert") || entry.flag("piatto") || entry.flag("transenna") || entry.flag("muretto") ||
        entry.flag("inerme") || !entry.maybeNumber("w") || !entry.maybeNumber("h"))
        return std::nullopt;
    const Vec2 centre = entry.position();
    const double width = entry.number("w"), height = entry.number("h");
    return Span{centre.x, width, centre.y - height / 2, centre.y + height / 2};
}

void markDoorway(const Span& above, const Span& below) {
    Level& scene = level();
    const double x = above.x, gap = below.top - above.bottom;
    const Ref<Shape> sill = newRect(scene.gruppOggettiPiatti, x, above.bottom + gap / 2,
                                    above.width + 2 * kSillOverhang, gap, kSillColor);
    sill->blendMode = BlendMode::screen;
    // The caps lie on the walls, not in the gap: with wall ends at 400 and 480 they are centred on
    // 397 and 483, and the sill, 80 deep, lies between them.
    for (const double y : {above.bottom - kCapDepth / 2, below.top + kCapDepth / 2})
        newRect(scene.gruppOggettiPiatti, x, y, above.width + 4, kCapDepth, kCapColor);
}

}  // namespace

void markDoorways(const std::vector<Record>& walls) {
    std::vector<Span> spans;
    for (const Record& entry : walls)
        if (const auto span = isWanted(entry) ? spanOf(entry) : std::nullopt) spans.push_back(*span);
    // By x, then by top, which sets walls of equal x next to each other from top to bottom, so
    // that each is compared with the one just before it.
    std::ranges::sort(
        spans, [](const Span& a, const Span& b) { return std::tie(a.x, a.top) < std::tie(b.x, b.top); });
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const Span &above = spans[i - 1], &below = spans[i];
        const double gap = below.top - above.bottom;
        // The walls may be out of line by less than 1. A gap of 80 passes, 20 and 250 do not, and
        // overlapping walls give a negative gap and drop out too.
        if (std::abs(above.x - below.x) < 1 && gap >= kNarrowestDoorway && gap <= kWidestDoorway)
            markDoorway(above, below);
    }
}

Entity* creaMuri(Record entry) {
    // The first flag that is set decides: an entry with both `transenna` and `piatto` becomes a
    // barrier.
    const auto build = entry.flag("transenna") ? buildBarrier
                       : entry.flag("piatto")  ? buildFlatWall
                       : entry.flag("vert")    ? buildSideWall
                                               : nullptr;
    if (!build) {
        print(entry.source(), ": skipped a wall that is none of \"piatto\", \"vert\" and \"transenna\"");
        return nullptr;
    }
    Entity& wall = build(entry);
    // After the build, since the builders set `isBloccante` themselves.
    if (entry.flag("inerme")) wall.isBloccante = false;
    wall.alwaysDown = entry.flag("alwaysDown");
    return &wall;
}

}  // namespace mirefall::caricaSchema
