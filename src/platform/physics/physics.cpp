#include "platform/physics/physics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/physics/world.h"

namespace mirefall {

struct JointState : RefCounted {
    Ref<BodyState> a, b;
    b2Joint* joint = nullptr;

    /// Box2D destroys a joint with either of its bodies.
    bool hasBodies() const { return a->body && b->body; }
};

void Joint::remove() {
    const Ref<JointState> state = std::exchange(state_, nullptr);
    if (!state || state->a->isGone || state->b->isGone) return;
    physicsWorld().whenFree([state] {
        if (state->joint && state->hasBodies())
            physicsWorld().box().DestroyJoint(std::exchange(state->joint, nullptr));
    });
}

namespace {

/// The directions around a fan's point, in as many equal slices.
constexpr int kSectors = 64;
/// Around each shape's box, in metres, and around the directions that it spans, in radians: against rounding.
constexpr float kBoxSlack = 0.05f;
constexpr double kAngleSlack = 1e-3;

int sectorAt(double angle) {
    const int sector = static_cast<int>(std::floor((angle + b2_pi) / (2 * b2_pi) * kSectors));
    return ((sector % kSectors) + kSectors) % kSectors;
}

/// Tells `visit` of each shape whose box in the broad phase meets `region` and whose node `accepts` takes,
/// with the box around the shape itself: what a query of Box2D's tree finds, in another order, but read
/// from the physics world's copies of the boxes, shapes and places, which a sweep reads anyway.
template <class F>
void forEachShapeIn(const PhysicsWorld::Proxies& proxies, const b2AABB& region,
                    FunctionRef<bool(Node&)> accepts, F visit) {
    constexpr std::size_t kBatch = PhysicsWorld::Proxies::kBoxBatch;
    for (std::size_t first = 0; first < proxies.list.size(); first += kBatch) {
        // Box2D's own test of a box against a query.
        std::uint32_t marks[kBatch], anyMarked = 0;
        for (std::size_t k = 0; k < kBatch; ++k) {
            const std::size_t i = first + k;
            anyMarked |= marks[k] = !(region.lowerBound.x - proxies.highX[i] > 0.0f) &
                                    !(region.lowerBound.y - proxies.highY[i] > 0.0f) &
                                    !(proxies.lowX[i] - region.upperBound.x > 0.0f) &
                                    !(proxies.lowY[i] - region.upperBound.y > 0.0f);
        }
        if (!anyMarked) continue;
        const std::size_t last = std::min(first + kBatch, proxies.list.size());
        for (std::size_t i = first; i < last; ++i) {
            if (!marks[i - first]) continue;
            const PhysicsWorld::Proxy& proxy = proxies.list[i];
            const BodyState& state = *proxy.state;
            if (!state.isPresent() || !accepts(*state.node)) continue;
            b2AABB box;
            proxy.shape->ComputeAABB(&box, proxy.place, proxy.child);
            visit(proxy, box);
        }
    }
}

}  // namespace

// The shapes within a fan's reach, gathered from the physics world's copies rather than by walking Box2D's
// tree and each fixture's body. Each ray ends at the least fraction that any of the shapes in its slice
// gives, whatever the order in which they are tried.
struct RayFan::Shapes {
    /// What a cast against one shape needs, copied so that the 360 rays read one small array.
    struct Shape {
        const b2Shape* shape;
        b2Transform place;
        int child;
    };
    /// The slices of directions that a shape's box spans as seen from the fan's point, from `first` on.
    struct Span {
        int first, count;
    };

    /// Every shape in `region` whose node `accepts` takes, with the slices of directions that it spans.
    void gather(const PhysicsWorld::Proxies& proxies, const b2AABB& region,
                FunctionRef<bool(Node&)> accepts) {
        near.clear();
        spans.clear();
        forEachShapeIn(proxies, region, accepts, [&](const PhysicsWorld::Proxy& proxy, const b2AABB& box) {
            near.push_back({proxy.shape, proxy.place, proxy.child});
            spans.push_back(spanOf(box));
        });
        file();
    }

