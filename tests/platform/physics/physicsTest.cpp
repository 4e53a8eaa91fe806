/*
 * Runs physics worlds step by step and checks what nodes, listeners and queries see afterwards.
 * The Physics fixture starts a world for each test, its helpers make nodes of 20 by 20 with
 * bodies, and `heard` gathers contact events in the order of their arrival. The tests of rays,
 * fans, bundles and gathered shapes work by comparison: two ways of asking the same question must
 * agree, also after bodies were moved, switched or removed.
 */
#include <gmock/gmock.h>

#include "platform/physics/world.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps every hit, or with `isClipping` clips at each one, so that it ends with the nearest.
struct Hits final : RayWalk {
    explicit Hits(bool clipping) : isClipping(clipping) {}
    // The return value says how much of the ray still matters: 1 keeps it whole, the hit's own
    // fraction cuts it off there. Hits need not come in order of distance, so `order` is kept too,
    // to settle ties when a test sorts them.
    float hit(Node& node, float fraction, std::uint64_t order) override {
        heard.push_back({&node, fraction, order});
        return isClipping ? fraction : 1.0f;
    }
    std::vector<std::tuple<Node*, float, std::uint64_t>> heard;
    bool isClipping;
};

/// Boxes of many sizes and turns strewn over the middle, mostly static, some dynamic and, if asked, some
/// sensors.
std::vector<Ref<Shape>> scatterBoxes(int count, bool withSensors) {
    std::vector<Ref<Shape>> boxes;
    for (int i = 0; i < count; ++i) {
        // Everything follows from the index, so each run sees the same boxes. Box 7, for example,
        // stands at (-103, -149), is 13 by 12, turned by 119 degrees, static, and a sensor if
        // those are asked for. Box 28 is both dynamic and a sensor.
        const Ref<Shape> thing =
            newRect(nullptr, (i * 71) % 400 - 200, (i * 43) % 300 - 150, 6 + i % 25, 5 + i % 17);
        thing->rotation = i * 17;
        thing->body().create({.type = i % 4 ? BodyType::staticBody : BodyType::dynamic,
                              .isSensor = withSensors && i % 7 == 0});
        boxes.push_back(thing);
    }
    return boxes;
}

class Physics : public RunFixture {
protected:
    // The helpers below make bodies, which need a world that is already running.
    Physics() { physics::start(); }

    Ref<Shape> box(double x, double y, const BodyDef& def = {}) {
        const Ref<Shape> node = newRect(nullptr, x, y, 20, 20);
        node->body().create(def);
        return node;
    }
    Ref<Shape> wall(double x, double y) { return box(x, y, {.type = BodyType::staticBody}); }
    /// At 300 units a second to the right.
    Ref<Shape> mover(double x, double y) {
        // Without bounce and turning, a free mover's path is a straight line: 5 units a step, 300
        // in 60 steps.
        const Ref<Shape> node = box(x, y, {.bounce = 0, .isFixedRotation = true});
        node->body().setLinearVelocity(300, 0);
        return node;
    }
    void listen(Node* node, std::string name) {
        // The name is captured by value, as the parameter is gone by the time an event comes.
        node->onCollision.add([this, name](const CollisionEvent& event) {
            heard.push_back(name + (event.phase == ContactPhase::began ? " began" : " ended"));
        });
    }
    /// Where a ray going down at `x` first hits.
    double topAt(double x) { return physics::rayCast({x, -500}, {x, 500}).at(0).position.y; }

    std::vector<std::string> heard;
};

TEST_F(Physics, MovesItsNodeInUnitsASecondWhateverTheCamera) {
    const Ref<Group> world = newGroup(nullptr, 123, 45);
    // Neither the group's place nor its mirrored, stretched scale may enter the motion: the body
    // works in the node's own coordinates within its parent.
    world->setScale(-2, 3);
    const Ref<Shape> node = mover(0, 100.1);
    world->insert(node);
    step(60);
    EXPECT_NEAR(node->x(), 300, 0.01);
    // Equality is exact on purpose of the check: 100.1 has no exact float, so a trip through
    // Box2D's floats and back would change a coordinate in which the body never moved.
    EXPECT_EQ(node->y(), 100.1);

    physics::pause();
    step(10);
    EXPECT_NEAR(node->x(), 300, 0.01);
}

TEST_F(Physics, BoxesCountFromTheAnchorAndPolygonsFromTheCentre) {
    // With its anchor at the bottom, the node reaches from y -80 to 0 and has its centre at -40. A
    // polygon whose highest point is at 30 therefore tops out at -40 + 30 = -10, and the box
    // centred on -5 with half height 5 at -5 - 5 = -10.
    const auto standing = [](double x, std::vector<BodyShape> shapes) {
        const Ref<Shape> node = newRect(nullptr, x, 0, 20, 80);
        node->anchorY = 1;
        node->body().create({.shapes = std::move(shapes)});
    };
    BodyPolygon round;
    // Steps of 126 degrees visit 20 different directions, 18 degrees apart and out of order, which
    // is more than the eight corners that a Box2D polygon takes by default. Point 5 is at 630 -
    // 360 = 270 degrees, straight up, so the top must be at -40 - 30 = -70.
    for (int i = 0; i < 20; ++i)
        round.points.push_back({30 * std::cos(radians(i * 126)), 30 * std::sin(radians(i * 126))});
    standing(0, {});
    standing(100, {BodyBox{0, -5, 10, 5}});
    standing(200, {BodyPolygon{{{-5, 30}, {5, 40}, {0, 35}, {5, 30}, {-5, 40}}}});
    // Three points on one line enclose no area, yet a ray must find something at the centre's
    // height; the tolerance for it is wider.
    standing(300, {BodyPolygon{{{-5, 0}, {0, 0}, {5, 0}}}});
    standing(400, {round});
    // No ray is sent at this one: making it and taking a step is the whole check.
    standing(500, {BodyPolygon{}, BodyBox{}});

    EXPECT_NEAR(topAt(0), -80, 0.01);
    EXPECT_NEAR(topAt(100), -10, 0.01);
    EXPECT_NEAR(topAt(200), -10, 0.01);
    EXPECT_NEAR(topAt(300), -40, 0.5);
    EXPECT_NEAR(topAt(400), -70, 0.01);
    step();
}

