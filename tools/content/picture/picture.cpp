// The commands that make files: pictures, and sheets with their animations and layers.
#include "picture/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "picture/painter.h"

namespace content::picture {
namespace {

constexpr const char* kPrelude = "shared/prelude.inc";
constexpr int kMaxSidePx = 4096;

// Words 0 to 2 are the command, the name and the frame count, so flags start at word 3. A `repeat`
// option wins over `once`; with neither, repeat is 0.
Animation readAnimation(const Line& line, const Scope& scope) {
    for (size_t i = 3; i < line.words.size(); ++i) {
        if (line.words[i] != "once" && line.words[i] != "bounce")
            line.fail("unknown flag '" + line.words[i] + "'");
    }
    return {.name = scope.interpolate(line.word(1), line),
            .timeMs = nearestCell(scope.number(line.option("time").value_or("1000"), line)),
            .repeat = nearestCell(
                scope.number(line.option("repeat").value_or(line.hasWord("once") ? "1" : "0"), line)),
            .bounce = line.hasWord("bounce")};
}

// With 4 frames t runs 0, 1/3, 2/3, 1 while a runs 0, 90, 180, 270: t reaches its end, but a stops
// one step short of the full turn, which would repeat frame 0. A single frame has t at 0 instead
// of dividing by zero.
Scope frameScope(const Scope& outer, const Line& line, const std::string& name, int index, int count) {
    Scope scope = Scope::inside(outer);
    scope.set("anim", name);
    scope.set("f", double(index));
    scope.set("n", double(count));
    scope.set("t", count > 1 ? index / (count - 1.0) : 0.0);
    scope.set("a", 360.0 * index / count);
    // Options become variables after f, n, t and a are set, so their expressions can change from
    // frame to frame. The two skipped keys were already used by readAnimation.
    for (const Option& option : line.options) {
        if (option.key != "time" && option.key != "repeat")
            scope.set(option.key, scope.value(option.value, line));
    }
    return scope;
}

// Every layer of one frame.
using Layers = std::vector<Canvas>;

// The input is ordered by frame, then layer; the sheet wants it by layer, then frame. With 3
// frames and 2 layers, images 0 to 2 are the first layer and 3 to 5 the second, so an animation's
// frame numbers count within one layer.
void writeSheet(Job& job, const std::string& path, Sheet sheet, const std::vector<Layers>& frames,
                bool sliced) {
    const auto append = [&](size_t layer) {
        for (const Layers& frame : frames) sheet.frames.push_back(frame[layer]);
    };
    if (!sliced) {
        for (size_t layer = 0; layer < sheet.layers.size(); ++layer) append(layer);
        return job.writeSheet(path + ".png", sheet);
    }
    // Slices are files of their own that share a one-layer entry.
    const std::vector<std::string> names = std::exchange(sheet.layers, {"main"});
    // The frames are cleared for each slice, or a later file would also contain the earlier
    // layers.
    for (size_t layer = 0; layer < names.size(); ++layer) {
        sheet.frames.clear();
        append(layer);
        job.writePng(path + "_" + names[layer] + ".png", packSheet(sheet));
    }
    // Written once, under the plain name without a layer suffix. The sheet still holds the last
    // slice's frames here, and the animations fit every slice because their numbers count frames,
    // not layers.
    job.writeDescription(fs::path(path).filename().string() + ".png", sheet);
}

}  // namespace

struct Painter::Format {
    std::string name, path;
    int cell = kGrid;
    int widthPx = 0, heightPx = 0;
    bool wraps = false;
    std::vector<std::string> layers;

    // Rounds up so that a partly visible cell is still drawn. With 2 pixel cells and a width of 5
    // pixels there are 3 columns, 6 pixels wide, and finish() cuts off the sixth.
    int columns() const { return (widthPx + cell - 1) / cell; }
    int rows() const { return (heightPx + cell - 1) / cell; }

