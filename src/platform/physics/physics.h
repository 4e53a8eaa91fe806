// The physics world: 30 units to the metre, one step a frame.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/hook.h"
#include "platform/core/ref.h"
#include "platform/physics/body.h"

namespace mirefall {

struct RayHit {
    Node* object;
    Vec2 position;
    double fraction;  ///< From 0 at the ray's start to 1 at its end.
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
/// The same, but only as far as the nearest hit that `ends` takes, which is the list's last: the rest of the
/// ray is not searched.
void rayCast(Vec2 from, Vec2 to, std::vector<RayHit>& hits, const Hook<bool(Node&)>& ends);
/// The nearest hit that `accepts` takes, without making a list; its `object` is null when there is none.
RayHit firstHit(Vec2 from, Vec2 to, const Hook<bool(Node&)>& accepts);
/// The nodes whose active bodies reach into the box.
std::vector<Node*> queryRegion(const Bounds& region);
/// Whether one of them is a node that `accepts` takes; it stops looking at the first.
bool isAnyInRegion(const Bounds& region, const Hook<bool(Node&)>& accepts);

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
