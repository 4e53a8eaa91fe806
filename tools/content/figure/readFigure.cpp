// Reads a `figure` block: its settings, and what it wears as one flat list of shapes in drawing order.
#include <algorithm>

#include "figure/library.h"

namespace content::figure {
namespace {

// Nothing records which items are being worn, so this depth is what ends an item that wears
// itself.
constexpr int kMaxItemNesting = 16;
constexpr int kMaxFrameCells = 256;

// Serves both to read the measures and to name the allowed options, so an entry here is all that a
// new field of Build needs.
constexpr std::pair<std::string_view, double Build::*> kMeasures[] = {
    {"legs", &Build::legs},          {"torso", &Build::torso}, {"arms", &Build::arms},
    {"neck", &Build::neck},          {"hips", &Build::hips},   {"belly", &Build::belly},
    {"chest", &Build::chest},        {"arm", &Build::arm},     {"leg", &Build::leg},
    {"hand", &Build::hand},          {"foot", &Build::foot},   {"stance", &Build::stance},
    {"shoulders", &Build::shoulders}};

struct BoneName {
    std::string_view name;
    // kCount in second means that the name stands for one bone.
    Bone first, second = Bone::kCount;
};
constexpr BoneName kBoneNames[] = {{"torso", Bone::kTorso},
                                   {"skirt", Bone::kSkirt},
                                   {"head", Bone::kHead},
                                   {"nearArm", Bone::kNearArm},
                                   {"farArm", Bone::kFarArm},
                                   {"nearHand", Bone::kNearHand},
                                   {"farHand", Bone::kFarHand},
                                   {"nearLeg", Bone::kNearLeg},
                                   {"farLeg", Bone::kFarLeg},
                                   {"nearFoot", Bone::kNearFoot},
                                   {"farFoot", Bone::kFarFoot},
                                   {"arms", Bone::kFarArm, Bone::kNearArm},
                                   {"hands", Bone::kFarHand, Bone::kNearHand},
                                   {"legs", Bone::kFarLeg, Bone::kNearLeg},
                                   {"feet", Bone::kFarFoot, Bone::kNearFoot}};

Build readBuild(const Line& line) {
    Build build;
    std::vector<std::string_view> keys;
    for (const auto& [key, member] : kMeasures) {
        build.*member = line.numberOption(key, build.*member);
        keys.push_back(key);
    }
    line.allowOptions(keys);
    return build;
}

// The ramps that an item's shapes call `main` and `trim`, and the conditions it is worn under.
struct Wearing {
    const Ramp *main, *trim;
    std::string onlyIf = {}, unless = {};
    // Both stay 0 for shapes that a figure or template holds itself; otherwise the item number
    // ties a shape to the outermost item it came with.
    int item = 0, nesting = 0;
};

// Flattens templates, outfits and nested items into one list by recursion: add takes a line, sends
// clothes on to wear or putOn, which come back to add, and turns anything else into shapes.
// Wearing is passed down as a copy, so what one branch changes does not reach its neighbours.
class Dresser {
public:
    Dresser(const Library& library, const Ramp& skin, std::vector<Shape>& shapes, bool mask)
        : library_(library), skin_(skin), shapes_(shapes), mask_(mask) {}

    void dress(const Block& figure) {
        // The furthest template comes first and the figure itself last, so on an equal plane its
        // own shapes cover inherited ones.
        for (const Block* block : library_.lineage(figure, "template")) {
            const Wearing bare{&skin_, &skin_};
            for (size_t i = 2; i < block->line.words.size(); ++i)
                wear(block->line.words[i], block->line, bare);
            for (const Block& child : block->children) add(child, bare);
        }
    }

private:
    const Ramp* ramp(const std::string& name, const Line& line, const Wearing& wearing) const {
        // These names depend on the item, so they are tested before the palette.
        if (name == "main") return wearing.main;
        if (name == "trim") return wearing.trim;
        return name == "flesh" ? &skin_ : &library_.palette().ramp(name, line);
    }

