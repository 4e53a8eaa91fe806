// The physics world: 30 units to the metre, one step a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/functionRef.h"
#include "platform/core/hook.h"
#include "platform/core/ref.h"
#include "platform/physics/body.h"

namespace mirefall {

struct RayHit {
    Node* object;
    Vec2 position;
    double fraction;  ///< From 0 at the ray's start to 1 at its end.
};

/// Hears of the hits of one ray, in no order. `order` breaks ties in distance: the body made first comes
/// first. Each answer is the fraction beyond which it wants no more hits (Box2D's clip, which a hit right on
/// it still passes); a negative answer passes over that hit, 0 ends the walk.
class RayWalk {
public:
    virtual float hit(Node& node, float fraction, std::uint64_t order) = 0;

protected:
    ~RayWalk() = default;
};

/// Many rays from one point, cast together as often as wanted, as a torch does: the shapes near the point
/// are gathered once and sorted by the direction in which they lie, and each ray looks only at those in its
/// own.
class RayFan {
public:
    /// Each ray runs from the point to the point plus its offset.
    explicit RayFan(std::vector<Vec2> rays);
    ~RayFan();
    RayFan(const RayFan&) = delete;
    RayFan& operator=(const RayFan&) = delete;

    std::size_t size() const { return rays_.size(); }
    /// For each ray from `from`, the place of its nearest hit that `accepts` takes, or its end: exactly the
    /// positions that `physics::firstHit` would give ray by ray.
    void cast(Vec2 from, FunctionRef<bool(Node&)> accepts, std::vector<Vec2>& ends);

private:
    struct Shapes;
    std::vector<Vec2> rays_;
    std::vector<int> sectorOf_;  ///< Of each ray.
    double reach_ = 0;           ///< Of the longest ray.
    std::unique_ptr<Shapes> shapes_;
};

/// Rays from around one point to another, each walked as `physics::walkRay` walks it, hit for hit and in the
/// same order, but with one sweep of the shapes' boxes for them all: a line of sight tried from a figure's
/// middle and then from the corners of a square around it. The boxes are swept again once the world has
/// changed; a ray that starts farther out is walked on its own.
class RayBundle {
public:
    /// The rays will start within `spread` units of `centre` on either axis, and all end at `to`.
    RayBundle(Vec2 centre, double spread, Vec2 to) : centre_(centre), to_(to), spread_(spread) {}

    void walk(Vec2 from, RayWalk& walk);

private:
    static constexpr std::size_t kMostNear = 64;

    void sweep();

    Vec2 centre_, to_;
    double spread_;
    std::uint64_t sweptAt_ = 0;  ///< The world's version of its boxes when they were swept.
    bool isSwept_ = false;
    bool isNearAll_ = false;  ///< Too many boxes lie near, or the sweep could not be made: each ray sweeps.
    std::size_t nearCount_ = 0;
    std::uint32_t near_[kMostNear];  ///< The boxes that some ray of the bundle may meet, in the list's order.
};

struct JointState;

/// Ends with either of its bodies.
class Joint {
public:
    Joint() = default;
    explicit Joint(Ref<JointState> state) : state_(std::move(state)) {}
    void remove();

private:
    Ref<JointState> state_;
};

namespace physics {
/// Starts stepping, or goes on after `pause`.
void start();
void pause();
/// Drops every body and joint.
void stop();
/// Metres a second squared; none at first.
void setGravity(Vec2 gravity);

/// Every hit, nearest first. Sensors count and masks do not; inactive bodies and the shape that the ray
/// starts in are left out.
std::vector<RayHit> rayCast(Vec2 from, Vec2 to);
/// The same into a list that the caller keeps for the next ray.
void rayCast(Vec2 from, Vec2 to, std::vector<RayHit>& hits);
/// Tells `walk` of each hit, as the lists above would hold them, and makes no list.
void walkRay(Vec2 from, Vec2 to, RayWalk& walk);
/// The nearest hit that `accepts` takes, without making a list; its `object` is null when there is none.
RayHit firstHit(Vec2 from, Vec2 to, FunctionRef<bool(Node&)> accepts);
/// Whether some hit is one that `accepts` takes; it stops looking at the first.
bool isAnyHit(Vec2 from, Vec2 to, FunctionRef<bool(Node&)> accepts);
/// The nodes whose active bodies reach into the box.
std::vector<Node*> queryRegion(const Bounds& region);
/// Whether one of them is a node that `accepts` takes; it stops looking at the first.
bool isAnyInRegion(const Bounds& region, const Hook<bool(Node&)>& accepts);

/// The boxes around the shapes of the active bodies that reach into `region` and whose nodes `accepts` takes,
/// into a list that the caller keeps. A ray that meets none of them hits none of those nodes.
void shapeBoxes(const Bounds& region, FunctionRef<bool(Node&)> accepts, std::vector<Bounds>& boxes);

/// Those shapes gathered once, to ask of many small regions in turn whether one of them reaches in, as
/// `isAnyInRegion` answers: the path finder probes thousands of cells for walls, and walking Box2D's tree
/// for each cost more than the probes. Nothing may move, change or go while it is in use.
class ShapesInArea {
public:
    ShapesInArea(const Bounds& area, FunctionRef<bool(Node&)> accepts);
    ~ShapesInArea();
    ShapesInArea(const ShapesInArea&) = delete;
    ShapesInArea& operator=(const ShapesInArea&) = delete;

    /// As `shapeBoxes` gives them: one for each shape, and one for each link of a chain.
    const std::vector<Bounds>& boxes() const { return boxes_; }
    /// Whether the shape of the box with this index reaches into the region.
    bool reaches(std::size_t box, const Bounds& region) const;

private:
    struct Fixtures;
    std::vector<Bounds> boxes_;
    std::unique_ptr<Fixtures> fixtures_;
};

/// A distance joint that gives like a spring, around its rest length in units.
struct Spring {
    double length = 0, frequency = 0, dampingRatio = 1;
};

/// Keeps two points, given in the space of the nodes' positions, at their present distance, or, with a
/// spring, pulls them towards its length.
Joint newDistanceJoint(Node* a, Node* b, Vec2 anchorA, Vec2 anchorB, std::optional<Spring> spring = {});

/// Hears of every contact once, after its two nodes.
Signal<void(const CollisionEvent&)>& onCollision();

/// The run calls this once a frame.
void step();
}  // namespace physics

}  // namespace mirefall