    // Of a half cell, the top or right part is cut off, so that things keep standing on the bottom edge.
    Canvas finish(const Surface& surface) const {
        return surface.toCanvas().scaled(cell).cropped(0, rows() * cell - heightPx, widthPx, heightPx);
    }
};

Painter::Format Painter::formatOf(const Block& block, const Context& context) const {
    const Line& line = block.line;
    if (context.frame) line.fail("a picture cannot stand inside another");
    line.allowOptions({"cell", "layers", "slices"});
    for (size_t i = 4; i < line.words.size(); ++i) {
        if (line.words[i] != "tile" && line.words[i] != "hidden")
            line.fail("unknown flag '" + line.words[i] + "'");
    }
    const Scope& scope = *context.scope;
    Format format{.name = scope.interpolate(line.word(1), line), .wraps = line.hasWord("tile")};
    // A leading slash selects the shared folder: "/tree" becomes "lib/img/tree", while "tree"
    // lands in the job's folder.
    format.path = format.name.starts_with('/') ? "lib/img" + format.name : job_.folder() + format.name;
    format.cell = nearestCell(arguments(block, context).option("cell", kGrid));
    // The size is given in cells and rounded only after scaling, which is what allows fractions of
    // a cell.
    format.widthPx = nearestCell(scope.number(line.word(2), line) * format.cell);
    format.heightPx = nearestCell(scope.number(line.word(3), line) * format.cell);
    if (std::min({format.cell, format.widthPx, format.heightPx}) < 1 ||
        std::max(format.widthPx, format.heightPx) > kMaxSidePx) {
        line.fail("a picture is between 1 and " + std::to_string(kMaxSidePx) + " pixels each way");
    }
    // `slices` takes precedence over `layers`, and without either there is a single layer called
    // main, so layers[0] exists for drawFrame.
    format.layers = split(line.option("slices").value_or(line.option("layers").value_or("main")), ',');
    return format;
}

std::vector<Surface> Painter::drawFrame(const Block& block, const Format& format, Scope& scope,
                                        const Block* animation) {
    const Surface blank({0, 0, format.columns(), format.rows()}, format.wraps);
    Frame frame{.layerNames = format.layers,
                .layers = std::vector(format.layers.size(), blank),
                .noise = {hashOf(format.name), format.columns(), format.rows()},
                .animation = animation};
    // Restarting from the name's seed gives each frame of a sheet the same random sequence, so
    // details do not jump between frames, and pictures drawn earlier have no influence.
    random_.state = frame.noise.seed;
    scope.set("w", double(format.columns()));
    scope.set("h", double(format.rows()));
    // Drawing goes to the first layer until a `layer` command chooses another. The pointers into
    // frame.layers hold because the vector is not resized during the run.
    run(block.children, {.scope = &scope, .frame = &frame, .surface = &frame.layers[0]});
    return std::move(frame.layers);
}

void Painter::picture(const Block& block, const Context& context) {
    const Format format = formatOf(block, context);
    if (format.layers.size() > 1) block.line.fail("only a sheet has layers");
    if (pictures_.contains(format.name)) block.line.fail("there is already a picture '" + format.name + "'");
    Scope scope = Scope::inside(*context.scope);
    const Surface drawn = drawFrame(block, format, scope, nullptr)[0];
    if (!block.line.hasWord("hidden")) job_.writePng(format.path + ".png", format.finish(drawn));
    // The kept copy is built from the bounds alone, without passing on the wrapping flag of a
    // tile. Hidden pictures are kept too, so `stamp` can use them.
    Surface kept(drawn.bounds());
    drawn.used().forEach([&](int x, int y) { kept.set(x, y, drawn.at(x, y)); });
    pictures_.emplace(format.name, std::move(kept));
}

// Sheets share a list of animations by calling a definition that holds it.
std::vector<const Block*> Painter::animationsOf(const Block& sheet) const {
    std::vector<const Block*> animations;
    // Looks one level deep: an `anim` directly in the sheet or directly in a definition it names.
    // The result points into the block trees, so these must outlive it.
    for (const Block& child : sheet.children) {
        if (child.line.word(0) == "anim") animations.push_back(&child);
        const auto definition = definitions_.find(child.line.word(0));
        if (definition == definitions_.end()) continue;
        for (const Block& inner : definition->second->children) {
            if (inner.line.word(0) == "anim") animations.push_back(&inner);
        }
    }
    return animations;
}

// Runs the whole block again for every frame of every animation. Lines outside the `anim` blocks
// thus appear in each frame, while animation() lets through just the one being drawn.
void Painter::sheet(const Block& block, const Context& context) {
    const Format format = formatOf(block, context);
    Sheet sheet{.layers = format.layers};
    std::vector<Layers> frames;
    for (const Block* listed : animationsOf(block)) {
        const Block& child = *listed;
        Animation animation = readAnimation(child.line, *context.scope);
        const int count = nearestCell(context.scope->number(child.line.word(2), child.line));
        if (count < 1) child.line.fail("an animation has at least one frame");
        for (int index = 0; index < count; ++index) {
            Scope scope = frameScope(*context.scope, child.line, animation.name, index, count);
            Layers layers;
            for (const Surface& surface : drawFrame(block, format, scope, &child))
                layers.push_back(format.finish(surface));
            // Compares the finished layers with those of earlier frames, across animations as
            // well. Frames that look like A, B, A are stored as two images and numbered 0, 1, 0.
            const auto same = std::ranges::find(frames, layers);
            animation.frames.push_back(static_cast<int>(same - frames.begin()));
            if (same == frames.end()) frames.push_back(std::move(layers));
        }
        sheet.animations.push_back(std::move(animation));
    }
    if (frames.empty()) block.line.fail("a sheet needs at least one 'anim NAME FRAMES' line");
    writeSheet(job_, format.path, std::move(sheet), frames, block.line.option("slices").has_value());
}

void Painter::animation(const Block& block, const Context& context) {
    if (!context.frame->animation) block.line.fail("only a sheet has animations");
    // Blocks are compared by address, so two animations of the same name stay apart. This needs
    // the very block that animationsOf() found, not a copy.
    if (context.frame->animation == &block) run(block.children, context);
}

void Painter::layer(const Block& block, const Context& context) {
    const std::vector<std::string>& names = context.frame->layerNames;
    const auto found = std::ranges::find(names, context.scope->text(block.line.word(1), block.line));
    if (found == names.end()) block.line.fail("the sheet has no layer '" + block.line.word(1) + "'");
    Context inner = context;
    inner.surface = &context.frame->layers[found - names.begin()];
    run(block.children, inner);
}

// The prelude runs first, in the same global scope, so the source can use what it sets. Both block
// trees stay alive until the end because definitions_ keeps pointers to blocks.
void Painter::runSource() {
    const Blocks prelude = nest(job_.lines(kPrelude)), source = nest(job_.lines());
    Scope globals(random_);
    run(prelude, {.scope = &globals});
    run(source, {.scope = &globals});
}

}  // namespace content::picture

void content::makePictures(Job& job) {
    picture::Painter(job).runSource();
}
