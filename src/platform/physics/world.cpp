#include "platform/physics/world.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/blocks.h"
#include "platform/core/guard.h"
#include "platform/core/largePages.h"
#include "platform/core/runState.h"

// Box2D takes all of its memory through these two, and carves its bodies, fixtures and contacts from chunks
// of 16 KB. On every step it walks all of its bodies, clearing their flags and their sweeps' start and
// following each one's link to the next: in a body (192 bytes) that starts on a cache line these lie in two
// lines, but in three when its chunk starts 32 or 48 bytes into a line, as the plain heap's may. Its memory
// comes from the regions of large pages, on cache lines, and a piece given back waits for the next of its
// size: each level's world asks for the same sizes again. Under the address sanitizer it is the plain heap's.
namespace {

struct BoxMemory {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> sizes;
    std::unordered_map<std::size_t, std::vector<void*>> free;
};

BoxMemory& boxMemory() {
    // Never destroyed: a world may outlive the statics.
    static BoxMemory& memory = *new BoxMemory;
    return memory;
}

}  // namespace

void* b2Alloc_Default(int32 size) {
    constexpr std::size_t kLine = 64;
    const std::size_t bytes = (static_cast<std::size_t>(std::max(size, 1)) + kLine - 1) / kLine * kLine;
    if (!mirefall::blocks::kIsKeeping || bytes > mirefall::largePages::kRegionSize)
        return std::aligned_alloc(kLine, bytes);
    BoxMemory& memory = boxMemory();
    const std::lock_guard lock(memory.mutex);
    std::vector<void*>& free = memory.free[bytes];
    void* piece = nullptr;
    if (free.empty()) {
        piece = mirefall::largePages::carve(bytes);
    } else {
        piece = free.back();
        free.pop_back();
    }
    memory.sizes[piece] = bytes;
    return piece;
}

void b2Free_Default(void* memory) {
    if (!memory) return;
    BoxMemory& kept = boxMemory();
    {
        const std::lock_guard lock(kept.mutex);
        if (const auto found = kept.sizes.find(memory); found != kept.sizes.end()) {
            kept.free[found->second].push_back(memory);
            kept.sizes.erase(found);
            return;
        }
    }
    std::free(memory);
}