TEST_F(Physics, AStaticBodyThatIsMovedTurnedOrSwitchedOnWakesSleepers) {
    const Ref<Shape> sleeper = box(0, 0);
    // The beam reaches from its node's x to 100 farther right. At -50 it covers the sleeper, and
    // turned by 90 degrees it stands around x -50, clear of the sleeper's left edge at -10.
    const Ref<Shape> beam =
        box(500, 0, {.type = BodyType::staticBody, .shapes = {BodyBox{50, 0, 50, 2}}, .isSensor = true});
    listen(sleeper, "sleeper");
    const auto afterSleep = [&](const Action& change) {
        // A second of steps lets the sleeper fall asleep, and clearing afterwards leaves just what
        // the change causes. Box2D updates no contact between a sleeping body and a static one, so
        // unless the change wakes the sleeper, nothing is heard.
        step(60);
        heard.clear();
        change();
        step();
        return heard;
    };
    EXPECT_THAT(afterSleep([&] { beam->setX(-50); }), ElementsAre("sleeper began"));
    EXPECT_THAT(afterSleep([&] { beam->body().setActive(false); }), ElementsAre("sleeper ended"));
    EXPECT_THAT(afterSleep([&] { beam->body().setActive(true); }), ElementsAre("sleeper began"));
    EXPECT_THAT(afterSleep([&] { beam->rotation = 90; }), ElementsAre("sleeper ended"));
}

// The step copies moves back only from the bodies it knows it may move, and looks for turned nodes only
// among those that it knows have a body; each change below must reach those lists, or a node would lag
// behind its body or a body behind its node.
TEST_F(Physics, EveryBodyThatTheStepMovesCarriesItsNodeAndEveryTurnedNodeItsBody) {
    std::vector<Ref<Shape>> nodes{mover(0, 0), wall(0, 100), box(0, 200, {.type = BodyType::kinematic}),
                                  mover(0, 300), wall(0, 400)};
    nodes[2]->body().setLinearVelocity(0, 60);
    const auto expectCarried = [&](const char* after) {
        // Turning all nodes each round gives the step work in both directions: rotations go from
        // node to body, while positions come back from body to node.
        for (const Ref<Shape>& node : nodes) node->rotation += 7;
        step(3);
        for (const Ref<Shape>& node : nodes) {
            const BodyState* state = PhysicsWorld::bodyOf(node.get());
            // A node whose body is destroyed at this point has nothing to compare.
            if (!state || !state->body) continue;
            // The world's list of bodies to copy back must agree with the rule worked out afresh
            // from the body's state.
            EXPECT_EQ(physicsWorld().isStepped(state->slot), PhysicsWorld::canStepMove(*state)) << after;
            EXPECT_EQ(node->body().isActive(), state->isActive) << after;
            const Vec2 units = toUnits(state->body->GetPosition());
            EXPECT_NEAR(node->x(), units.x, 1e-3) << after;
            EXPECT_NEAR(node->y(), units.y, 1e-3) << after;
            EXPECT_NEAR(state->body->GetAngle(), radians(node->rotation), 1e-5) << after;
        }
    };
    // The changes build on each other and keep this order: "made anew", for one, needs the body
    // that the entry before it destroyed.
    const std::vector<std::pair<const char*, Action>> changes{
        {"made", [] {}},
        {"made static", [&] { nodes[0]->body().setType(BodyType::staticBody); }},
        {"made dynamic again",
         [&] {
             nodes[0]->body().setType(BodyType::dynamic);
             nodes[0]->body().setLinearVelocity(0, -120);
         }},
        {"a wall made dynamic",
         [&] {
             nodes[1]->body().setType(BodyType::dynamic);
             nodes[1]->body().setLinearVelocity(90, 0);
         }},
        {"disabled", [&] { nodes[3]->body().setActive(false); }},
        {"placed by hand while disabled", [&] { nodes[3]->setPosition(40, 300); }},
        {"enabled", [&] { nodes[3]->body().setActive(true); }},
        {"a wall placed by hand", [&] { nodes[4]->setPosition(70, 400); }},
        {"one destroyed and the last moved into its place", [&] { nodes[1]->body().destroy(); }},
        {"made anew",
         [&] {
             nodes[1]->body().create({});
             nodes[1]->body().setLinearVelocity(-50, 0);
         }},
        {"switched off, destroyed and made anew",
         [&] {
             // The old body goes while switched off; the node's view of the new one and the
             // world's state must still agree on whether it is active.
             nodes[3]->body().setActive(false);
             nodes[3]->body().destroy();
             nodes[3]->body().create({});
         }},
        {"the world started again",
         [&] {
             physics::start();
             for (const Ref<Shape>& node : nodes) node->body().create({});
             nodes[4]->body().setLinearVelocity(0, 30);
         }},
        {"the world stopped, with one switched off, and started again",
         [&] {
             nodes[2]->body().setActive(false);
             // Stopping takes all bodies away, so each node needs a new one in the next world, the
             // one that was switched off included.
             physics::stop();
             physics::start();
             for (const Ref<Shape>& node : nodes) node->body().create({});
         }},
    };
    for (const auto& [after, change] : changes) {
        change();
        expectCarried(after);
    }
}