    /// The slices of directions in which some of the box lies, as seen from `start`.
    Span spanOf(b2AABB box) const {
        box.lowerBound -= b2Vec2(kBoxSlack, kBoxSlack);
        box.upperBound += b2Vec2(kBoxSlack, kBoxSlack);
        const b2Vec2 low = box.lowerBound - start, high = box.upperBound - start;
        if (low.x <= 0 && low.y <= 0 && high.x >= 0 && high.y >= 0) return {0, kSectors};
        // Seen from outside, a box spans less than half a turn.
        double angles[4] = {std::atan2(low.y, low.x), std::atan2(low.y, high.x), std::atan2(high.y, low.x),
                            std::atan2(high.y, high.x)};
        const auto [least, most] = std::minmax_element(std::begin(angles), std::end(angles));
        if (*most - *least > b2_pi)
            for (double& angle : angles)
                if (angle < 0) angle += 2 * b2_pi;
        const auto [first, last] = std::minmax_element(std::begin(angles), std::end(angles));
        const int from = sectorAt(*first - kAngleSlack);
        return {from, (sectorAt(*last + kAngleSlack) - from + kSectors) % kSectors + 1};
    }

    /// Lists the shapes slice by slice in one array.
    void file() {
        std::fill(std::begin(firsts), std::end(firsts), 0);
        for (const Span span : spans)
            for (int i = 0; i < span.count; ++i) ++firsts[(span.first + i) % kSectors + 1];
        for (int sector = 0; sector < kSectors; ++sector) firsts[sector + 1] += firsts[sector];
        filed.resize(firsts[kSectors]);
        std::uint32_t next[kSectors];
        std::copy(std::begin(firsts), std::end(firsts) - 1, std::begin(next));
        for (std::size_t shape = 0; shape < spans.size(); ++shape)
            for (int i = 0; i < spans[shape].count; ++i)
                filed[next[(spans[shape].first + i) % kSectors]++] = static_cast<std::uint32_t>(shape);
    }

    b2Vec2 start{};
    std::vector<Shape> near;
    std::vector<Span> spans;  ///< Of each shape in `near`.
    /// The shapes of slice `s`, as indices into `near`, are `filed[firsts[s]]` up to `filed[firsts[s + 1]]`.
    std::vector<std::uint32_t> filed;
    std::uint32_t firsts[kSectors + 1];
};

RayFan::RayFan(std::vector<Vec2> rays) : rays_(std::move(rays)), shapes_(std::make_unique<Shapes>()) {
    for (const Vec2 ray : rays_) {
        sectorOf_.push_back(sectorAt(std::atan2(ray.y, ray.x)));
        reach_ = std::max(reach_, ray.length());
    }
}

RayFan::~RayFan() = default;

void RayFan::cast(Vec2 from, FunctionRef<bool(Node&)> accepts, std::vector<Vec2>& ends) {
    ends.resize(rays_.size());
    const Vec2 corner{reach_, reach_};
    if (!isUsable(from - corner) || !isUsable(from + corner)) {
        for (std::size_t i = 0; i < rays_.size(); ++i)
            ends[i] = physics::firstHit(from, from + rays_[i], accepts).position;
        return;
    }
    Shapes& shapes = *shapes_;
    shapes.start = toMetres(from);
    b2AABB region;
    region.lowerBound = toMetres(from - corner) - b2Vec2(kBoxSlack, kBoxSlack);
    region.upperBound = toMetres(from + corner) + b2Vec2(kBoxSlack, kBoxSlack);
    PhysicsWorld& world = physicsWorld();
    world.walk([&] { shapes.gather(world.proxies(), region, accepts); });

    // As Box2D's own walk would: each hit within the clip so far brings it down, ties included.
    for (std::size_t i = 0; i < rays_.size(); ++i) {
        const Vec2 to = from + rays_[i];
        ends[i] = to;
        b2RayCastInput input{shapes.start, toMetres(to), 1};
        if ((input.p2 - input.p1).Length() <= b2_epsilon) continue;
        bool isHit = false;
        const int sector = sectorOf_[i];
        for (std::uint32_t k = shapes.firsts[sector]; k < shapes.firsts[sector + 1]; ++k) {
            const Shapes::Shape& shape = shapes.near[shapes.filed[k]];
            b2RayCastOutput output;
            if (!shape.shape->RayCast(&output, input, shape.place, shape.child)) continue;
            input.maxFraction = output.fraction;
            isHit = true;
        }
        if (isHit) ends[i] = from + (to - from) * static_cast<double>(input.maxFraction);
    }
}

namespace physics {
namespace {

/// Tells `visit` of each hit, in no order. It answers with the fraction beyond which it wants no more.
template <class F>
void castRay(Vec2 from, Vec2 to, F visit) {
    struct Callback : b2RayCastCallback {
        explicit Callback(F& function) : visit(function) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
            const BodyState& state = stateOf(fixture);
            return state.isPresent() ? visit(state, fraction) : -1;
        }
        F& visit;
    };
    if (!isUsable(from) || !isUsable(to)) return;
    const b2Vec2 start = toMetres(from), end = toMetres(to);
    if ((end - start).Length() <= b2_epsilon) return;
    Callback callback(visit);
    PhysicsWorld& world = physicsWorld();
    world.walk([&] { world.box().RayCast(&callback, start, end); });
}

RayHit hitAt(const BodyState& state, Vec2 from, Vec2 to, double fraction) {
    return {state.node, from + (to - from) * fraction, fraction};
}

/// Collects what reaches into a box, or with `accepts` stops at the first that it takes.
/// A box to look for shapes in, as Box2D takes it.
struct Region {
    /// False for a box that Box2D cannot take.
    bool set(const Bounds& box) {
        if (!isUsable({box.xMin, box.yMin}) || !isUsable({box.xMax, box.yMax})) return false;
        shape.SetAsBox(toMetres(std::abs(box.width()) / 2), toMetres(std::abs(box.height()) / 2));
        shape.m_radius = 0;
        place.Set(toMetres(box.centre()), 0);
        return true;
    }
    /// Whether the fixture's shape, or the first link of a chain, reaches in.
    bool isReachedBy(const b2Fixture& fixture) const {
        return b2TestOverlap(&shape, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform());
    }

