/*
 * Turns a build and a pose into bone spans placed in the frame. The constructor works outward from
 * a hip at the origin: torso, legs with feet, skirt, arms with hands, then head. The skirt reads
 * the finished legs, so they must come first. Only then does standOnGround measure how low the
 * body reaches and move all spans together into frame coordinates. The y axis points down
 * throughout, and joints of limbs are snapped to the cell grid before that move.
 */
#include "figure/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::figure {
namespace {

// Used both as the torso's cap length and when standOnGround measures how low an upright torso
// reaches, so the two stay in step.
constexpr double kTorsoCap = 1.8;
constexpr double kShoulderDrop = 1.2;
constexpr double kFlatFootDegrees = 32;  // a shin nearer upright than this keeps its sole on the floor

// A step at an angle counted from straight down: 0 gives (0, length), and 90 gives (length, 0),
// towards positive x.
Point along(double degreesFromDown, double length) {
    return rotated({0, length}, -degreesFromDown);
}

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2. std::round would give -3
// for the latter, and rounding would then depend on which side of the origin a point lies.
Point onCorner(Point point) {
    return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
}

// Joints sit on cell centres or corners, so that a limb keeps its thickness from frame to frame.
Point snapped(Point point, double radius) {
    // Radius 1.5 makes a width of 3, which is odd, so x = 2.3 goes to the cell centre 2.5. Radius
    // 2 makes a width of 4, and the same x goes to the corner 2.
    const bool oddWidth = std::lround(radius * 2) % 2 == 1;
    return oddWidth ? Point{std::floor(point.x) + 0.5, std::floor(point.y) + 0.5} : onCorner(point);
}

// Both angles count from straight down, so the lower half does not inherit the bend of the upper
// one. The joints are snapped only after all three are worked out, which keeps the rounding of one
// from moving the next.
Span limb(Point root, Pair angles, double length, double radius) {
    const Point middle = root + along(angles[0], length / 2), end = middle + along(angles[1], length / 2);
    return {.points = {snapped(root, radius), snapped(middle, radius), snapped(end, radius)},
            .radii = {radius + 0.15, radius, radius},
            .anchor = onCorner(middle),
            .angle = -angles[1]};
}

Span stub(Point from, Point to, double radius, double angle) {
    return {.points = {from, (from + to) * 0.5, to},
            .radii = {radius, radius, radius},
            .anchor = onCorner(to),
            .angle = angle};
}

}  // namespace