namespace mirefall {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;

/// Asks the processor to start fetching every cache line of `object`.
template <class T>
void prefetchAll(const T* object) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(object) & ~(kLine - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(object) + sizeof(T) - 1;
    for (std::uintptr_t line = first; line <= last; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

void PhysicsWorld::BoxDeleter::operator()(b2World* box) const {
    box->~b2World();
    b2Free(box);
}

PhysicsWorld& physicsWorld() {
    return runState<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() {
    renewBox({0, 0});
}

PhysicsWorld::~PhysicsWorld() {
    detachAll();
    for (const Ref<BodyState>& state : bodies_) state->body = nullptr;
}

void PhysicsWorld::renewBox(b2Vec2 gravity) {
    proxiesChanged();
    void* memory = b2Alloc(sizeof(b2World));
    try {
        box_.reset(new (memory) b2World(gravity));
    } catch (...) {
        b2Free(memory);
        throw;
    }
    box_->SetContactListener(this);
}

const PhysicsWorld::Proxies& PhysicsWorld::proxies() {
    const b2BroadPhase& broadPhase = box_->GetContactManager().m_broadPhase;
    std::vector<Proxy>& list = proxies_.list;
    if (areProxiesStale_ || std::ssize(list) != broadPhase.GetProxyCount()) {
        struct Gather {
            bool QueryCallback(int id) {
                const auto& proxy = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(id));
                list.push_back({proxy.fixture->GetBody(),
                                proxy.fixture->GetShape(),
                                &stateOf(proxy.fixture),
                                proxy.childIndex,
                                id,
                                {}});
                return true;
            }
            const b2BroadPhase& broadPhase;
            std::vector<Proxy>& list;
        };
        list.clear();
        Gather gather{broadPhase, list};
        constexpr float kEverywhere = 1e30f;
        broadPhase.Query(&gather, b2AABB{{-kEverywhere, -kEverywhere}, {kEverywhere, kEverywhere}});
        areProxiesStale_ = false;
        areBoxesStale_ = true;
        // Also when Box2D's count gave it away: what was worked out from the old list no longer holds.
        ++proxiesVersion_;
    }
    if (areBoxesStale_) {
        // The padding lies beyond anything that a usable ray can reach.
        constexpr float kFarAway = 1e30f;
        const std::size_t size =
            (list.size() + Proxies::kBoxBatch - 1) / Proxies::kBoxBatch * Proxies::kBoxBatch;
        for (std::vector<float>* corner : {&proxies_.lowX, &proxies_.lowY, &proxies_.highX, &proxies_.highY})
            corner->assign(size, kFarAway);
        nonStatic_.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            copyBox(i);
            if (list[i].body->GetType() != b2_staticBody) nonStatic_.push_back(static_cast<std::uint32_t>(i));
        }
        areBoxesStale_ = areNonStaticBoxesStale_ = false;
    } else if (areNonStaticBoxesStale_) {
        for (const std::uint32_t i : nonStatic_) copyBox(i);
        areNonStaticBoxesStale_ = false;
    }
    return proxies_;
}

void PhysicsWorld::copyBox(std::size_t i) {
    const b2AABB& box = box_->GetContactManager().m_broadPhase.GetFatAABB(proxies_.list[i].id);
    proxies_.lowX[i] = box.lowerBound.x;
    proxies_.lowY[i] = box.lowerBound.y;
    proxies_.highX[i] = box.upperBound.x;
    proxies_.highY[i] = box.upperBound.y;
    proxies_.list[i].place = proxies_.list[i].body->GetTransform();
}

BodyState* PhysicsWorld::add(Node& node) {
    const Ref<BodyState> state = makeRef<BodyState>();
    state->node = &node;
    state->serial = nextSerial_++;
    state->slot = bodies_.size();
    node.rotation.slot_ = static_cast<std::uint32_t>(state->slot);
    bodies_.push_back(state);
    isStepped_.push_back(false);
    turns_.emplace_back();
    boxBodies_.push_back(nullptr);
    if (turned_.size() * 64 < bodies_.size()) turned_.push_back(0);
    return state;
}

void PhysicsWorld::remove(BodyState& gone) {
    gone.isGone = true;
    gone.node->rotation.slot_ = Rotation::kNoBody;
    if (gone.slot < bodies_.size() && bodies_[gone.slot] == &gone) {
        turns_[gone.slot] = {};
        boxBodies_[gone.slot] = nullptr;
    }
    // A node that is being deleted cannot be held for the news that its contacts ended.
    if (gone.node->useCount() == 0) gone.node = nullptr;
    whenFree([this, state = Ref<BodyState>(&gone), held = Ref<Node>(gone.node)] {
        if (state->body) {
            box_->DestroyBody(std::exchange(state->body, nullptr));
            proxiesChanged();
        }
        if (state->slot >= bodies_.size() || bodies_[state->slot] != state) return;  // Dropped by a stop.
        const std::size_t slot = state->slot, last = bodies_.size() - 1;
        BodyState& moved = *bodies_.back();
        moved.slot = slot;
        if (!moved.isGone) moved.node->rotation.slot_ = static_cast<std::uint32_t>(slot);
        std::swap(bodies_[slot], bodies_.back());
        isStepped_[slot] = isStepped_.back();
        turns_[slot] = turns_.back();
        boxBodies_[slot] = boxBodies_.back();
        const std::uint64_t lastBit = std::uint64_t{1} << last % 64;
        turned_[slot / 64] &= ~(std::uint64_t{1} << slot % 64);
        if (turned_[last / 64] & lastBit) noteTurned(slot);
        turned_[last / 64] &= ~lastBit;
        bodies_.pop_back();
        isStepped_.pop_back();
        turns_.pop_back();
        boxBodies_.pop_back();
    });
}

void PhysicsWorld::detachAll() {
    for (const Ref<BodyState>& state : bodies_) {
        if (!state->isGone) {
            state->node->body().state_ = nullptr;
            state->node->rotation.slot_ = Rotation::kNoBody;
        }
        state->isGone = true;
        state->node = nullptr;
    }
    turns_.assign(bodies_.size(), {});
    boxBodies_.assign(bodies_.size(), nullptr);
    std::ranges::fill(turned_, 0);
}

void PhysicsWorld::removeAll() {
    detachAll();
    whenFree([this] {
        // Bodies asked for after the stop are still to be made; they have a node.
        for (const Ref<BodyState>& state : bodies_) state->body = nullptr;
        std::erase_if(bodies_, [](const Ref<BodyState>& state) { return !state->node; });
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            BodyState& state = *bodies_[i];
            state.slot = i;
            // One destroyed since the stop still waits here to be removed; its node has no body now, or
            // another one, and must not tell this slot.
            if (!state.isGone) state.node->rotation.slot_ = static_cast<std::uint32_t>(i);
        }
        isStepped_.assign(bodies_.size(), false);
        turns_.assign(bodies_.size(), {});
        boxBodies_.assign(bodies_.size(), nullptr);
        turned_.assign((bodies_.size() + 63) / 64, 0);
        unannounced_.clear();
        renewBox(box_->GetGravity());
        std::exchange(ended_, {});
    });
}

void PhysicsWorld::release() {
    if (--holds_ > 0) return;
    for (const auto& change : std::exchange(waiting_, {})) change();
}

bool PhysicsWorld::canStepMove(const BodyState& state) {
    return state.body && state.body->IsEnabled() && state.body->GetType() != b2_staticBody;
}

void PhysicsWorld::bodyChanged(const BodyState& state) {
    if (state.slot >= bodies_.size() || bodies_[state.slot] != &state) return;
    isStepped_[state.slot] = canStepMove(state);
    const bool isMade = state.body && !state.isGone;
    turns_[state.slot].node = isMade ? state.node : nullptr;
    boxBodies_[state.slot] = isMade ? state.body : nullptr;
}

void PhysicsWorld::markMoved(BodyState& state) {
    if (!std::exchange(state.isMoved, true)) moved_.emplace_back(&state);
}

// A node may be placed many times a frame; its body follows once, before anything looks at the world.
void PhysicsWorld::catchUp() {
    if (holds_ > 0) return;
    for (const Ref<BodyState>& state : moved_) {
        state->isMoved = false;
        if (state->isGone || !state->body) continue;
        const Node& node = *state->node;
        lastRotation(*state) = node.rotation;
        if (!isUsable(node.position()) || !std::isfinite(node.rotation)) continue;
        const b2Vec2 position = toMetres(node.position());
        const auto angle = static_cast<float>(radians(node.rotation));
        if (position == state->body->GetPosition() && angle == state->body->GetAngle()) continue;
        state->lastPosition = position;
        state->lastAngle = angle;
        state->body->SetTransform(position, angle);
        proxiesMoved();
        stir(*state->body);
    }
    moved_.clear();
}

void PhysicsWorld::stir(b2Body& body) {
    if (body.GetType() != b2_staticBody) return body.SetAwake(true);
    if (!body.IsEnabled()) return;
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    Waker waker;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        box_->QueryAABB(&waker, box);
    }
}

