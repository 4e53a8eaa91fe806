/*
 * Turns a wedge around the hero's dot and, at every fiftieth step, asks the source what is near.
 * `step` drives it all: it calls `scan`, which turns the contacts into offsets from the hero, and
 * `blip` draws those that lie inside the wedge at that moment. Blips are children of the radar
 * that remove themselves after fading, so no list of them is kept.
 */
#include "ui/hud/radar.h"

#include "platform/core/random.h"
#include "platform/time/transition.h"

namespace mirefall {

namespace {

constexpr double kRadius = 50, kLineWidth = 0.75, kDotRadius = 3;
constexpr double kRange = 500;  // What is this far away or farther sits on the rim.
constexpr double kHalfSweep = 45, kTurnPerStep = 2;
constexpr int kArcSteps = 20, kStepsPerScan = 50;
constexpr Color kGreen{0, 1, 0}, kRed{1, 0, 0};

struct Ring {
    double radius, alpha;
};
constexpr std::array<Ring, 4> kRings{{{kRadius, 0.5}, {37.5, 0.25}, {25, 0.125}, {12.5, 0.0525}}};

void addWedge(Group* sweep) {
    std::vector<Vec2> points{{0, 0}};
    for (int i = 0; i <= kArcSteps; ++i) {
        // An `i` of 0, 10 and 20 gives -45, 0 and 45 degrees. At rotation 0 the wedge is thus
        // centred on the positive x axis, the same zero that `atan2` uses in `blip`.
        const double angle = radians(kHalfSweep * (2.0 * i / kArcSteps - 1));
        points.push_back(Vec2{std::cos(angle), std::sin(angle)} * kRadius);
    }
    const Ref<Polygon> wedge = newPolygon(sweep, 0, 0, points);
    // Puts the wedge's tip on the group's origin, around which it turns.
    wedge->setPosition(wedge->pointsCentre());
    wedge->setGradient({kGreen.withAlpha(0.3), kGreen.withAlpha(0), GradientDirection::up});
    wedge->blendMode = BlendMode::add;
}

}  // namespace

Radar::Radar(Source source) : source_(std::move(source)) {
    for (const Ring& ring : kRings) {
        const Ref<Shape> circle = newCircle(this, 0, 0, ring.radius);
        circle->setFillColor(ring.radius == kRadius ? Color{0, 0.2, 0, 0.5} : kClear);
        circle->setStroke(kGreen.withAlpha(ring.alpha), kLineWidth);
    }
    newCircle(this, 0, 0, kDotRadius)->setFillColor(kGreen);
    sweep_ = newGroup(this);
    addWedge(sweep_);
}

void Radar::step() {
    sweep_->rotation = std::fmod(sweep_->rotation + kTurnPerStep, 360);
    // 50 steps of 2 degrees turn the sweep by 100 degrees between scans.
    steps_ = (steps_ + 1) % kStepsPerScan;
    if (steps_ == 0) scan();
}

void Radar::scan() {
    const std::optional<RadarContacts> contacts = source_();
    if (!contacts) return;
    if (const auto& horde = contacts->orda) {
        for (int i = 1; i <= 10; ++i) {
            const double spread = 10 * randomInt(5, 10);
            // Ten points stand for the horde: 100 apart, from -500 to 400 around its centre, each
            // 50 to 100 to one side of its left edge.
            const Vec2 front{-horde->width / 2 + spread * randomSign(), -600.0 + 100 * i};
            blip(horde->centre + front - contacts->hero);
        }
    }
    for (const Vec2 zombie : contacts->zombies) blip(zombie - contacts->hero);
}

void Radar::blip(Vec2 offset) {
    const double distance = offset.length();
    const double bearing = degrees(std::atan2(offset.y, offset.x));
    // `remainder` measures the short way round: a bearing of -170 against a rotation of 170
    // differs by 20, not 340. A contact exactly on the hero has no bearing and is drawn wherever
    // the sweep points.
    if (distance > 0 && std::abs(std::remainder(bearing - sweep_->rotation, 360)) > kHalfSweep) return;

    // A contact 250 away lands 25 from the centre, and one 1000 away lands on the rim at 50.
    // Taking the larger value also keeps the divisor above 0.
    const Vec2 place = offset * (kRadius / std::max(distance, kRange));
    const Ref<Shape> dot = newCircle(this, place.x, place.y, kDotRadius);
    dot->setFillColor(kRed);
    dot->alpha = 0;
    transitionAndRemove(dot, {.alpha = 1, .time = 1s, .easing = Easing::continuousLoop});
}

Ref<Radar> radarOnScreen(double x, double y, Group* parent, Radar::Source source) {
    Ref<Radar> radar = newNode<Radar>(parent, std::move(source));
    radar->setPosition(x, y);
    return radar;
}

}  // namespace mirefall
