// Lawns, painted words, cobwebs, cables and the pigeons that hang over the streets.
#include "objectFixture.h"
#include "objects/kinds.h"
#include "objects/pigeons.h"
#include "platform/display/shapes.h"

namespace mirefall {
namespace {

class TownDetailsTest : public ObjectFixture {
public:
    TownDetailsTest() { creaBodyCh(hero()); }

    // Returns pointers to the strips themselves, so `heights` can be asked again after an update
    // and compared index by index.
    static std::vector<Entity*> lawn() {
        std::vector<Entity*> strips;
        for (Entity* entity : level().oggetti)
            if (entity->isPrato) strips.push_back(entity);
        return strips;
    }
    static std::vector<double> heights(const std::vector<Entity*>& strips) {
        std::vector<double> ys;
        for (const Entity* strip : strips) ys.push_back(strip->y());
        return ys;
    }
};

TEST_F(TownDetailsTest, ATallLawnKeepsEightyOneStripsAroundTheHero) {
    Ostacolo& field = build(R"("tipo": "prato", "w": 300, "h": 1000, "y": 500)");
    const std::vector<Entity*> strips = lawn();
    // At 8 units a strip, a field 1000 high would take about 125 strips; it gets by with 81, which
    // cover 81 * 8 = 648 units and are moved along with the hero.
    ASSERT_EQ(strips.size(), 81u);
    EXPECT_DOUBLE_EQ(strips.front()->y(), screen::centerY + 8);  // the field's top edge + one strip

    const std::vector<double> before = heights(strips);
    standAt({0, 900});
    field.aggiornamento();
    const std::vector<double> after = heights(strips);
    int moved = 0;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        // Strips that already lie within reach of the hero keep their place.
        if (after[i] == before[i]) continue;
        ++moved;
        // A strip jumps by the height of the whole set, which keeps the spacing even: one at 8
        // below the field's top edge goes to 8 + 648 = 656.
        EXPECT_DOUBLE_EQ(after[i] - before[i], 81 * 8.0);
        // The field ends 1000 below the centre (y 500 plus half of 1000), and no moved strip may
        // lie past that edge.
        EXPECT_LE(after[i], screen::centerY + 1000);
    }
    EXPECT_GT(moved, 0);
}

TEST_F(TownDetailsTest, AShortLawnNeverMovesItsStrips) {
    Ostacolo& field = build(R"("tipo": "prato", "w": 300, "h": 400, "y": 200, "pannocchie": true)");
    const std::vector<Entity*> strips = lawn();
    // 400 / 8 = 50, far below the 81 of a tall lawn, so there is nothing to move.
    ASSERT_EQ(strips.size(), 51u);
    const std::vector<double> before = heights(strips);
    // From above the field to below it, with two places on its edges.
    for (const double y : {-600.0, 0.0, 400.0, 1000.0}) {
        standAt({0, y});
        field.aggiornamento();
    }
    EXPECT_EQ(heights(strips), before);
}

TEST_F(TownDetailsTest, OnlyAWalkerOnTheLawnKicksUpBlades) {
    Ostacolo& field = build(R"("tipo": "prato", "w": 300, "h": 80, "y": 0, "regolare": true)");
    // Blades that are kicked up show as new children of the main frame.
    const auto children = [] { return level().mainFrame->numChildren(); };
    // The field's top edge is at 0 - 80 / 2 = -40, and one strip of 8 further down gives -32.
    standAt({0, -32});  // on the base of the first strip
    field.aggiornamento();
    const int standing = children();
    hero().play("walk");
    field.aggiornamento();
    EXPECT_GT(children(), standing);

    const int walked = children();
    // He is still walking here, so only the hiding place can stop the blades. Any entity serves as
    // one, even himself.
    hero().hidingPlace = &hero();
    field.aggiornamento();
    hero().hidingPlace = nullptr;
    EXPECT_EQ(children(), walked);
}

TEST_F(TownDetailsTest, AZombieWalksThroughACobwebThatAnyoneElseTears) {
    Ostacolo& web = build(R"("tipo": "ragnatela", "w": 80, "x": 300, "y": 300)");
    // Waits 200 below the web, out of contact with it, until somebody tears it.
    TestZombie& spider = addZombie({300, 500});
    spider.isRagno = true;
    addZombie({300, 302});
    step(5);
    wait(300ms);
    EXPECT_FALSE(web.isRotto);

    // The same test body with its flags turned, so that the web sees a character who is no zombie.
    TestZombie& friendly = addZombie({310, 302});
    friendly.isZombie = false;
    friendly.isPersonaggio = true;
    step(5);
    wait(600ms);
    EXPECT_TRUE(web.isRotto);
    EXPECT_FALSE(web.colpibile);
    EXPECT_NEAR(spider.x(), friendly.x(), 10);
    // The spider began at y 500 and the intruder at 302, a gap of 198; less than 20 means that it
    // has come up to him.
    EXPECT_LT(spider.y() - friendly.y(), 20);
    EXPECT_TRUE(spider.isAttivo);
}

TEST_F(TownDetailsTest, ACobwebCocoonsTheHeroAndIgnoresEverythingAfter) {
    Ostacolo& web = build(R"("tipo": "ragnatela", "w": 80, "y": 0)");
    step(5);
    ASSERT_TRUE(hero().immobilizzato);
    ASSERT_TRUE(hero().bozzo);
    // The cocoon exists from the moment he is caught but is shown only later, once the web has
    // torn.
    EXPECT_FALSE(hero().bozzo->isVisible);
    wait(300ms);
    EXPECT_TRUE(web.isRotto);
    EXPECT_TRUE(hero().bozzo->isVisible);

    // A blow to a web that is already torn must not make it visible again.
    web.colpisci(Hit{.forza = 1});
    EXPECT_FALSE(web.node()->isVisible);
    // Freeing the hero also drops his cocoon.
    hero().onRimobilizzato();
    EXPECT_FALSE(hero().bozzo);
}

TEST_F(TownDetailsTest, AHitTearsACobwebOnce) {
    Ostacolo& web = build(R"("tipo": "ragnatela", "w": 80, "x": 300, "y": 300)");
    web.colpisci(Hit{.forza = 1});
    wait(300ms);
    EXPECT_TRUE(web.isRotto);
    EXPECT_FALSE(web.colpibile);
    // As a sensor, the torn web no longer stands in anyone's way.
    EXPECT_TRUE(web.body().isSensor());
}

TEST_F(TownDetailsTest, ACableOfTwoPointsIsOneStraightRun) {
    const std::vector<Vec2> samples = kinds::curvaCavo({{0, 0}, {120, 60}}, 12);
    // Twelve stretches have thirteen ends, the first and last being the given points.
    ASSERT_EQ(samples.size(), 13u);
    EXPECT_EQ(samples.front(), (Vec2{0, 0}));
    EXPECT_EQ(samples.back(), (Vec2{120, 60}));
    for (const Vec2 sample : samples) EXPECT_NEAR(sample.y, sample.x / 2, 1e-9);

    Ostacolo& cable = build(R"("tipo": "cavi", "img": "scenes/pavimenti/cavo", "path": [{"x": 0, "y": 0},
                               {"x": 120, "y": 60}], "smoothness": 4, "x": 100, "y": 50)");
    const Group& pieces = *cable.node()->asGroup();
    ASSERT_EQ(pieces.numChildren(), 4);
    double length = 0;
    for (const Ref<Node>& child : pieces.children()) {
        const Shape& piece = *child->asShape();
        // The slope of the run in degrees: atan(60 / 120) = 26.565.
        EXPECT_NEAR(piece.rotation, 26.565, 1e-3);
        length += piece.width();
    }
    // The widths add up to the straight distance, about 134.16, so the four pieces of about 33.54
    // neither overlap nor leave gaps.
    EXPECT_NEAR(length, std::hypot(120, 60), 1e-9);
    // The path is 120 wide, so the node itself sits 60 to the left of the entry's x of 100.
    EXPECT_NEAR(cable.x() + 60, screen::centerX + 100, 1e-9);  // its middle stands at the entry's place
}

TEST_F(TownDetailsTest, APigeonDropsOnTheHeroStandingOnItsMarkAndMissesOneBeside) {
    int bites = 0;
    hero().colpito = [&bites](Entity* attacker) {
        // A pigeon's hit names no attacker, so whatever handles `colpito` has to cope with null.
        EXPECT_EQ(attacker, nullptr);
        ++bites;
    };
    const Vec2 wire = screen::center + Vec2{65, -200};
    piccioniAppesi::crea(level(), wire.x, wire.y, 100);
    step(1000 + 299 + 40);  // the longest start delay and a full cycle
    EXPECT_GE(bites, 1);

    const int before = bites;
    standAt({25, 0});
    step(600);
    EXPECT_EQ(bites, before);
}

}  // namespace
}  // namespace mirefall