    b2PolygonShape shape;
    b2Transform place;
};

struct RegionQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        const BodyState& state = stateOf(fixture);
        if (!state.isPresent() || !region.isReachedBy(*fixture)) return true;
        if (!accepts) {
            found.push_back(&state);
            return true;
        }
        isAccepted = (*accepts)(*state.node);
        return !isAccepted;
    }

    /// False for a box that Box2D cannot take.
    bool run(const Bounds& box) {
        if (!region.set(box)) return false;
        b2AABB bounds;
        region.shape.ComputeAABB(&bounds, region.place, 0);
        PhysicsWorld& world = physicsWorld();
        world.walk([&] { world.box().QueryAABB(this, bounds); });
        return true;
    }

    Region region;
    const Hook<bool(Node&)>* accepts = nullptr;
    bool isAccepted = false;
    std::vector<const BodyState*> found;
};

/// The region in Box2D's terms, corners in order, or nothing for one that Box2D cannot take.
std::optional<b2AABB> queryBox(const Bounds& region) {
    if (!isUsable({region.xMin, region.yMin}) || !isUsable({region.xMax, region.yMax})) return std::nullopt;
    b2AABB box;
    box.lowerBound = toMetres(Vec2{std::min(region.xMin, region.xMax), std::min(region.yMin, region.yMax)});
    box.upperBound = toMetres(Vec2{std::max(region.xMin, region.xMax), std::max(region.yMin, region.yMax)});
    return box;
}

/// The boxes around the shapes of the active bodies that reach into `region` and whose nodes `accepts`
/// takes, and the fixture of each box.
void gatherShapes(const Bounds& region, FunctionRef<bool(Node&)> accepts, std::vector<Bounds>& boxes,
                  std::vector<const b2Fixture*>& fixtures) {
    struct Query : b2QueryCallback {
        Query(FunctionRef<bool(Node&)> accepts, std::vector<Bounds>& boxes,
              std::vector<const b2Fixture*>& fixtures)
            : accepts(accepts), boxes(boxes), fixtures(fixtures) {}
        bool ReportFixture(b2Fixture* fixture) override {
            const BodyState& state = stateOf(fixture);
            if (!state.isPresent() || !accepts(*state.node)) return true;
            const b2Shape& shape = *fixture->GetShape();
            for (int child = 0; child < shape.GetChildCount(); ++child) {
                b2AABB box;
                shape.ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
                const Vec2 low = toUnits(box.lowerBound), high = toUnits(box.upperBound);
                boxes.push_back({low.x, low.y, high.x, high.y});
                fixtures.push_back(fixture);
            }
            return true;
        }
        FunctionRef<bool(Node&)> accepts;
        std::vector<Bounds>& boxes;
        std::vector<const b2Fixture*>& fixtures;
    };
    boxes.clear();
    fixtures.clear();
    const std::optional<b2AABB> bounds = queryBox(region);
    if (!bounds) return;
    Query query(accepts, boxes, fixtures);
    PhysicsWorld& world = physicsWorld();
    world.walk([&] { world.box().QueryAABB(&query, *bounds); });
}

}  // namespace

void start() {
    physicsWorld().isRunning = true;
}