void PhysicsWorld::step() {
    if (isRunning) announceEnded();
    if (!isRunning) return;
    // Box2D's step walks its list of bodies from one to the next several times, and once drawing has pushed
    // them out of the caches it would wait on memory for each in turn: asked for here, all at once, those
    // waits overlap.
    for (const b2Body* body : boxBodies_)
        if (body) prefetchAll(body);
    markTurned();
    walk([this] {
        box_->Step(static_cast<float>(kFrameTime / 1s), kVelocityIterations, kPositionIterations);
        areNonStaticBoxesStale_ = true;
        ++proxiesVersion_;
        moveNodes();
    });
    announceEnded();
}

void PhysicsWorld::markTurned() {
    for (std::size_t word = 0; word < turned_.size(); ++word) {
        for (std::uint64_t bits = std::exchange(turned_[word], 0); bits; bits &= bits - 1) {
            const std::size_t slot = word * 64 + std::countr_zero(bits);
            const Turn& turn = turns_[slot];
            if (!turn.node) continue;
            if (turn.node->rotation != turn.lastRotation) markMoved(*bodies_[slot]);
            // A rotation that is not a number never agrees with its body, and is looked at again.
            if (std::isnan(turn.node->rotation)) noteTurned(slot);
        }
    }
}

std::vector<std::size_t> PhysicsWorld::turnedSlots() const {
    std::vector<std::size_t> slots;
    for (std::size_t word = 0; word < turned_.size(); ++word) {
        for (std::uint64_t bits = turned_[word]; bits; bits &= bits - 1) {
            const std::size_t slot = word * 64 + std::countr_zero(bits);
            // No body holds a slot past the list, and the step would read beyond its lists there.
            if (slot >= turns_.size()) {
                slots.push_back(slot);
                continue;
            }
            const Turn& turn = turns_[slot];
            if (turn.node && turn.node->rotation != turn.lastRotation) slots.push_back(slot);
        }
    }
    return slots;
}

