// A node's physics body. It uses the node's own x and y, whatever the camera, scale or flip.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/core/types.h"

namespace mirefall {

class Node;
class PhysicsWorld;
struct BodyState;

enum class BodyType { staticBody, kinematic, dynamic };

/// Two bodies meet when each one's mask holds the other's category.
struct CollisionFilter {
    std::uint16_t category = 1, mask = 0xffff;
};

/// Counted from the node's anchor.
struct BodyBox {
    double x = 0, y = 0, halfWidth = 0, halfHeight = 0;
};
/// Counted from the picture's centre; the hull of the points is used.
struct BodyPolygon {
    std::vector<Vec2> points;
};
struct BodyCircle {
    double radius = 0;
};
using BodyShape = std::variant<BodyBox, BodyPolygon, BodyCircle>;

struct BodyDef {
    BodyType type = BodyType::dynamic;
    std::vector<BodyShape> shapes;  ///< None takes the node's box.
    double density = 0.01, friction = 0.3, bounce = 0.2;
    CollisionFilter filter;
    bool isSensor = false;
    bool isFixedRotation = false;
    bool isBullet = false;
};

enum class ContactPhase { began, ended };

/// Contact listeners may change, add and remove any body or node. The nodes stay valid during the call.
/// A contact that ends because a body went or was switched off is reported by the next step.
struct CollisionEvent {
    ContactPhase phase;
    Node* target;
    Node* other;
};

/// Sent on each step of a solid contact.
struct PreCollisionEvent {
    Node* target;
    Node* other;
    bool* isEnabled;

    /// Lets the two pass through each other for this step.
    void disable() const { *isEnabled = false; }
};

/// A node's rotation in degrees, clockwise, read and written as a number. The physics world has to hear
/// when the node of a body turns, so that the body follows: a write files the body with it, and the world
/// looks at those alone before its step instead of at every body's node. Nodes without a body pay a test.
class Rotation {
public:
    Rotation() = default;
    /// The number alone: a copy belongs to no node.
    Rotation(const Rotation& other) : degrees_(other.degrees_) {}
    Rotation& operator=(const Rotation& other) { return *this = other.degrees_; }
    Rotation& operator=(double degrees) {
        degrees_ = degrees;
        if (slot_ != kNoBody) [[unlikely]]
            told();
        return *this;
    }
    Rotation& operator+=(double degrees) { return *this = degrees_ + degrees; }
    Rotation& operator-=(double degrees) { return *this = degrees_ - degrees; }
    operator double() const { return degrees_; }

private:
    friend class PhysicsWorld;
    static constexpr std::uint32_t kNoBody = ~std::uint32_t{0};

    void told() const;

    double degrees_ = 0;
    std::uint32_t slot_ = kNoBody;  ///< The body's place in the world's list while the node has one.
};

/// Everything may be called at any time, and does nothing while there is no body.
class Body {
public:
    explicit Body(Node& node) : node_(node) {}
    ~Body() { destroy(); }
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// Takes the place of an earlier body.
    void create(const BodyDef& def);
    void destroy();
    bool exists() const;

    BodyType type() const;
    void setType(BodyType type);
    bool isSensor() const;
    void setSensor(bool sensor);
    /// False without a body.
    bool isActive() const;
    void setActive(bool active);
    void setFixedRotation(bool fixed);
    void setBullet(bool bullet);
    void setSleepingAllowed(bool allowed);
    void wake();
    /// The nodes whose bodies it touched at the last step, sensors or not, in the order they were made.
    std::vector<Node*> touching() const;

    /// Units a second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    void setLinearVelocity(double x, double y) { setLinearVelocity({x, y}); }
    /// Degrees a second.
    void setAngularVelocity(double velocity);
    void setLinearDamping(double damping);
    void setGravityScale(double scale);
    /// Newton seconds, at the centre.
    void applyLinearImpulse(Vec2 impulse);

    /// Called by the node when its position is written.
    void nodeMoved();

private:
    friend class PhysicsWorld;
    /// Moves the node without teleporting the body.
    void placeNode(Vec2 position);

    Node& node_;
    BodyState* state_ = nullptr;  ///< Owned by the world.
    /// The state's `isActive`, kept here too: the nearby pass sets every body's on every frame, and this
    /// answers it from the node's own line without reading the state.
    bool isActive_ = true;
};

}  // namespace mirefall