    // "shirt", "shirt:blue" or "shirt:blue:white". An item worn within another keeps that one's ramps.
    void wear(const std::string& word, const Line& line, Wearing wearing) {
        // The pieces are read against the ramps outside: in hat:trim:main the second name must not
        // see the main that the first has just set.
        const Wearing outer = wearing;
        const std::vector<std::string> pieces = split(word, ':');
        const Block& item = library_.find("item", pieces[0], line);
        item.line.allowOptions({"trim"});
        if (pieces.size() > 1) wearing.main = ramp(pieces[1], line, outer);
        // Without a third piece the outermost item follows its own trim= option or else its main,
        // which is already the new one: shirt:blue with no trim= has a blue trim too. An inner
        // item keeps the trim around it.
        if (pieces.size() > 2)
            wearing.trim = ramp(pieces[2], line, outer);
        else if (outer.nesting == 0)
            wearing.trim = ramp(item.line.option("trim").value_or("main"), item.line, wearing);
        // Inner items share the number of the outermost, so a tiled grid in one can reach the
        // cells of another.
        if (outer.nesting == 0) wearing.item = ++items_;
        if (++wearing.nesting > kMaxItemNesting) line.fail("an item wears itself");
        for (const Block& child : item.children) add(child, wearing);
    }

    void add(const Block& block, Wearing wearing) {
        const Line& line = block.line;
        // A condition replaces the one around it and is not added to it: if=a inside if=b asks for
        // a alone.
        wearing.onlyIf = line.option("if").value_or(wearing.onlyIf);
        wearing.unless = line.option("unless").value_or(wearing.unless);
        if (line.word(0) == "wear") {
            line.allowOptions({"if", "unless"});
            for (size_t i = 1; i < line.words.size(); ++i) wear(line.words[i], line, wearing);
            return;
        }
        if (line.word(0) == "outfit") {
            line.allowOptions({"if", "unless"});
            for (size_t i = 1; i < line.words.size(); ++i)
                putOn(library_.find("outfit", line.words[i], line), wearing);
            return;
        }
        Shape shape = readShape(block, wearing);
        const BoneName* bones = std::ranges::find(kBoneNames, line.word(1), &BoneName::name);
        if (bones == std::end(kBoneNames)) line.fail("there is no bone '" + line.word(1) + "'");
        // A pair such as arms gives two copies, the far one first, so that with front or back,
        // where both share a plane, the near one lies on top.
        for (Bone bone : {bones->first, bones->second}) {
            shape.bone = bone;
            if (bone != Bone::kCount) shapes_.push_back(shape);
        }
    }

    // An outfit's wear lines count as the figure's own, so each item in it is worn as if named there.
    void putOn(const Block& outfit, const Wearing& wearing) {
        for (const Block& child : outfit.children) {
            // An outfit cannot name another outfit, so any circle runs through wear, where the
            // nesting is counted.
            if (child.line.word(0) != "wear") child.line.fail("an outfit holds only wear lines");
            add(child, wearing);
        }
    }

    Shape readShape(const Block& block, const Wearing& wearing) const {
        const Line& line = block.line;
        Shape shape;
        shape.onlyIf = wearing.onlyIf;
        shape.unless = wearing.unless;
        shape.item = wearing.item;
        shape.mask = mask_;
        if (line.word(0) == "cover") {
            line.allowOptions({"if", "unless", "grow", "tone", "ramp"});
            shape.from = line.number(2);
            shape.to = line.number(3);
            shape.grow = line.numberOption("grow", 0);
            shape.paint = {ramp(line.option("ramp").value_or("main"), line, wearing),
                           static_cast<int>(line.numberOption("tone", kBase))};
        } else if (line.word(0) == "grid") {
            line.allowOptions({"if", "unless"});
            shape.kind = Shape::Kind::kGrid;
            shape.x = line.integer(2);
            shape.y = line.integer(3);
            for (const Block& row : block.children) shape.rows.push_back(readRow(row.line, wearing, shape));
            if (shape.rows.empty()) line.fail("a grid has no rows");
        } else if (line.word(0) == "stump") {
            line.allowOptions({"if", "unless"});
            shape.kind = Shape::Kind::kStump;
            shape.from = line.number(2);
        } else {
            line.fail("unknown command '" + line.word(0) + "'");
        }
        // In a cover or a grid the first four words are the command, the bone and two numbers.
        for (size_t i = 4; i < line.words.size(); ++i) setFlag(shape, line.words[i], line);
        return shape;
    }