void PhysicsWorld::moveNodes() {
    for (std::size_t slot = 0; slot < bodies_.size(); ++slot) {
        if (!isStepped_[slot]) continue;
        BodyState* state = bodies_[slot].get();
        if (state->isGone || state->isMoved || !state->body) continue;
        Node& node = *state->node;
        const b2Vec2 position = state->body->GetPosition();
        if (position != state->lastPosition) {
            const Vec2 units = toUnits(position);
            node.body().placeNode({position.x == state->lastPosition.x ? node.x() : units.x,
                                   position.y == state->lastPosition.y ? node.y() : units.y});
            state->lastPosition = position;
        }
        if (const float angle = state->body->GetAngle(); angle != state->lastAngle) {
            // Body and node agree on it at once: nothing to hear of before the next step.
            node.rotation.degrees_ = turns_[slot].lastRotation = degrees(angle);
            state->lastAngle = angle;
        }
    }
}

// Listeners are guarded because an exception that unwound through Box2D would leave it locked.
void PhysicsWorld::announce(ContactPhase phase, Ref<Node> a, Ref<Node> b) {
    if (a->isRemoved() && b->isRemoved()) return;
    guarded("a contact listener", [&] {
        a->onCollision({phase, a, b});
        b->onCollision({phase, b, a});
        onCollision({phase, a, b});
    });
}

void PhysicsWorld::announceEnded() {
    while (!ended_.empty())
        for (const EndedContact& contact : std::exchange(ended_, {}))
            announce(ContactPhase::ended, contact.a, contact.b);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    const BodyState &a = stateOf(contact->GetFixtureA()), &b = stateOf(contact->GetFixtureB());
    if (a.isPresent() && b.isPresent())
        announce(ContactPhase::began, a.node, b.node);
    else
        unannounced_.insert(contact);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    if (!unannounced_.empty() && unannounced_.erase(contact)) return;
    Node *a = stateOf(contact->GetFixtureA()).node, *b = stateOf(contact->GetFixtureB()).node;
    if (!a || !b) return;
    if (box_->IsLocked())
        announce(ContactPhase::ended, a, b);
    else
        ended_.push_back({a, b});
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    const BodyState &a = stateOf(contact->GetFixtureA()), &b = stateOf(contact->GetFixtureB());
    const auto isSolid = [&] { return a.isPresent() && b.isPresent() && !a.isSensor && !b.isSensor; };
    bool isEnabled = true;
    if (isSolid() && !(a.node->onPreCollision.empty() && b.node->onPreCollision.empty())) {
        const Ref<Node> first = a.node, second = b.node;
        guarded("a contact listener", [&] {
            first->onPreCollision({first, second, &isEnabled});
            second->onPreCollision({second, first, &isEnabled});
        });
    }
    if (!isEnabled || !isSolid()) contact->SetEnabled(false);
}

}  // namespace mirefall