void pause() {
    physicsWorld().isRunning = false;
}

void stop() {
    pause();
    physicsWorld().removeAll();
}

void setGravity(Vec2 gravity) {
    physicsWorld().box().SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
}

std::vector<RayHit> rayCast(Vec2 from, Vec2 to) {
    std::vector<RayHit> hits;
    rayCast(from, to, hits);
    return hits;
}

void rayCast(Vec2 from, Vec2 to, std::vector<RayHit>& hits) {
    hits.clear();
    castRay(from, to, [&](const BodyState& state, float fraction) {
        hits.push_back(hitAt(state, from, to, fraction));
        return 1.0f;
    });
    std::ranges::sort(hits, {}, [](const RayHit& hit) {
        return std::pair(hit.fraction, PhysicsWorld::bodyOf(hit.object)->serial);
    });
}

}  // namespace physics

namespace {

/// Around the boxes that a bundle's rays may meet, in metres: against rounding.
constexpr float kBundleSlack = 0.01f;

/// A ray in Box2D's terms, clipped as its walk goes on, and Box2D's two tests of a broad-phase box against
/// it: the box overlaps the ray's reach, and the line passes within the box's reach across.
struct SweptRay {
    SweptRay(b2Vec2 start, b2Vec2 end) : start(start), end(end), input{start, end, 1} {
        b2Vec2 along = end - start;
        along.Normalize();
        across = b2Cross(1.0f, along);
        acrossSize = b2Abs(across);
        whole = reach = {b2Min(start, end), b2Max(start, end)};
    }

    bool meets(const PhysicsWorld::Proxies& proxies, std::size_t i, const b2AABB& within) const {
        return meets(proxies.lowX[i], proxies.lowY[i], proxies.highX[i], proxies.highY[i], within);
    }
    /// Box `i` widened by `pad` on every side.
    bool meetsWidened(const PhysicsWorld::Proxies& proxies, std::size_t i, float pad) const {
        return meets(proxies.lowX[i] - pad, proxies.lowY[i] - pad, proxies.highX[i] + pad,
                     proxies.highY[i] + pad, whole);
    }
    bool meets(float lowX, float lowY, float highX, float highY, const b2AABB& within) const {
        const float centreX = 0.5f * (lowX + highX), centreY = 0.5f * (lowY + highY);
        const float sizeX = 0.5f * (highX - lowX), sizeY = 0.5f * (highY - lowY);
        const float gap = std::abs(across.x * (start.x - centreX) + across.y * (start.y - centreY)) -
                          (acrossSize.x * sizeX + acrossSize.y * sizeY);
        return !(within.lowerBound.x - highX > 0.0f) & !(within.lowerBound.y - highY > 0.0f) &
               !(lowX - within.upperBound.x > 0.0f) & !(lowY - within.upperBound.y > 0.0f) & !(gap > 0.0f);
    }

    /// Casts against the shape of box `i` as its fixture would, from copies that spare a walk through its
    /// pointers, and tells the walk of a hit. False once the walk wants no more.
    bool cast(const PhysicsWorld::Proxies& proxies, std::size_t i, RayWalk& walk) {
        if (!meets(proxies, i, reach)) return true;
        const PhysicsWorld::Proxy& proxy = proxies.list[i];
        b2RayCastOutput output;
        if (!proxy.shape->RayCast(&output, input, proxy.place, proxy.child)) return true;
        const BodyState& state = *proxy.state;
        if (!state.isPresent()) return true;
        const float clip = walk.hit(*state.node, output.fraction, state.serial);
        if (clip == 0.0f) return false;
        if (clip > 0.0f) {
            input.maxFraction = clip;
            const b2Vec2 near = start + clip * (end - start);
            reach = {b2Min(start, near), b2Max(start, near)};
        }
        return true;
    }

    /// Every box: a batch at once against the whole line, then one by one against what the walk has clipped
    /// it to.
    void sweep(const PhysicsWorld::Proxies& proxies, RayWalk& walk) {
        constexpr std::size_t kBatch = PhysicsWorld::Proxies::kBoxBatch;
        for (std::size_t first = 0; first < proxies.list.size(); first += kBatch) {
            std::uint32_t marks[kBatch], anyMarked = 0;
            for (std::size_t k = 0; k < kBatch; ++k) anyMarked |= marks[k] = meets(proxies, first + k, whole);
            if (!anyMarked) continue;
            const std::size_t last = std::min(first + kBatch, proxies.list.size());
            for (std::size_t i = first; i < last; ++i)
                if (marks[i - first] && !cast(proxies, i, walk)) return;
        }
    }