Point rotated(Point point, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Rounded, so that quarter turns are exact and no maths library's last digit decides a pixel.
    const double sine = std::round(std::sin(radians) * 1e6) / 1e6;
    const double cosine = std::round(std::cos(radians) * 1e6) / 1e6;
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Skeleton::Skeleton(const Build& build, const Pose& pose, int frameWidth, int frameHeight) {
    const Point up = rotated({0, -1}, pose.lean), forward = rotated({1, 0}, pose.lean);
    // The hip keeps Point's default of (0, 0). A squash shortens the torso, and everything hung
    // from its top comes down with it.
    const Point hip, top = onCorner(up * (build.torso - pose.squash));
    at(Bone::kTorso) = {.points = {hip, top * 0.5, top},
                        .radii = {build.hips, build.belly, build.chest},
                        .capLength = kTorsoCap,
                        .anchor = top,
                        .angle = pose.lean};

    const Point stance = forward * (build.stance * pose.stance);
    placeLeg(Bone::kNearLeg, Bone::kNearFoot, hip - stance, pose.nearLeg, build);
    placeLeg(Bone::kFarLeg, Bone::kFarFoot, hip + stance, pose.farLeg, build);

    const Point nearAnkle = at(Bone::kNearLeg).points[2], farAnkle = at(Bone::kFarLeg).points[2];
    const Point hem = (nearAnkle + farAnkle) * 0.5;
    // The hem is at least 1.5 wider than the hips on each side and grows with the stride: ankles
    // 10 apart and a leg radius of 1.5 ask for 4 + 2.5 = 6.5.
    const double flare = std::max(build.hips + 1.5, std::abs(nearAnkle.x - farAnkle.x) * 0.4 + build.leg + 1);
    at(Bone::kSkirt) = {.points = {hip, hem * 0.5, hem},
                        .radii = {build.hips + 0.2, (build.hips + flare) / 2 + 0.5, flare},
                        .capLength = 0.5,
                        .anchor = hip,
                        .angle = pose.lean};

    // A twist of 0 shows the full shoulder width; a twist of 1 brings both shoulders together at
    // the collar.
    const Point collar = top - up * kShoulderDrop, shoulder = forward * (build.shoulders * (1 - pose.twist));
    placeArm(Bone::kNearArm, Bone::kNearHand, collar - shoulder, pose.nearArm, build, pose);
    placeArm(Bone::kFarArm, Bone::kFarHand, collar + shoulder, pose.farArm, build, pose);

    const Point neck = onCorner(top + up * (1 + build.neck) + Point{pose.head[0], pose.head[1]});
    at(Bone::kHead) = stub(top, neck, 1.6, pose.nod);

    const double groundY = frameHeight - 1;
    // Lift is subtracted because y grows downwards. From here on the spans are in frame
    // coordinates, which the head's floor check below relies on.
    standOnGround(frameWidth / 2 + std::round(pose.x), groundY - pose.lift);
    // A head on its side is thicker than the body: it rests on the floor instead of sinking into it.
    Span& head = at(Bone::kHead);
    if (std::abs(pose.nod) > 45) head.anchor.y = std::min(head.anchor.y, groundY - kHeadWidth / 2);
}

void Skeleton::placeLeg(Bone leg, Bone foot, Point hip, Pair angles, const Build& build) {
    at(leg) = limb(hip, angles, build.legs, build.leg);
    at(leg).capLength = 1;
    // A shin at 20 degrees keeps a flat foot. Beyond the limit the foot turns in steps of 45
    // degrees: 40 gives 45, and 80 gives 90.
    const double tilt = std::abs(angles[1]) < kFlatFootDegrees ? 0 : std::round(angles[1] / 45) * 45;
    const Point ankle = snapped(at(leg).points[2] + along(tilt, 0.3), build.foot);
    const Point toe = snapped(ankle + along(tilt + 90, build.foot + (tilt == 0 ? 0.3 : 0)), build.foot);
    at(foot) = stub(ankle - along(tilt + 90, tilt == 0 ? 0.6 : 0), toe, build.foot, -tilt);
}

void Skeleton::placeArm(Bone arm, Bone hand, Point shoulder, Pair angles, const Build& build,
                        const Pose& pose) {
    at(arm) = limb(shoulder, angles, (build.arms - 1) * pose.reach, build.arm);
    const Point wrist = snapped(at(arm).points[2] + along(angles[1], 0.9), build.hand);
    // The fingers move away from the wrist as it bends: 0 leaves them on it, and 90 puts them 2
    // cells off before snapping.
    const Point fingers =
        snapped(wrist + along(angles[1] - pose.wrist, std::abs(pose.wrist) / 45), build.hand);
    at(hand) = stub(wrist, fingers, build.hand, -angles[1]);
}

void Skeleton::standOnGround(double x, double groundY) {
    // Starts at the hip's own height, so the result is never above it. Feet, knees and torso can
    // each push it lower, which lets a kneeling or lying figure rest on whatever touches the floor
    // first.
    double lowest = 0;
    for (Bone bone : {Bone::kNearFoot, Bone::kFarFoot}) {
        for (Point point : at(bone).points) lowest = std::max(lowest, point.y + at(bone).radii[0]);
    }
    for (Bone bone : {Bone::kNearLeg, Bone::kFarLeg})
        lowest = std::max(lowest, at(bone).points[1].y + at(bone).radii[1]);
    const Span& torso = at(Bone::kTorso);
    // This is 0 for an upright torso, where only the cap counts, and 1 for one lying flat, where
    // its full radius reaches down.
    const double sideways = std::abs(rotated({0, -1}, torso.angle).x);
    for (size_t i = 0; i < torso.points.size(); ++i)
        lowest = std::max(lowest, torso.points[i].y + std::max(kTorsoCap, torso.radii[i] * sideways));

    // The shift is rounded to whole cells, so joints that were snapped to centres or corners stay
    // on them.
    const Point shift = onCorner({x, groundY - lowest});
    for (Span& span : spans_) {
        for (Point& point : span.points) point = point + shift;
        span.anchor = span.anchor + shift;
    }
}

}  // namespace content::figure
