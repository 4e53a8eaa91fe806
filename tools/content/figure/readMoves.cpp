// Reads a `moves` block: named poses, and animations whose frames pile poses on one another.
#include <algorithm>

#include "figure/library.h"

namespace content::figure {
namespace {

// Depth at which applyLine gives up. A frame line counts as 0 and the poses it names as 1, so a
// chain of 16 poses still works, while a pose that names itself, directly or through others, ends
// in an error instead of endless recursion.
constexpr int kMaxPoseNesting = 16;

// This table and the next tie option keys to the Pose fields they write. applyOption knows no
// other fields, so a number or pair added to Pose needs a row here before a source can set it.
constexpr std::pair<std::string_view, Pair Pose::*> kPairs[] = {{"nearArm", &Pose::nearArm},
                                                                {"farArm", &Pose::farArm},
                                                                {"nearLeg", &Pose::nearLeg},
                                                                {"farLeg", &Pose::farLeg},
                                                                {"head", &Pose::head}};
constexpr std::pair<std::string_view, double Pose::*> kNumbers[] = {
    {"lean", &Pose::lean}, {"nod", &Pose::nod},       {"wrist", &Pose::wrist},  {"x", &Pose::x},
    {"lift", &Pose::lift}, {"squash", &Pose::squash}, {"reach", &Pose::reach},  {"twist", &Pose::twist},
    {"look", &Pose::look}, {"mirror", &Pose::mirror}, {"stance", &Pose::stance}};

using PoseLines = std::map<std::string, const Line*>;

// "~5" adds to the value that the pose has so far; a plain number replaces it.
void setNumber(double& target, std::string_view value, const Line& line) {
    target = value.starts_with('~') ? target + line.toNumber(value.substr(1)) : line.toNumber(value);
}

void applyOption(Pose& pose, const Option& option, const Line& line) {
    // readAnimation reads hold from the frame line itself. Without this exit the key would reach
    // the failure at the end as an unknown option.
    if (option.key == "hold") return;
    const std::vector<std::string> values = split(option.value, ',');
    // Tags pile up from every pose that is applied; nothing here takes one away.
    if (option.key == "tag") return pose.tags.insert(values.begin(), values.end());
    for (const auto& [key, member] : kNumbers) {
        if (key == option.key) return setNumber(pose.*member, option.value, line);
    }
    for (const auto& [key, member] : kPairs) {
        if (key != option.key) continue;
        // Each half follows the "~" rule by itself: nearArm=~10,45 adds 10 to the first angle and
        // sets the second to 45.
        if (values.size() != 2) line.fail("'" + option.key + "' takes two numbers");
        setNumber((pose.*member)[0], values[0], line);
        return setNumber((pose.*member)[1], values[1], line);
    }
    line.fail("unknown option '" + option.key + "'");
}

// Applies the named poses from left to right, then the line's own options, all to the same pose.
// Later values therefore win, and a "~" option adds to what the named poses left behind. Words
// before firstWord are skipped: 2 for a pose line, which starts with the command and its name, and
// 0 for a frame, where every word is a pose.
void applyLine(Pose& pose, const Line& line, size_t firstWord, const PoseLines& poses, int nesting) {
    if (nesting > kMaxPoseNesting) line.fail("a pose is made of itself");
    for (size_t i = firstWord; i < line.words.size(); ++i) {
        const auto found = poses.find(line.words[i]);
        if (found == poses.end()) line.fail("there is no pose '" + line.words[i] + "'");
        applyLine(pose, *found->second, 2, poses, nesting + 1);
    }
    for (const Option& option : line.options) applyOption(pose, option, line);
}

// Gives the index of an equal pose if there is one, or else appends this one. The index is taken
// before the append, so for a new pose it equals the old size, which is where the pose lands.
// Frames of all animations share this one list.
int frameOf(Moves& moves, const Pose& pose) {
    const auto index = std::ranges::find(moves.poses, pose) - moves.poses.begin();
    if (index == std::ssize(moves.poses)) moves.poses.push_back(pose);
    return static_cast<int>(index);
}

// What the whole lineage defines. The pointers lead into the library's blocks, so those must stay
// in place while the animations are read.
struct Definitions {
    PoseLines poses;
    std::map<std::string, const Block*> animations;
    std::vector<std::string> order;
};

Animation readAnimation(Moves& moves, const Block& block, const Definitions& definitions) {
    const Line& line = block.line;
    line.allowOptions({"time", "frames", "with"});
    if (line.words.size() > 2 && line.words[2] != "once") line.fail("unknown word '" + line.words[2] + "'");
    Animation animation{.name = line.word(1),
                        .frames = {},
                        .timeMs = static_cast<int>(line.numberOption("time", 1000)),
                        .repeat = line.hasWord("once") ? 1 : 0};
    // With frames=NAME an animation borrows the child lines of another one but keeps its own time,
    // repeat and with. Only the children of the block found are used; a frames option on that
    // block is not followed further.
    const auto frames = definitions.animations.find(line.option("frames").value_or(animation.name));
    if (frames == definitions.animations.end() || frames->second->children.empty())
        line.fail("animation '" + animation.name + "' has no frames");
    // A copy of the header line, so that a wrong pose name in with is reported there. Its options
    // are cleared because applyOption would reject time, frames and with.
    Line extra = line;
    extra.options.clear();
    extra.words = line.option("with") ? split(*line.option("with"), ',') : std::vector<std::string>{};
    for (const Block& frame : frames->second->children) {
        Pose pose;
        applyLine(pose, frame.line, 0, definitions.poses, 0);
        // Applied after the frame, so the poses named in with override or add to each frame's own.
        applyLine(pose, extra, 0, definitions.poses, 0);
        const double hold = frame.line.numberOption("hold", 1);
        if (hold < 1 || hold > 100) frame.line.fail("hold goes from 1 to 100");
        // The pose index is repeated for as long as it is held: hold=3 gives three equal entries,
        // and 2.7 is cut to 2. The range check above has to come before this cast.
        animation.frames.insert(animation.frames.end(), static_cast<size_t>(hold), frameOf(moves, pose));
    }
    return animation;
}

}  // namespace

Moves readMoves(const Library& library, const Block& block) {
    Definitions definitions;
    for (const Block* ancestor : library.lineage(block, "moves")) {
        ancestor->line.allowOptions({"like"});
        for (const Block& child : ancestor->children) {
            const std::string &command = child.line.word(0), &name = child.line.word(1);
            // A later definition of the same name replaces the earlier one. An animation that is
            // replaced keeps its first place in the order, since insert_or_assign reports true
            // only for a new key.
            if (command == "pose")
                definitions.poses[name] = &child.line;
            else if (command != "animation")
                child.line.fail("unknown command '" + command + "'");
            else if (definitions.animations.insert_or_assign(name, &child).second)
                definitions.order.push_back(name);
        }
    }
    if (definitions.order.empty()) block.line.fail("these moves have no animation");
    Moves moves;
    // Animations are read only after the whole lineage is collected. A frame can thus name a pose
    // written below it, and an inherited animation picks up a pose that was redefined.
    for (const std::string& name : definitions.order)
        moves.animations.push_back(readAnimation(moves, *definitions.animations[name], definitions));
    return moves;
}

}  // namespace content::figure