    b2Vec2 start, end, across, acrossSize;
    b2RayCastInput input;
    b2AABB whole, reach;
};

/// The ray in Box2D's terms, or nothing for one that Box2D cannot take or that has no length.
std::optional<SweptRay> sweptRay(Vec2 from, Vec2 to) {
    if (!isUsable(from) || !isUsable(to)) return std::nullopt;
    const b2Vec2 start = toMetres(from), end = toMetres(to);
    if ((end - start).Length() <= b2_epsilon) return std::nullopt;
    return SweptRay(start, end);
}

}  // namespace

// The boxes that a bundle's rays may meet: a ray that starts within the spread of the centre lies within the
// line from the centre to the end widened by the spread on either axis, so a box that it meets, widened by
// the spread, meets that line. The boxes hold their shapes with room to spare, so rounding drops none that a
// ray would hit.
void RayBundle::sweep() {
    PhysicsWorld& world = physicsWorld();
    const PhysicsWorld::Proxies& proxies = world.proxies();
    isSwept_ = true;
    sweptAt_ = world.proxiesVersion();
    nearCount_ = 0;
    const Vec2 corner{spread_, spread_};
    std::optional<SweptRay> line = sweptRay(centre_, to_);
    isNearAll_ = !line || !isUsable(centre_ - corner) || !isUsable(centre_ + corner);
    if (isNearAll_) return;
    const float pad = toMetres(spread_) + kBundleSlack;
    constexpr std::size_t kBatch = PhysicsWorld::Proxies::kBoxBatch;
    for (std::size_t first = 0; first < proxies.list.size(); first += kBatch) {
        std::uint32_t marks[kBatch], anyMarked = 0;
        for (std::size_t k = 0; k < kBatch; ++k)
            anyMarked |= marks[k] = line->meetsWidened(proxies, first + k, pad);
        if (!anyMarked) continue;
        const std::size_t last = std::min(first + kBatch, proxies.list.size());
        for (std::size_t i = first; i < last; ++i) {
            if (!marks[i - first]) continue;
            if (nearCount_ == kMostNear) {
                isNearAll_ = true;
                return;
            }
            near_[nearCount_++] = static_cast<std::uint32_t>(i);
        }
    }
}

void RayBundle::walk(Vec2 from, RayWalk& walk) {
    // Against rounding of the offsets, well within the slack.
    constexpr double kSpreadSlack = 0.1;
    if (std::abs(from.x - centre_.x) > spread_ + kSpreadSlack ||
        std::abs(from.y - centre_.y) > spread_ + kSpreadSlack)
        return physics::walkRay(from, to_, walk);
    std::optional<SweptRay> ray = sweptRay(from, to_);
    if (!ray) return;
    PhysicsWorld& world = physicsWorld();
    world.walk([&] {
        // Gathering the list may renumber its boxes, so the version is read after it.
        const PhysicsWorld::Proxies& proxies = world.proxies();
        if (!isSwept_ || sweptAt_ != world.proxiesVersion()) sweep();
        if (isNearAll_) return ray->sweep(proxies, walk);
        for (std::size_t k = 0; k < nearCount_; ++k)
            if (ray->meets(proxies, near_[k], ray->whole) && !ray->cast(proxies, near_[k], walk)) return;
    });
}

