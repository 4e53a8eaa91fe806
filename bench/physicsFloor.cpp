/*
 * Times what bare Box2D work costs on a made-up level. The constructor fills a world without
 * gravity with still and moving boxes and works out a ring of ray vectors; run then times one
 * frame after another and returns one figure for each. The world and its frame counter live as
 * long as the object, so a second run carries on from where the first left the bodies.
 */
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <random>

#include "floors.h"

namespace mirefall::bench {
namespace {

// As the game has it: 30 units to the metre, a step of 1/60 s, 8 velocity and 3 position iterations.
constexpr float kUnitsPerMetre = 30, kStep = 1.0f / 60;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr int kMoving = 100, kStill = 300, kRays = 360;
constexpr float kRayLength = 200 / kUnitsPerMetre;
/// The floor of a large level, in metres.
constexpr float kWidth = 6000 / kUnitsPerMetre, kHeight = 2400 / kUnitsPerMetre;

b2Body* addBox(b2World& world, b2BodyType type, b2Vec2 place, b2Vec2 halfSize) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = place;
    definition.fixedRotation = true;
    b2Body* body = world.CreateBody(&definition);
    b2PolygonShape shape;
    // Box2D takes half sizes here: {1, 0.4} makes a box of 2 by 0.8 metres.
    shape.SetAsBox(halfSize.x, halfSize.y);
    // Box2D copies the shape into the fixture, so the local one may go out of scope. The 1 is the
    // density.
    body->CreateFixture(&shape, 1);
    return body;
}

/// Keeps the nearest hit, as the torch does.
struct NearestHit : b2RayCastCallback {
    float ReportFixture(b2Fixture*, const b2Vec2& point, const b2Vec2&, float fraction) override {
        nearest = point;
        // Returning the fraction cuts the ray off at this hit, so a later report can only be
        // nearer and the last point stored is the nearest.
        return fraction;
    }
    b2Vec2 nearest{};
};

}  // namespace

struct PhysicsFloor::World {
    b2World box{{0, 0}};
    std::vector<b2Body*> moving;
    std::array<b2Vec2, kRays> rays;
    int frame = 0;
};

PhysicsFloor::PhysicsFloor() : world_(std::make_unique<World>()) {
    b2World& world = world_->box;
    // The fixed seed repeats the same scene for each object, which keeps rounds comparable.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), speed(-3, 3);
    for (int i = 0; i < kStill; ++i) addBox(world, b2_staticBody, {x(random), y(random)}, {1, 0.4f});
    for (int i = 0; i < kMoving; ++i) {
        b2Body* body = addBox(world, b2_dynamicBody, {x(random), y(random)}, {0.4f, 0.2f});
        body->SetLinearVelocity({speed(random), speed(random)});
        world_->moving.push_back(body);
    }
    for (int i = 0; i < kRays; ++i) {
        // Angles run from 1 degree at i = 0 to the full 360 at i = 359.
        const float angle = (i + 1) * 2 * b2_pi / kRays;
        world_->rays[i] = kRayLength * b2Vec2(std::cos(angle), std::sin(angle));
    }
}

// Stands here because a unique_ptr can delete World only where the type is complete.
PhysicsFloor::~PhysicsFloor() = default;

std::vector<double> PhysicsFloor::run(int frames) {
    World& floor = *world_;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i, ++floor.frame) {
        const Duration time = durationOf([&] {
            // The figures walk: each frame sets their velocities again, as the game's walkers do.
            for (b2Body* body : floor.moving) body->SetLinearVelocity(body->GetLinearVelocity());
            floor.box.Step(kStep, kVelocityIterations, kPositionIterations);
            // Rays are cast on even frames only. The counter runs on between calls: after run(3)
            // the next call begins with frame 3, which casts none.
            if (floor.frame % 2 == 0) {
                const b2Vec2 from = floor.moving.front()->GetPosition();
                for (const b2Vec2& ray : floor.rays) {
                    NearestHit hit;
                    floor.box.RayCast(&hit, from, from + ray);
                }
            }
        });
        times.push_back(time.cpuMs);
    }
    return times;
}

}  // namespace mirefall::bench