    static void setFlag(Shape& shape, const std::string& word, const Line& line) {
        constexpr std::pair<std::string_view, bool Shape::*> kFlags[] = {{"ragged", &Shape::ragged},
                                                                         {"face", &Shape::face},
                                                                         {"clip", &Shape::clip},
                                                                         {"tile", &Shape::tile},
                                                                         {"swing", &Shape::swing}};
        for (const auto& [name, member] : kFlags) {
            if (name != word) continue;
            shape.*member = true;
            return;
        }
        if (word != "back" && word != "front") line.fail("unknown word '" + word + "'");
        shape.depth = word == "back" ? Depth::kBack : Depth::kFront;
    }

    std::vector<Paint> readRow(const Line& line, const Wearing& wearing, const Shape& shape) const {
        std::vector<Paint> row;
        // The place in its range is the tone: 3 is tone 3 of main, c is tone 2 of trim and r is
        // tone 2 of the skin. Characters outside these ranges need a letter line in the source.
        for (char c : line.word(0)) {
            if (c == '.')
                row.emplace_back();
            else if (c >= '0' && c <= '4')
                row.push_back({wearing.main, c - '0'});
            else if (c >= 'a' && c <= 'e')
                row.push_back({wearing.trim, c - 'a'});
            else if (c >= 'p' && c <= 't')
                row.push_back({&skin_, c - 'p'});
            else if (const Paint* fixed = library_.letter(c))
                row.push_back(*fixed);
            else
                line.fail(std::string("'") + c + "' stands for no colour");
        }
        // drawGrid takes the width from the first row and indexes the others by it, so a shorter
        // one would be read past its end.
        if (!shape.rows.empty() && row.size() != shape.rows[0].size())
            line.fail("this row is not as long as the grid's first");
        return row;
    }

    const Library& library_;
    const Ramp& skin_;
    std::vector<Shape>& shapes_;
    bool mask_;
    // Starts again in each Dresser, so a number is unique only together with the mask.
    int items_ = 0;
};

}  // namespace

// The settings are merged before they are used, because a template may supply those the figure
// lacks; the shapes follow at the end, dressed with the skin found there.
Figure readFigure(const Library& library, const Block& block) {
    // The figure's line, with the options of its templates after its own: the first of a name counts.
    Line settings = block.line;
    // The figure is itself the last of its lineage, so keeping its options would list them twice.
    settings.options.clear();
    for (const Block* ancestor : library.lineage(block, "template")) {
        const Line& line = ancestor->line;
        line.allowOptions({"like", "moves", "build", "skin", "width", "height", "entry", "over"});
        // Each nearer block goes in front: width=40 in the template and width=50 in the figure
        // give 50, 40, and 50 counts.
        settings.options.insert(settings.options.begin(), line.options.begin(), line.options.end());
    }
    const auto required = [&](const std::string& key) {
        const auto value = settings.option(key);
        if (!value) settings.fail("a figure needs " + key + "=");
        return *value;
    };

    Figure figure;
    figure.file = settings.word(1);
    figure.entry = settings.option("entry").value_or("");
    figure.width = static_cast<int>(settings.numberOption("width", figure.width));
    figure.height = static_cast<int>(settings.numberOption("height", figure.height));
    // Tested after the cast, so a width of 0.5 has become 0 and fails.
    if (std::min(figure.width, figure.height) < 1 || std::max(figure.width, figure.height) > kMaxFrameCells)
        settings.fail("a frame is 1 to " + std::to_string(kMaxFrameCells) + " cells each way");
    figure.build = readBuild(library.find("build", required("build"), settings).line);
    figure.moves = readMoves(library, library.find("moves", required("moves"), settings));
    const Ramp& skin = library.palette().ramp(required("skin"), settings);
    // The template is added first and as a mask: it hides what lies behind it without being drawn,
    // and the figure's own shapes may still replace it on an equal plane.
    if (const auto under = settings.option("over"))
        Dresser(library, skin, figure.shapes, true).dress(library.find("template", *under, settings));
    Dresser(library, skin, figure.shapes, false).dress(block);
    return figure;
}

}  // namespace content::figure