namespace physics {

// The world holds few shapes at a time, as bodies far from the hero sleep disabled, while the lines that
// zombies look along are long: sweeping the line over every shape's box costs less than Box2D's walk down its
// tree. The boxes and tests are Box2D's own, so the same shapes are hit at the same fractions, only in
// another order, which a walk does not depend on.
void walkRay(Vec2 from, Vec2 to, RayWalk& walk) {
    std::optional<SweptRay> ray = sweptRay(from, to);
    if (!ray) return;
    PhysicsWorld& world = physicsWorld();
    world.walk([&] { ray->sweep(world.proxies(), walk); });
}

RayHit firstHit(Vec2 from, Vec2 to, FunctionRef<bool(Node&)> accepts) {
    RayHit nearest{nullptr, to, 1};
    castRay(from, to, [&](const BodyState& state, float fraction) {
        if (!accepts(*state.node)) return -1.0f;
        nearest = hitAt(state, from, to, fraction);
        return fraction;
    });
    return nearest;
}

bool isAnyHit(Vec2 from, Vec2 to, FunctionRef<bool(Node&)> accepts) {
    bool isFound = false;
    castRay(from, to, [&](const BodyState& state, float) {
        isFound = accepts(*state.node);
        return isFound ? 0.0f : 1.0f;
    });
    return isFound;
}

std::vector<Node*> queryRegion(const Bounds& region) {
    RegionQuery query;
    if (!query.run(region)) return {};
    std::ranges::sort(query.found, {}, &BodyState::serial);
    std::vector<Node*> nodes;
    for (const BodyState* state : query.found)
        if (nodes.empty() || nodes.back() != state->node) nodes.push_back(state->node);
    return nodes;
}

bool isAnyInRegion(const Bounds& region, const Hook<bool(Node&)>& accepts) {
    RegionQuery query;
    query.accepts = &accepts;
    return query.run(region) && query.isAccepted;
}

void shapeBoxes(const Bounds& region, FunctionRef<bool(Node&)> accepts, std::vector<Bounds>& boxes) {
    boxes.clear();
    const std::optional<b2AABB> bounds = queryBox(region);
    if (!bounds) return;
    // From the copies, as a query of Box2D's tree would read every fixture and body on its way.
    PhysicsWorld& world = physicsWorld();
    world.walk([&] {
        forEachShapeIn(world.proxies(), *bounds, accepts, [&](const PhysicsWorld::Proxy&, const b2AABB& box) {
            const Vec2 low = toUnits(box.lowerBound), high = toUnits(box.upperBound);
            boxes.push_back({low.x, low.y, high.x, high.y});
        });
    });
}

struct ShapesInArea::Fixtures {
    std::vector<const b2Fixture*> ofBox;
};

ShapesInArea::ShapesInArea(const Bounds& area, FunctionRef<bool(Node&)> accepts)
    : fixtures_(std::make_unique<Fixtures>()) {
    gatherShapes(area, accepts, boxes_, fixtures_->ofBox);
}

ShapesInArea::~ShapesInArea() = default;

bool ShapesInArea::reaches(std::size_t box, const Bounds& region) const {
    // A shape lies within its box, so a region that misses the box by more than Box2D's rounding and its
    // tolerance for touching misses the shape, and is told so without the exact test.
    constexpr double kSlack = 0.1;
    const Bounds& around = boxes_.at(box);
    if (std::max(region.xMin, region.xMax) < around.xMin - kSlack ||
        std::min(region.xMin, region.xMax) > around.xMax + kSlack ||
        std::max(region.yMin, region.yMax) < around.yMin - kSlack ||
        std::min(region.yMin, region.yMax) > around.yMax + kSlack)
        return false;
    Region inBox2D;
    return inBox2D.set(region) && inBox2D.isReachedBy(*fixtures_->ofBox[box]);
}

Joint newDistanceJoint(Node* a, Node* b, Vec2 anchorA, Vec2 anchorB, std::optional<Spring> spring) {
    const Ref<JointState> state = makeRef<JointState>();
    state->a = PhysicsWorld::bodyOf(a);
    state->b = PhysicsWorld::bodyOf(b);
    if (!state->a || !state->b || a == b || !isUsable(anchorA) || !isUsable(anchorB)) return {};

    // Measured from the nodes, as their bodies may have yet to follow them.
    const auto local = [](const Node& node, Vec2 anchor) {
        return b2MulT(b2Rot(static_cast<float>(radians(node.rotation))), toMetres(anchor - node.position()));
    };
    b2DistanceJointDef def;
    def.localAnchorA = local(*a, anchorA);
    def.localAnchorB = local(*b, anchorB);
    def.length = def.minLength = def.maxLength =
        std::max(b2_linearSlop, toMetres((anchorB - anchorA).length()));
    if (spring) {
        def.length = std::max(b2_linearSlop, toMetres(spring->length));
        def.minLength = 0;
        def.maxLength = FLT_MAX;
    }
    physicsWorld().whenFree([state, def, spring]() mutable {
        if (!state->hasBodies()) return;
        def.bodyA = state->a->body;
        def.bodyB = state->b->body;
        if (spring)
            b2LinearStiffness(def.stiffness, def.damping, static_cast<float>(spring->frequency),
                              static_cast<float>(spring->dampingRatio), def.bodyA, def.bodyB);
        state->joint = physicsWorld().box().CreateJoint(&def);
    });
    return Joint(state);
}

Signal<void(const CollisionEvent&)>& onCollision() {
    return physicsWorld().onCollision;
}

void step() {
    physicsWorld().step();
}

}  // namespace physics
}  // namespace mirefall
