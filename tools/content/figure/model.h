// What figure sources describe: builds, poses, things to wear and the figures made of them.
// content/figures.md explains the language. Lengths are in cells; y grows downwards.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/palette.h"
#include "core/sheet.h"

namespace content::figure {

using Pair = std::array<double, 2>;

struct Build {
    double legs = 9, torso = 8, arms = 8, neck = 0;         // lengths
    double hips = 3.8, belly = 3.9, chest = 4.1;            // radii of the torso
    double arm = 1.45, leg = 1.8, hand = 1.6, foot = 1.48;  // radii
    double shoulders = 3.8, stance = 2;                     // from the spine to each side
};

// Angles are degrees from hanging straight down, positive towards where the figure faces (right).
struct Pose {
    Pair nearArm{}, farArm{}, nearLeg{}, farLeg{};  // upper and lower half
    Pair head{};                                    // shift from the neck
    double lean = 0, nod = 0, wrist = 0;
    double x = 0, lift = 0, squash = 0;
    double reach = 1;   // stretches the arms
    double twist = 0;   // 0 shows both shoulders, 1 is side on
    double look = 0;    // slides the face across the head
    double stance = 1;  // narrows the hips, so that both steps of a walk open equally wide
    double mirror = 0;
    std::set<std::string> tags;

    bool operator==(const Pose&) const = default;
};

enum class Bone {
    kFarArm,
    kFarHand,
    kFarLeg,
    kFarFoot,
    kNearLeg,
    kNearFoot,
    kSkirt,
    kTorso,
    kHead,
    kNearArm,
    kNearHand,
    kCount
};

enum class Depth { kOwn, kBack, kFront };

// A tone of a ramp. It stays apart from its colour until the end, since shading moves it along the ramp.
struct Paint {
    const Ramp* ramp = nullptr;
    int tone = kBase;
};

struct Shape {
    enum class Kind { kCover, kGrid, kStump };

    Kind kind = Kind::kCover;
    Bone bone = Bone::kTorso;
    Depth depth = Depth::kOwn;
    std::string onlyIf, unless;  // tags of the pose
    int item = 0;                // which worn item it came from
    bool mask = false;           // hides what is behind it, but is not in the picture

    // A cover, or (`from` alone) a stump
    double from = 0, to = 1, grow = 0;
    bool ragged = false;
    Paint paint;

    // A grid
    int x = 0, y = 0;
    std::vector<std::vector<Paint>> rows;
    bool face = false, clip = false, tile = false, swing = false;
};

// Poses are listed once each, so that animations share the frames they have in common.
struct Moves {
    std::vector<Pose> poses;
    std::vector<Animation> animations;
};

struct Figure {
    std::string file;
    std::string entry;  // the catalogue entry it borrows; empty when it has its own
    int width = 44, height = 41;
    Build build;
    Moves moves;
    std::vector<Shape> shapes;
};

}  // namespace content::figure
