// The Box2D world behind `Body` and `physics`. Private to this folder.
// Contact listeners run inside the step, where Box2D forbids most changes; those wait in a queue, while
// `BodyState` already answers with the new values.
#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/display/node.h"
#include "platform/physics/physics.h"

namespace mirefall {

inline constexpr double kUnitsPerMetre = 30;

inline float toMetres(double units) {
    return static_cast<float>(units / kUnitsPerMetre);
}
inline b2Vec2 toMetres(Vec2 units) {
    return {toMetres(units.x), toMetres(units.y)};
}
inline Vec2 toUnits(b2Vec2 metres) {
    return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre};
}
/// Box2D aborts on anything that is not a number.
inline bool isUsable(Vec2 v) {
    constexpr double kLimit = 1e9;
    return std::abs(v.x) < kLimit && std::abs(v.y) < kLimit;
}

struct BodyState : RefCounted {
    Node* node = nullptr;
    b2Body* body = nullptr;  ///< Null until the queue has made it, and again once it is destroyed.
    BodyType type = BodyType::dynamic;
    bool isSensor = false, isActive = true;
    bool isGone = false;
    bool isMoved = false;   ///< The node was placed and the body has yet to follow.
    Vec2 firstVelocity;     ///< Stands in while there is no `body`.
    b2Vec2 lastPosition{};  ///< Where body and node last agreed, so that rounding never nudges the node.
    float lastAngle = 0;
    std::uint64_t serial = 0;  ///< Breaks ties in creation order.
    std::size_t slot = 0;      ///< Its place in the world's list.

    bool isPresent() const { return isActive && !isGone; }
};

inline BodyState& stateOf(b2Body& body) {
    return *reinterpret_cast<BodyState*>(body.GetUserData().pointer);
}
inline BodyState& stateOf(b2Fixture* fixture) {
    return stateOf(*fixture->GetBody());
}

class PhysicsWorld : private b2ContactListener {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    b2World& box() { return *box_; }
    static BodyState* bodyOf(Node* node) { return node ? node->body().state_ : nullptr; }

    /// Runs `change` now, or in its turn as soon as Box2D allows changes again.
    template <class F>
    void whenFree(F change) {
        if (holds_ > 0)
            waiting_.emplace_back(std::move(change));
        else
            change();
    }

    /// Runs a walk of Box2D's, during which the game's callbacks may ask for changes.
    template <class F>
    void walk(F run) {
        catchUp();
        ++holds_;
        try {
            run();
        } catch (...) {
            release();
            throw;
        }
        release();
    }

    /// One shape's entry in Box2D's broad phase.
    struct Proxy {
        const b2Body* body;
        const b2Shape* shape;
        const BodyState* state;
        int child;
        int id;
        b2Transform place;  ///< The body's, copied with the boxes.
    };
    /// Every shape that the broad phase holds now, in no order, and beside them copies of the broad phase's
    /// boxes around them, corner by corner, padded with boxes far away to a whole number of `kBoxBatch`.
    struct Proxies {
        static constexpr std::size_t kBoxBatch = 8;
        std::vector<Proxy> list;
        std::vector<float> lowX, lowY, highX, highY;
    };
    const Proxies& proxies();
    /// Shapes were made, or bodies destroyed, enabled or disabled: the list is gathered again.
    void proxiesChanged() {
        areProxiesStale_ = areBoxesStale_ = true;
        ++proxiesVersion_;
    }
    /// Bodies may have moved, and Box2D with them their shapes' boxes: boxes and places are copied again.
    /// Whatever moves a body outside Box2D's step tells the world so.
    void proxiesMoved() {
        areBoxesStale_ = true;
        ++proxiesVersion_;
    }
    /// Goes up whenever the list or its boxes may have changed, so that what was worked out from them can
    /// tell whether it still holds.
    std::uint64_t proxiesVersion() const { return proxiesVersion_; }

    BodyState* add(Node& node);
    void remove(BodyState& state);
    void removeAll();
    void markMoved(BodyState& state);
    /// Box2D has made the body, changed its type or switched it on or off.
    void bodyChanged(const BodyState& state);
    /// Whether the step may move the body, as its Box2D body says now.
    static bool canStepMove(const BodyState& state);
    /// Whether the step may move the body in `slot`, as `bodyChanged` last heard.
    bool isStepped(std::size_t slot) const { return isStepped_[slot]; }
    /// The node's rotation when body and node last agreed on it, for a body that is not gone.
    double& lastRotation(const BodyState& state) { return turns_[state.slot].lastRotation; }
    /// The rotation of the node of the body in `slot` was written.
    void noteTurned(std::size_t slot) { turned_[slot / 64] |= std::uint64_t{1} << slot % 64; }
    /// The slots of the made bodies whose nodes turned since body and node last agreed, in order: what the
    /// step is about to hear of. A slot past the list, which no node should ever tell, is among them too.
    std::vector<std::size_t> turnedSlots() const;
    /// Sleepers notice nothing by themselves: wakes the body, or what lies around a static one.
    void stir(b2Body& body);
    void step();

    bool isRunning = false;
    Signal<void(const CollisionEvent&)> onCollision;

private:
    struct EndedContact {
        Ref<Node> a, b;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    void renewBox(b2Vec2 gravity);
    void detachAll();
    void release();
    void catchUp();
    /// Copies the broad phase's box and the body's place of entry `i` of the list.
    void copyBox(std::size_t i);
    void moveNodes();
    /// Files every body whose node turned with `markMoved`, in the order of their slots.
    void markTurned();
    void announce(ContactPhase phase, Ref<Node> a, Ref<Node> b);
    void announceEnded();

    /// Box2D's world, with its island arrays, is made in Box2D's own memory (see world.cpp).
    struct BoxDeleter {
        void operator()(b2World* box) const;
    };
    std::unique_ptr<b2World, BoxDeleter> box_;
    std::vector<Ref<BodyState>> bodies_, moved_;
    /// By slot, beside `bodies_`: whether Box2D's step may move the body, so that copying its moves back
    /// passes over static and disabled bodies without reading them. Set by `bodyChanged`.
    std::vector<std::uint8_t> isStepped_;
    /// By slot, beside `bodies_`: what the step reads of a body whose node turned, so that it reads the node
    /// but not the body's state. The node is null while Box2D holds no body for it.
    struct Turn {
        const Node* node = nullptr;
        double lastRotation = 0;
    };
    std::vector<Turn> turns_;
    /// By slot, beside `bodies_`: Box2D's body, null while there is none, for the step to ask for ahead.
    std::vector<const b2Body*> boxBodies_;
    /// One bit a slot, set when a body's node is turned (`Rotation` tells) and cleared when the step has
    /// looked at it, so that the step reads the nodes that turned alone. It moves with the body when a
    /// body is moved into another's slot.
    std::vector<std::uint64_t> turned_;
    Proxies proxies_;
    /// The step moves no static body, so after it only these boxes are copied again: the entries in
    /// `proxies_.list` of bodies that were not static when all of the boxes were last copied. Any change
    /// of type copies all of them.
    std::vector<std::uint32_t> nonStatic_;
    bool areProxiesStale_ = true, areBoxesStale_ = true, areNonStaticBoxesStale_ = false;
    std::uint64_t proxiesVersion_ = 0;
    std::vector<std::function<void()>> waiting_;
    std::vector<EndedContact> ended_;
    std::unordered_set<b2Contact*> unannounced_;  ///< Began on a body that was already going.
    std::uint64_t nextSerial_ = 0;
    int holds_ = 0;
};

PhysicsWorld& physicsWorld();

}  // namespace mirefall