// The step looks only at the bodies whose nodes said that they turned. What it finds there must be what a
// look at every body's node finds, whichever way the rotation was written and wherever the body has moved to
// in the world's list.
TEST_F(Physics, TheTurnedNodesThatTheStepHearsOfAreThoseThatALookAtEveryNodeFinds) {
    std::vector<Ref<Shape>> nodes;
    for (int i = 0; i < 6; ++i)
        nodes.push_back(box(60.0 * i, 0, {.type = i % 3 ? BodyType::dynamic : BodyType::staticBody}));
    const Ref<Shape> bare = newRect(nullptr, 0, 300, 10, 10);
    const auto lookAtEveryNode = [&] {
        std::vector<std::size_t> slots;
        for (const Ref<Shape>& node : nodes) {
            const BodyState* state = PhysicsWorld::bodyOf(node.get());
            // A rotation that is not a number differs even from itself, so such a node counts as
            // turned at every look until it gets a number again.
            if (state && state->body && node->rotation != physicsWorld().lastRotation(*state))
                slots.push_back(state->slot);
        }
        // The lists are compared element by element, so turnedSlots() has to give each slot once
        // and in ascending order.
        std::ranges::sort(slots);
        return slots;
    };
    const char* after = "";
    int looks = 0;
    // After transitions, before the step: what the step is about to hear of.
    frameEvents().enterFrame.add([&] {
        EXPECT_EQ(physicsWorld().turnedSlots(), lookAtEveryNode()) << after;
        ++looks;
    });
    const std::vector<std::pair<const char*, Action>> changes{
        {"nothing written", [] {}},
        {"assigned", [&] { nodes[1]->rotation = 30; }},
        {"added to, on a static body", [&] { nodes[0]->rotation += 10; }},
        {"written back to what it was",
         [&] {
             // The node is written twice but ends at the 0 that the world last saw, so its slot
             // must not be among the turned ones.
             nodes[2]->rotation = 45;
             nodes[2]->rotation = nodes[2]->rotation - 45;
         }},
        {"copied from another node", [&] { nodes[2]->rotation = nodes[1]->rotation; }},
        {"by a transition", [&] { transition(nodes[3], {.rotation = 90, .time = 50ms}); }},
        {"by the step itself", [&] { nodes[4]->body().setAngularVelocity(180); }},
        {"not a number", [&] { nodes[5]->rotation = std::nan(""); }},
        {"a number again", [&] { nodes[5]->rotation = 5; }},
        {"on a node without a body", [&] { bare->rotation = 20; }},
        {"turned and then moved into a destroyed body's slot",
         [&] {
             // The turn is told while the body still has its old slot, the last one. Destroying
             // the other body then moves this one, and the telling has to move with it; the next
             // entry tries the opposite order.
             nodes[5]->rotation = 8;
             nodes[1]->body().destroy();
         }},
        {"turned after moving into it", [&] { nodes[5]->rotation = 9; }},
        {"turned with its body destroyed", [&] { nodes[1]->rotation = 50; }},
        {"made anew and turned",
         [&] {
             nodes[1]->body().create({});
             nodes[1]->rotation = 60;
         }},
        {"the world started again",
         [&] {
             physics::start();
             for (const Ref<Shape>& node : nodes) node->body().create({});
             // This step lets the new bodies settle first, so that the turns after it are the ones
             // to be heard.
             step();
             for (const Ref<Shape>& node : nodes) node->rotation += 1;
         }},
        {"the world stopped and started again",
         [&] {
             // A turn that is pending when the world stops must not turn up as a slot of the next
             // world.
             nodes[3]->rotation = 70;
             physics::stop();
             physics::start();
             bare->rotation = 25;
             for (const Ref<Shape>& node : nodes) node->body().create({});
             step();
             for (const Ref<Shape>& node : nodes) node->rotation -= 3;
         }},
    };
    for (const auto& [name, change] : changes) {
        after = name;
        change();
        // The first step takes the change in; the others show that a turn already dealt with is
        // not told again.
        step(4);
        for (const Ref<Shape>& node : nodes) {
            const BodyState* state = PhysicsWorld::bodyOf(node.get());
            // A rotation that is not a number gives no angle to compare.
            if (state && state->body && std::isfinite(node->rotation))
                EXPECT_NEAR(state->body->GetAngle(), radians(node->rotation), 1e-5) << after;
        }
    }
    // Without this the test would pass even if the frame listener never ran.
    EXPECT_GT(looks, 0);
}

