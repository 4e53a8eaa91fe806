/*
 * Gives a node its Box2D body and passes changes on to it. A Body works through a BodyState, which
 * exists from create on, while the Box2D body inside it is built once the world is free to do so.
 * Type, sensor and active flags are recorded in the state at once, so the getters answer before
 * the body has followed. Each change goes through one of three helpers, chosen by whether it may
 * happen during a step and whether it depends on the body's type.
 */
#include "platform/physics/body.h"

#include <algorithm>

#include "platform/physics/fixtures.h"
#include "platform/physics/world.h"

namespace mirefall {
namespace {

b2BodyType boxType(BodyType type) {
    switch (type) {
        case BodyType::staticBody: return b2_staticBody;
        case BodyType::kinematic: return b2_kinematicBody;
        case BodyType::dynamic: break;
    }
    return b2_dynamicBody;
}

/// For what Box2D forbids during a step.
template <class F>
void changeWhenFree(BodyState* state, F change) {
    if (!state) return;
    // The Ref keeps the state until the change runs, and the body is looked up then, since it may
    // not exist yet at the call or may be gone by its turn.
    physicsWorld().whenFree([held = Ref<BodyState>(state), change] {
        if (held->body) change(*held->body);
    });
}

/// For what it allows at any time; only a body that is still to be made has to wait.
template <class F>
void change(BodyState* state, F apply) {
    if (state && state->body)
        apply(*state->body);
    else
        changeWhenFree(state, apply);
}

/// Motion is given to the type the body is about to have, so behind a waiting change of type it waits too.
template <class F>
void changeMotion(BodyState* state, F apply) {
    // Box2D ignores a velocity given to a static body. When a body turns from static to dynamic
    // during a step and is then given a speed, the speed has to queue behind the change of type or
    // it would be lost.
    if (state && state->body && state->body->GetType() != boxType(state->type))
        changeWhenFree(state, apply);
    else
        change(state, apply);
}

void build(BodyState& state, const BodyDef& def, const std::vector<FixtureShape>& shapes) {
    const Node& node = *state.node;
    b2BodyDef bodyDef;
    bodyDef.type = boxType(def.type);
    // A position or rotation that cannot be used leaves Box2D's default of zero in place.
    if (isUsable(node.position())) bodyDef.position = toMetres(node.position());
    if (std::isfinite(node.rotation)) bodyDef.angle = static_cast<float>(radians(node.rotation));
    bodyDef.fixedRotation = def.isFixedRotation;
    bodyDef.bullet = def.isBullet;
    // The way back from a Box2D body to its state, which touching relies on; the state has to
    // outlive the body.
    bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(&state);
    state.body = physicsWorld().box().CreateBody(&bodyDef);
    state.lastPosition = bodyDef.position;
    state.lastAngle = bodyDef.angle;
    physicsWorld().lastRotation(state) = node.rotation;

    b2FixtureDef fixture;
    // The order of the arguments matters: a negative density becomes 0, and so does NaN, because
    // the comparison with it is false.
    fixture.density = static_cast<float>(std::max(0.0, def.density));
    fixture.friction = static_cast<float>(def.friction);
    fixture.restitution = static_cast<float>(def.bounce);
    fixture.isSensor = def.isSensor;
    fixture.filter.categoryBits = def.filter.category;
    fixture.filter.maskBits = def.filter.mask;
    for (const FixtureShape& shape : shapes) {
        // The pointer has to last just for the call below, as CreateFixture copies the shape.
        fixture.shape = std::visit([](const b2Shape& any) { return &any; }, shape);
        state.body->CreateFixture(&fixture);
    }
    physicsWorld().proxiesChanged();
    physicsWorld().bodyChanged(state);
    physicsWorld().stir(*state.body);
}

}  // namespace

void Body::create(const BodyDef& def) {
    destroy();
    if (node_.isRemoved()) return;
    state_ = physicsWorld().add(node_);
    isActive_ = state_->isActive;
    state_->type = def.type;
    state_->isSensor = def.isSensor;
    // The shapes are worked out now, but build reads the node's position and rotation when it
    // runs, so a move made in between still counts. A state that was destroyed while waiting is
    // not built.
    physicsWorld().whenFree([state = Ref<BodyState>(state_), def, shapes = fixtureShapes(node_, def.shapes)] {
        if (!state->isGone) build(*state, def, shapes);
    });
}

void Body::destroy() {
    // The pointer is cleared before the removal, so a second call does nothing.
    if (BodyState* state = std::exchange(state_, nullptr)) physicsWorld().remove(*state);
}

bool Body::exists() const {
    return state_ != nullptr;
}

BodyType Body::type() const {
    return state_ ? state_->type : BodyType::staticBody;
}

void Body::setType(BodyType type) {
    // The new type is recorded even while the body still has the old one; that difference is what
    // changeMotion looks for.
    if (!state_ || std::exchange(state_->type, type) == type) return;
    changeWhenFree(state_, [type](b2Body& body) {
        body.SetType(boxType(type));
        physicsWorld().bodyChanged(stateOf(body));
        physicsWorld().proxiesMoved();
        physicsWorld().stir(body);
    });
}

bool Body::isSensor() const {
    return state_ && state_->isSensor;
}

void Body::setSensor(bool sensor) {
    if (!state_ || std::exchange(state_->isSensor, sensor) == sensor) return;
    changeWhenFree(state_, [sensor](b2Body& body) {
        // Box2D keeps the sensor flag on the fixture, so a body of several shapes needs each of
        // them changed.
        for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->SetSensor(sensor);
        physicsWorld().stir(body);
    });
}

bool Body::isActive() const {
    return state_ && isActive_;
}

void Body::setActive(bool active) {
    // The nearby pass asks again on every frame: an unchanged answer reads nothing but the node.
    if (!state_ || isActive_ == active) return;
    isActive_ = state_->isActive = active;
    changeWhenFree(state_, [active](b2Body& body) {
        body.SetEnabled(active);
        physicsWorld().bodyChanged(stateOf(body));
        physicsWorld().proxiesChanged();
        if (!active) return;
        // Being placed makes Box2D look for contacts before the next step instead of after it.
        body.SetTransform(body.GetPosition(), body.GetAngle());
        physicsWorld().stir(body);
    });
}

void Body::setFixedRotation(bool fixed) {
    changeWhenFree(state_, [fixed](b2Body& body) { body.SetFixedRotation(fixed); });
}

void Body::setBullet(bool bullet) {
    change(state_, [bullet](b2Body& body) { body.SetBullet(bullet); });
}

void Body::setSleepingAllowed(bool allowed) {
    change(state_, [allowed](b2Body& body) { body.SetSleepingAllowed(allowed); });
}

void Body::wake() {
    change(state_, [](b2Body& body) { physicsWorld().stir(body); });
}

std::vector<Node*> Body::touching() const {
    std::vector<const BodyState*> others;
    if (!state_ || !state_->body || !state_->isPresent()) return {};
    for (b2ContactEdge* edge = state_->body->GetContactList(); edge; edge = edge->next) {
        const auto* other = reinterpret_cast<const BodyState*>(edge->other->GetUserData().pointer);
        // The contact list also holds pairs whose bounding boxes merely overlap, hence the
        // question whether they touch.
        if (edge->contact->IsTouching() && other->isPresent() && other->node) others.push_back(other);
    }
    // Bodies with several fixtures can appear more than once. Sorting brings the repeats together
    // for the loop below and makes the order independent of the contact list: serials 7, 3, 7
    // become 3, 7, 7 and give two nodes.
    std::ranges::sort(others, {}, &BodyState::serial);
    std::vector<Node*> nodes;
    for (const BodyState* other : others)
        if (nodes.empty() || nodes.back() != other->node) nodes.push_back(other->node);
    return nodes;
}

Vec2 Body::linearVelocity() const {
    if (!state_) return {};
    // Until the body is built, the answer is the velocity last asked for.
    return state_->body ? toUnits(state_->body->GetLinearVelocity()) : state_->firstVelocity;
}

void Body::setLinearVelocity(Vec2 velocity) {
    if (!state_) return;
    // An unusable velocity stops the body, whereas an unusable spin or impulse is ignored and
    // leaves its motion as it was.
    if (!isUsable(velocity)) velocity = {};
    state_->firstVelocity = velocity;
    changeMotion(state_, [velocity](b2Body& body) { body.SetLinearVelocity(toMetres(velocity)); });
}

void Body::setAngularVelocity(double velocity) {
    if (!std::isfinite(velocity)) return;
    changeMotion(
        state_, [velocity](b2Body& body) { body.SetAngularVelocity(static_cast<float>(radians(velocity))); });
}

void Body::setLinearDamping(double damping) {
    change(state_, [damping](b2Body& body) { body.SetLinearDamping(static_cast<float>(damping)); });
}

void Body::setGravityScale(double scale) {
    change(state_, [scale](b2Body& body) { body.SetGravityScale(static_cast<float>(scale)); });
}

void Body::applyLinearImpulse(Vec2 impulse) {
    if (!isUsable(impulse)) return;
    changeMotion(state_, [impulse](b2Body& body) {
        // Unlike a velocity, the impulse is passed on without conversion from content units.
        // Acting on the centre of mass it adds no spin, and the last argument wakes a sleeping
        // body.
        body.ApplyLinearImpulseToCenter({static_cast<float>(impulse.x), static_cast<float>(impulse.y)}, true);
    });
}

void Body::nodeMoved() {
    if (state_) physicsWorld().markMoved(*state_);
}

void Rotation::told() const {
    physicsWorld().noteTurned(slot_);
}

void Body::placeNode(Vec2 position) {
    // Writes the field directly and does not call nodeMoved, so this placing is not marked as a
    // move here.
    node_.position_ = position;
}

}  // namespace mirefall