TEST_F(Physics, ADisabledContactBeginsAndLetsThroughWhileFiltersHearNothing) {
    const Ref<Shape> ghost = mover(0, 0), curtain = wall(50, 0);
    // The filter keeps this box and the ghost from meeting at all. Were there a contact, the ghost
    // would hear a second beginning and end.
    const Ref<Shape> other = box(100, 0, {.type = BodyType::staticBody, .filter = {4, 2}});
    listen(ghost, "ghost");
    listen(curtain, "curtain");
    curtain->onPreCollision.add([](const PreCollisionEvent& event) { event.disable(); });
    step(30);
    // Half a second at 300 units a second: neither box on the way slowed the ghost down.
    EXPECT_NEAR(ghost->x(), 150, 0.1);
    // Which of the two nodes hears of a contact first is left open.
    EXPECT_THAT(
        heard, testing::UnorderedElementsAre("ghost began", "curtain began", "ghost ended", "curtain ended"));
}

TEST_F(Physics, AListenerMayRemoveItsOwnNodeAndTheOtherHearsTheEnd) {
    const Ref<Shape> second = box(0, 0, {.isSensor = true});
    listen(second, "second");
    int hits = 0;
    {
        // After this block the test holds no reference to the bullet, so the listener takes its
        // node off the stage in the middle of the bullet's own event.
        const Ref<Shape> bullet = box(0, 0);
        bullet->onCollision.add([&](const CollisionEvent& event) {
            ++hits;
            event.target->remove();
        });
    }
    step(3);
    // The bullet hears the beginning only. Its removal ends the contact, and that end reaches the
    // other node alone.
    EXPECT_EQ(hits, 1);
    EXPECT_THAT(heard, ElementsAre("second began", "second ended"));
}

TEST_F(Physics, ABodySwitchedOffByOneContactBeginsNoOtherInThatStep) {
    // Each wall overlaps the thrown box by 5 units, so both contacts are due in the same step. The
    // walls share a name because either may come first.
    const Ref<Shape> left = wall(-15, 0), right = wall(15, 0), thrown = box(0, 0);
    listen(left, "wall");
    listen(right, "wall");
    thrown->onCollision.add([&](const CollisionEvent&) { thrown->body().setActive(false); });
    step(3);
    EXPECT_THAT(heard, ElementsAre("wall began", "wall ended"));
    // Switched off at the first contact, the box must not be pushed out of the overlap either,
    // hence the exact zero.
    EXPECT_EQ(thrown->position(), Vec2());
}

TEST_F(Physics, AListenerMayTeleportRetypeAndCreate) {
    const Ref<Shape> hero = mover(0, 0), pad = wall(50, 0);
    Ref<Shape> spawned;
    hero->onCollision.add([&](const CollisionEvent& event) {
        // Teleporting ends the contact, and the listener would otherwise do everything again on
        // hearing of that end.
        if (event.phase != ContactPhase::began) return;
        hero->setPosition(0, 200);
        pad->body().setType(BodyType::kinematic);
        pad->body().setLinearVelocity(0, -60);
        spawned = mover(0, 400);
        // Box2D's world is locked during its step, yet a body made here must already answer with
        // the velocity it was given.
        EXPECT_EQ(spawned->body().linearVelocity(), (Vec2{300, 0}));
    });
    ASSERT_TRUE(stepUntil([&] { return spawned != nullptr; }, 30));
    // The position set by the listener has to win over the one that the running step worked out
    // for the hero.
    EXPECT_EQ(hero->position(), (Vec2{0, 200}));
    step(60);
    EXPECT_NEAR(hero->y(), 200, 0.01);
    // One second at -60 units a second: the new type and velocity hold from the contact on.
    EXPECT_NEAR(pad->y(), -60, 0.01);
    EXPECT_NEAR(spawned->x(), 300, 0.01);
}

TEST_F(Physics, SurvivesAListenerThatThrowsOrRestartsTheWorld) {
    const Ref<Shape> first = mover(0, 0), obstacle = wall(50, 0);
    Ref<Shape> fresh;
    first->onCollision.add([&](const CollisionEvent&) {
        // The world is replaced while its own step is still calling this listener, and the
        // exception then leaves through that same step.
        physics::stop();
        physics::start();
        fresh = mover(0, 0);
        throw std::runtime_error("oops");
    });
    ASSERT_TRUE(stepUntil([&] { return fresh != nullptr; }, 30));
    // The exception arrives as one recorded error, which is taken out of the list here.
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
    step(60);
    // The restart left the first node without a body, while the one made in the new world moves at
    // full speed.
    EXPECT_FALSE(first->body().exists());
    EXPECT_NEAR(fresh->x(), 300, 0.01);
}

TEST_F(Physics, ANodeTurnedByAContactListenerTurnsItsBodyAtTheNextStep) {
    const Ref<Shape> hero = mover(0, 0), pad = wall(50, 0);
    hero->onCollision.add([&](const CollisionEvent& event) {
        if (event.phase == ContactPhase::began) pad->rotation = 45;
    });
    ASSERT_TRUE(stepUntil([&] { return pad->rotation == 45; }, 30));
    // The pad was turned during the step, after turns had been taken in, so its body follows one
    // step later. It is static, so nothing but the node's rotation can turn it.
    step();
    EXPECT_NEAR(PhysicsWorld::bodyOf(pad.get())->body->GetAngle(), radians(45), 1e-6);
}

// Until the world has caught up with a stop made inside the step, a body destroyed since waits in its list
// with a node that may have no body any more: that node's turns must tell no slot.
TEST_F(Physics, ABodyMadeAndDestroyedByAListenerAfterAStopLeavesItsNodeTellingNoSlot) {
    const Ref<Shape> first = mover(0, 0), obstacle = wall(50, 0);
    const Ref<Shape> passing = newRect(nullptr, 0, 300, 10, 10);
    bool isStopped = false;
    first->onCollision.add([&](const CollisionEvent&) {
        // Only the first contact event restarts the world; a later one must not do it again.
        if (std::exchange(isStopped, true)) return;
        physics::stop();
        physics::start();
        passing->body().create({});
        passing->body().destroy();
    });
    ASSERT_TRUE(stepUntil([&] { return isStopped; }, 30));
    // The node turns after losing its body, so no slot may be told for it, neither its old one nor
    // one that has since gone to another.
    passing->rotation = 30;
    EXPECT_THAT(physicsWorld().turnedSlots(), IsEmpty());
}

TEST_F(Physics, RaysAndRegionsSeeSensorsButNotInactiveBodies) {
    const Ref<Shape> far = wall(300, 0), start = wall(0, 0), off = wall(200, 0);
    // A filter that lets it touch nothing does not hide it from rays and regions.
    const Ref<Shape> sensor = box(900, 0, {.filter = {8, 0}, .isSensor = true});
    off->body().setActive(false);
    // No step follows, so the queries have to see the new place at once.
    sensor->setX(100);

    // The ray begins inside the box at 0, which therefore is no hit, and passes the switched-off
    // one at 200. The sensor's near side is at 100 - 10 = 90.
    const std::vector<RayHit> hits = physics::rayCast({0, 0}, {400, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, sensor);
    EXPECT_NEAR(hits[0].position.x, 90, 0.01);
    EXPECT_EQ(hits[1].object, far);
    EXPECT_EQ(physics::firstHit({0, 0}, {400, 0}, [](Node& node) { return !node.body().isSensor(); }).object,
              far);
    // A ray without length finds nothing, even on a shape's edge.
    EXPECT_THAT(physics::rayCast({90, 0}, {90, 0}), IsEmpty());
    // The region starts at 11, just past the box that ends at 10, and reaches 5 units into the far
    // one, whose left side is at 290. The far box comes first although it is farther along, so the
    // order is not that of x.
    EXPECT_THAT(physics::queryRegion({11, -1, 295, 1}), ElementsAre(far.get(), sensor.get()));
}

TEST_F(Physics, ShapesGatheredOnceReachTheRegionsInWhichAQueryFindsThem) {
    std::vector<Ref<Shape>> things = scatterBoxes(60, true);
    things.push_back(box(-30, 170, {.shapes = {BodyCircle{12}}}));
    things.push_back(box(60, 170, {.shapes = {BodyPolygon{{{-15, 0}, {0, -12}, {15, 9}}}}}));
    things[3]->body().setActive(false);
    const auto solid = [](Node& node) { return !node.body().isSensor(); };
    const Hook<bool(Node&)> isSolid = solid;
    // The shapes are gathered once, with an area that covers all probes below; each probe is then
    // asked of this copy and of the world itself.
    const physics::ShapesInArea shapes({-260, -200, 260, 200}, solid);
    int reached = 0, missed = 0;
    for (double x = -250; x <= 250; x += 7.5) {
        for (double y = -190; y <= 190; y += 6.5) {
            // The probe's width varies with its place. The 500 keeps the sum positive, at least
            // -250 - 190 + 500 = 60, as fmod would otherwise return negative remainders.
            const Bounds probe = Bounds::around({x, y}, 1 + std::fmod(x + y + 500, 9), 2.5);
            bool isReached = false;
            for (std::size_t i = 0; i < shapes.boxes().size(); ++i) isReached |= shapes.reaches(i, probe);
            EXPECT_EQ(isReached, physics::isAnyInRegion(probe, isSolid)) << x << ' ' << y;
            ++(isReached ? reached : missed);
        }
    }
    // Both answers must occur often, or the comparison would say little.
    EXPECT_GT(reached, 200);
    EXPECT_GT(missed, 200);
}

TEST_F(Physics, TheBoxesOfShapesInARegionAreThoseThatBox2DsTreeFindsAsShapesComeAndGo) {
    std::vector<Ref<Shape>> things = scatterBoxes(50, true);
    const auto solid = [](Node& node) { return !node.body().isSensor(); };
    const auto compare = [&](const char* when) {
        // The last region gives its larger corner first. It has to find boxes as well, which it
        // could not if taken literally, since no box is 110 wide.
        for (const Bounds region :
             {Bounds{-260, -200, 260, 200}, Bounds{-40, -30, 70, 45}, Bounds{150, 90, 40, 10}}) {
            // The shapes gathered once for the path finder still come from a query of Box2D's tree.
            const auto sorted = [](std::vector<Bounds> boxes) {
                std::ranges::sort(boxes, {}, [](const Bounds& box) {
                    return std::tuple(box.xMin, box.yMin, box.xMax, box.yMax);
                });
                return boxes;
            };
            std::vector<Bounds> boxes;
            physics::shapeBoxes(region, solid, boxes);
            const physics::ShapesInArea fromTree(region, solid);
            // The two ways may list the boxes in different orders, so both lists are sorted before
            // they are compared.
            const std::vector<Bounds> got = sorted(boxes), wanted = sorted(fromTree.boxes());
            // This has to stop the comparison, as the loop below reads both lists by the same
            // index.
            ASSERT_EQ(got.size(), wanted.size()) << when;
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_TRUE(got[i].xMin == wanted[i].xMin && got[i].yMin == wanted[i].yMin &&
                            got[i].xMax == wanted[i].xMax && got[i].yMax == wanted[i].yMax)
                    << when << ' ' << i;
            EXPECT_FALSE(got.empty()) << when;
        }
    };
    step();
    compare("at first");
    // The two changes are made without a step between them and the queries, so both ways must
    // agree on how much of them is already visible.
    things[2]->setPosition(0, 10);
    things[9]->rotation += 40;
    compare("with one moved and, before the step, another turned");
    for (int i = 0; i < 50; i += 6) things[i]->body().setActive(false);
    things[7]->remove();
    things.push_back(wall(-10, 20));
    compare("with some switched off, one gone and one more");
    step();
    compare("after the step");
}

TEST_F(Physics, AFanOfRaysFindsExactlyWhatEachRayFindsAlone) {
    // Boxes all around, turned and overlapping, one over the fan's point, one too far, one that the filter
    // passes over and one that is switched off.
    std::vector<Ref<Shape>> boxes;
    for (int i = 0; i < 40; ++i) {
        const double angle = radians(i * 37), distance = 15 + (i * 53) % 190;
        const Ref<Shape> thing = newRect(nullptr, distance * std::cos(angle), distance * std::sin(angle),
                                         4 + (i * 7) % 30, 4 + (i * 11) % 25);
        thing->rotation = i * 13;
        thing->body().create({.type = i % 3 ? BodyType::staticBody : BodyType::dynamic});
        boxes.push_back(thing);
    }
    // From the first point all rays begin inside this wall and must leave it without a hit.
    boxes.push_back(wall(0, 0));
    // Its near side is at 220, out of reach for rays of 200 from the first two points; from (120,
    // 40) it is within reach.
    boxes.push_back(wall(230, 10));
    boxes.push_back(box(-60, 0, {.isSensor = true}));
    boxes.push_back(wall(0, 80));
    boxes.back()->body().setActive(false);
    step();

    std::vector<Vec2> rays;
    for (int i = 0; i < 360; ++i)
        rays.push_back(Vec2{std::cos(radians(i + 1)), std::sin(radians(i + 1))} * 200);
    // One fan serves all points and all states of the world below, so nothing from an earlier cast
    // may carry over into a later one.
    RayFan fan(rays);
    std::vector<Vec2> ends;
    const auto solid = [](Node& node) { return !node.body().isSensor(); };
    const auto compare = [&](const char* when) {
        for (const Vec2 from : {Vec2{0, 0}, Vec2{3.5, -7.25}, Vec2{120, 40}}) {
            fan.cast(from, solid, ends);
            ASSERT_EQ(ends.size(), rays.size());
            int stopped = 0;
            for (std::size_t i = 0; i < rays.size(); ++i) {
                // The ends must match to the last bit. A ray that hits nothing is compared too,
                // and then `object` is null.
                const RayHit alone = physics::firstHit(from, from + rays[i], solid);
                EXPECT_EQ(ends[i].x, alone.position.x) << when << ' ' << i;
                EXPECT_EQ(ends[i].y, alone.position.y) << when << ' ' << i;
                stopped += alone.object != nullptr;
            }
            // Some rays have to stop and some run free, so that both outcomes are compared.
            EXPECT_GT(stopped, 100) << when;
            EXPECT_LT(stopped, 360) << when;
        }
    };
    compare("at first");
    // The fan reads the world's copies of its shapes, which every change must reach.
    boxes[3]->setPosition(40, -30);
    boxes[8]->rotation += 30;
    compare("with one moved, before the step turns another");
    step();
    compare("after the step");
    for (int i = 0; i < 40; i += 5) boxes[i]->body().setActive(false);
    // This is the wall at (0, 80), which has been off since before the first comparison.
    boxes[43]->body().setActive(true);
    boxes[6]->remove();
    boxes.push_back(wall(-20, 30));
    compare("with some switched off or on, one gone and one more");
}

TEST_F(Physics, AWalkHearsTheHitsOfTheSortedListAsShapesComeAndGo) {
    std::vector<Ref<Shape>> boxes = scatterBoxes(30, true);
    const auto compare = [&](const char* when) {
        for (int i = 0; i < 24; ++i) {
            // The first passes through where one box is moved to.
            const Vec2 from = i ? Vec2{-250.0 + i * 3, -180.0 + (i * 29) % 360} : Vec2{-250, 12},
                       to = i ? Vec2{250.0 - (i * 13) % 90, 170.0 - i * 14} : Vec2{250, 8};
            const std::vector<RayHit> sorted = physics::rayCast(from, to);
            // The first walk collects all hits, the second is cut shorter at each hit and need
            // only be right about the nearest.
            Hits all(false), nearest(true);
            physics::walkRay(from, to, all);
            physics::walkRay(from, to, nearest);
            // A walk reports hits as it meets them. Sorting by fraction, then by `order`, must
            // give the very list that rayCast returns, equal fractions included.
            std::ranges::sort(all.heard, {},
                              [](const auto& hit) { return std::pair(std::get<1>(hit), std::get<2>(hit)); });
            ASSERT_EQ(all.heard.size(), sorted.size()) << when << ' ' << i;
            for (std::size_t k = 0; k < sorted.size(); ++k) {
                EXPECT_EQ(std::get<0>(all.heard[k]), sorted[k].object) << when << ' ' << i;
                EXPECT_EQ(std::get<1>(all.heard[k]), static_cast<float>(sorted[k].fraction))
                    << when << ' ' << i;
            }
            // With no hits there is no minimum to take.
            if (sorted.empty()) continue;
            const auto first =
                std::ranges::min(nearest.heard, {}, [](const auto& hit) { return std::get<1>(hit); });
            EXPECT_EQ(std::get<1>(first), static_cast<float>(sorted[0].fraction)) << when << ' ' << i;
        }
    };
    step();
    compare("at first");
    // At x -20 the first ray is at 12 - 4 * 230 / 500 = 10.16, so it now goes through this box.
    boxes[5]->setPosition(-20, 10);
    compare("with one moved");
    for (int i = 0; i < 30; i += 3) boxes[i]->body().setActive(false);
    boxes[4]->remove();
    compare("with some switched off and one gone");
    // Of those switched off above, every second one comes back; 3, 9, 15, 21 and 27 stay off.
    for (int i = 0; i < 30; i += 6) boxes[i]->body().setActive(true);
    boxes.push_back(wall(0, 0));
    step();
    compare("with some back and one more");
    boxes[8]->body().setLinearVelocity(0, 240);
    // The box starts at (110, -20). Five steps at 360 units a second carry it 30 down to y 10, and
    // the first ray is at about 9.1 there.
    boxes[10]->body().setType(BodyType::dynamic);
    // Onto the first ray.
    boxes[10]->body().setLinearVelocity(0, 360);
    step(5);
    compare("with two moving, one of them made dynamic");
    // A body that has just been moving becomes static and is then placed by hand, so what the walk
    // reads has to follow both changes.
    boxes[8]->body().setType(BodyType::staticBody);
    boxes[8]->setPosition(-20, 10);
    boxes[10]->body().setType(BodyType::kinematic);
    step(5);
    compare("with the first made static and moved, the second kinematic");
}

TEST_F(Physics, ABundleOfRaysHearsHitForHitWhatEachRayHearsAlone) {
    std::vector<Ref<Shape>> boxes = scatterBoxes(40, false);
    // More than a bundle keeps track of, all along one line.
    for (int i = 0; i < 70; ++i) boxes.push_back(wall(-350 + i * 10, 200));
    step();
    // The ray's centre, the four corners of the square of 10 around it, and a point inside that is
    // on no axis of symmetry.
    constexpr Vec2 kOffsets[] = {{0, 0}, {-10, -10}, {-10, 10}, {10, -10}, {10, 10}, {6, -9.5}};
    const auto compare = [&](Vec2 centre, Vec2 to, Vec2 from, RayBundle& bundle) {
        // The same bundle walks twice, in full and clipped. A clipped walk must leave nothing
        // behind that shortens the next one.
        for (const bool isClipping : {false, true}) {
            Hits alone(isClipping), together(isClipping);
            physics::walkRay(from, to, alone);
            bundle.walk(from, together);
            // The lists are compared unsorted: node, fraction, order number and even the sequence
            // of the hits have to be the same.
            EXPECT_EQ(together.heard, alone.heard) << centre.x << ' ' << centre.y << " from " << from.x << ' '
                                                   << from.y << " clipping " << isClipping;
        }
    };
    for (int i = 0; i < 24; ++i) {
        const Vec2 centre{-260.0 + i * 21, -190.0 + (i * 37) % 380},
            to{240.0 - (i * 13) % 90, 160.0 - i * 15};
        // One bundle serves all starts around this centre, and also one 30 units off, where the
        // result must still be right.
        RayBundle bundle(centre, 10, to);
        for (const Vec2 offset : kOffsets) compare(centre, to, centre + offset, bundle);
        // Farther out than it was made for.
        compare(centre, to, centre + Vec2{30, -25}, bundle);
    }
    // This runs lengthwise through the row of 70 walls, which fills y 190 to 210.
    RayBundle along({-380, 195}, 10, {380, 205});
    for (const Vec2 offset : kOffsets) compare({-380, 195}, {380, 205}, Vec2{-380, 195} + offset, along);

    // A box moved between two rays of one bundle is where the second ray meets it.
    RayBundle crossing({-250, 12}, 10, {250, 8});
    compare({-250, 12}, {250, 8}, {-250, 12}, crossing);
    boxes[5]->setPosition(-20, 10);
    // One box comes onto the line and another is switched off after the bundle's first walk, so
    // hits that it remembered from then would be wrong now.
    boxes[6]->body().setActive(false);
    compare({-250, 12}, {250, 8}, {-240, 2}, crossing);
    Hits moved(false);
    // The comparison alone would hold if both ways missed the moved box, so its presence is
    // checked by itself.
    crossing.walk({-250, 12}, moved);
    EXPECT_TRUE(
        std::ranges::any_of(moved.heard, [&](const auto& hit) { return std::get<0>(hit) == boxes[5]; }));
}

TEST_F(Physics, BundlesThatEndAtOnePointHearWhatEachRayHearsAloneAsTheWorldChanges) {
    // Boxes all around the end and one over it, as lines of sight from all sides end at the hero.
    std::vector<Ref<Shape>> boxes = scatterBoxes(60, true);
    // It spans y -25 to -5, so the common end of the rays at (20, -10) lies within it.
    boxes.push_back(wall(20, -15));
    constexpr Vec2 kOffsets[] = {{0, 0}, {-10, -10}, {-10, 10}, {10, -10}, {10, 10}};
    const auto compare = [&](Vec2 to, Vec2 centre, const char* when) {
        // Each centre gets a bundle of its own, while the end stays the same from call to call;
        // what one bundle learnt near the end must not mislead the next after a change.
        RayBundle bundle(centre, 10, to);
        for (const Vec2 offset : kOffsets)
            for (const bool isClipping : {false, true}) {
                Hits alone(isClipping), together(isClipping);
                physics::walkRay(centre + offset, to, alone);
                bundle.walk(centre + offset, together);
                EXPECT_EQ(together.heard, alone.heard)
                    << when << " from " << centre.x << ' ' << centre.y << " to " << to.x << ' ' << to.y;
            }
    };
    constexpr Vec2 kEnd{20, -10};
    const auto compareAll = [&](const char* when) {
        for (int i = 0; i < 40; ++i) {
            // Forty directions, 9 degrees apart, cover the whole circle; the half degree keeps
            // them off the axes. Distances run from 20 to below 320.
            const double angle = radians(i * 9 + 0.5), distance = 20 + (i * 37) % 300;
            compare(kEnd, kEnd + Vec2{std::cos(angle), std::sin(angle)} * distance, when);
        }
    };
    step();
    compareAll("at first");
    boxes[5]->setPosition(20, 60);
    compareAll("with one moved onto a line");
    for (int i = 0; i < 60; i += 4) boxes[i]->body().setActive(false);
    boxes[7]->remove();
    compareAll("with some switched off and one gone");
    // Half of those switched off return; 4, 12, 20 and so on stay off.
    for (int i = 0; i < 60; i += 8) boxes[i]->body().setActive(true);
    boxes.push_back(wall(-40, -10));
    step();
    compareAll("with some back and one more");

    // More boxes along one line than a bundle keeps track of.
    for (int i = 0; i < 70; ++i) boxes.push_back(wall(-350 + i * 10, 200));
    // Three centres look along the row of walls, the last comes down to it at a slant.
    for (const Vec2 centre : {Vec2{-380, 195}, Vec2{-300, 208}, Vec2{-100, 190}, Vec2{0, 150}})
        compare({380, 205}, centre, "along a row");
}

TEST_F(Physics, AJointTowsUntilItIsRemovedAndEndsWithEitherBody) {
    // The rope is as long as the bodies are apart when it is made, 50. After a second the tug is
    // at 150, so the load must be near 100.
    const Ref<Shape> tug = box(50, 0, {.type = BodyType::kinematic}), load = box(0, 0);
    Joint rope = physics::newDistanceJoint(tug, load, tug->position(), load->position());
    Joint copy = rope;
    tug->body().setLinearVelocity(100, 0);
    step(60);
    EXPECT_NEAR(load->x(), 100, 1);
    rope.remove();
    // Both handles stand for one joint, so the second removal finds it already gone and must do
    // nothing.
    copy.remove();
    // The load keeps its speed when the rope goes, so it is stopped by hand; the tug moves on
    // without it.
    load->body().setLinearVelocity(0, 0);
    step(60);
    EXPECT_NEAR(load->x(), 100, 1);

    rope = physics::newDistanceJoint(tug, load, tug->position(), load->position());
    // The joint ends with the tug's body, and the handle that is left must cope with being removed
    // afterwards.
    tug->remove();
    rope.remove();
    step();
}

TEST_F(Physics, ASpringJointPullsTowardsItsLengthAndSettlesThere) {
    const Ref<Shape> post = box(0, 0, {.type = BodyType::staticBody}), pet = box(200, 0);
    // The returned handle is dropped, yet the joint stays: the world keeps it, not the handle.
    physics::newDistanceJoint(post, pet, post->position(), pet->position(),
                              physics::Spring{.length = 50, .frequency = 2, .dampingRatio = 1});
    // After a sixth of a second the pet must be on its way; with a damping ratio of 1 it then
    // settles near 50 instead of swinging on.
    step(10);
    EXPECT_LT(pet->x(), 190);
    step(300);
    EXPECT_NEAR(pet->x(), 50, 3);
}

TEST_F(Physics, NonsenseAndLateCallsAreHarmless) {
    const Ref<Shape> node = box(5, 5);
    // Zero divided by zero is not a number, and such a velocity must leave the position untouched.
    node->body().setLinearVelocity(Vec2{} / 0.0);
    step();
    EXPECT_EQ(node->position(), (Vec2{5, 5}));
    // This node is on no stage and goes away at the end of the statement, its body with it, before
    // the next step.
    makeRef<Shape>(20, 20)->body().create({});
    step();

    endRun();
    node->body().setActive(true);
    // With the run ended there is no world to make a body in, so the call must leave the node
    // without one.
    node->body().create({});
    EXPECT_FALSE(node->body().exists());
}

}  // namespace
}  // namespace mirefall
