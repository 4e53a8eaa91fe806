// What happens round the hero while a level runs.
#include "media/decor/door.h"
#include "media/images/smartSprite.h"
#include "platform/physics/physics.h"
#include "play/actionButton.h"
#include "play/playFixture.h"
#include "play/update/hunters.h"
#include "ui/buttons/roundButton.h"

namespace mirefall {
namespace {

struct RunningLevel : PlayFixture {
    // The depth is the node's index in its parent's child list, and a later child is drawn over an
    // earlier one. Two depths can be compared only when both nodes have the same parent.
    static int depthOf(const Node* node) {
        const auto& siblings = node->parent()->children();
        return std::find(siblings.begin(), siblings.end(), node) - siblings.begin();
    }
    static Entity& addThing(Vec2 offset = {}) {
        const Vec2 place = hero().position() + offset;
        return level().addDecor(newRect(level().mainFrame, place.x, place.y, 10, 10));
    }
    void pressAction() { pilot->tap(btnAzione()->localToContent()); }
};

TEST_F(RunningLevel, ThingsAreDrawnByTheirFeetWithTheirDependants) {
    enter();
    // front and tie stand at the same y, so only idx = 2 puts front over tie. low has the greatest
    // y and would be drawn last by its feet, but alwaysDown sends it beneath the others.
    Entity &front = addThing({0, 30}), &tie = addThing({0, 30}), &back = addThing({0, -30}),
           &low = addThing({0, 90});
    front.idx = 2;
    low.alwaysDown = true;
    back.dipendenza = newRect(level().mainFrame, 0, 0, 5, 5);
    step(10);
    const Node* backToFront[] = {level().gruppoPavimento,
                                 level().gruppoOmbre,
                                 low.node(),
                                 back.node(),
                                 back.dipendenza,
                                 hero().node(),
                                 tie.node(),
                                 front.node(),
                                 level().gruppoLuciSuperiore};
    EXPECT_TRUE(std::ranges::is_sorted(backToFront, {}, depthOf));
}

TEST_F(RunningLevel, AWallHasAHoleOnlyWhileTheHeroIsBehindIt) {
    enter();
    // A reference, not a copy, so the checks below see the mask as each standAt leaves it.
    const Mask& mask = object("tramezzo").node()->mask;
    standAt({-300, 30});
    ASSERT_TRUE(mask.texture);
    // The mask's position is in the wall's own coordinates. Turned into content coordinates, the
    // hole lies at the screen's centre, although the hero was sent to x -300.
    const Vec2 hole = object("tramezzo").node()->localToContent({mask.x, mask.y});
    EXPECT_LT((hole - screen::center).length(), 2);
    // A greater y is nearer the viewer: at 30 the hero is behind the wall, at 90 in front of it.
    standAt({-300, 90});
    EXPECT_FALSE(mask.texture);
}

TEST_F(RunningLevel, TheBeamGoesOutJustWhereAWallOrAnObstacleStandsAhead) {
    enter();
    Hero& ch = hero();
    // Still, so that the step moves him nowhere after his torch has looked ahead.
    ch.body().setActive(false);
    const auto stopsBeam = [](Node& node) {
        const Entity* entity = entityOf(&node);
        return entity && (entity->isOstacolo || entity->isMuro || entity->isParete);
    };
    int blocked = 0, open = 0;
    // The sweep tries 3 heights, 75 places and 2 facings, 450 cases in all. In each, the torch
    // must agree with a ray cast from the feet 30 units ahead.
    for (const double y : {-150.0, -100.0, -60.0})
        for (double x = -320; x <= 200; x += 7)
            for (const int facing : {-1, 1}) {
                ch.setPosition(screen::center + Vec2{x, y});
                ch.node()->xScale = facing;
                step(1);
                const Vec2 feet = ch.position();
                const bool facesWall =
                    physics::firstHit(feet, feet + Vec2{facing * 30.0, 0}, stopsBeam).object;
                EXPECT_EQ(ch.torcia->isVisible, !facesWall) << x << ", " << y << ", " << facing;
                ++(facesWall ? blocked : open);
            }
    // Without these counts the sweep would also pass if it never met a wall, or met one
    // everywhere.
    EXPECT_GT(blocked, 5);
    EXPECT_GT(open, 5);
}

TEST_F(RunningLevel, OnlyNearThingsHaveBodies) {
    enter(R"({"pavimento": {"w": 4000}, "zombies": [{"classe": 1, "chiave": "z", "x": 1500, "y": 0}]})");
    EXPECT_FALSE(object("z").body().isActive());
    // The zombie at 1500 is now about 600 away instead of 1500, which is near enough for an active
    // body, while the table left behind loses its own.
    standAt({900, 0});
    EXPECT_TRUE(object("z").body().isActive());
    EXPECT_FALSE(object("tavolo").body().isActive());
}

TEST_F(RunningLevel, TheButtonCarriesTheBestOfferAndAnAutomaticOneRunsOnce) {
    enter();
    std::string done;
    const auto offer = [&](char name) -> Entity& {
        Entity& thing = addThing();
        // name is captured by value because both callbacks run after offer has returned; done
        // belongs to the test and outlives them.
        thing.possibileAzione = [&, name] {
            level().azione = [&, name] { done += name; };
            level().oggettoAzione = &thing;
            // An offer withdraws itself once its letter is in done, which lets the next best one
            // reach the button.
            return done.find(name) == done.npos;
        };
        return thing;
    };
    offer('o').isApribile = true;
    offer('a').azione = ActionInfo{.isAuto = true};
    offer('p').isPickable = true;
    offer('s').spostabile = true;
    // The automatic offer runs during the first steps without a press. The three presses then take
    // the pickable, the movable and the openable thing, so done reads "apso" although the things
    // were added in the order o, a, p, s.
    for (int i = 0; i < 3; ++i) {
        step(60);
        pressAction();
    }
    step(10);
    EXPECT_EQ(done, "apso");
    EXPECT_FALSE(btnAzione()->isVisible);
}

TEST_F(RunningLevel, KillingTheLastZombieThatCountsOpensAHiddenExit) {
    enter(R"({"exitPoint": {"hide": true},
              "zombies": [{"classe": 1, "chiave": "z", "x": 350, "y": -150},
                          {"classe": 1, "x": 400, "y": 200, "ignorabile": true, "distratto": true}]})");
    // A hidden exit is kept far outside the level until the objective is met.
    EXPECT_GT(level().uscita->x(), 9000);
    object("z").colpisci({.forza = 100});
    pilot->execute("until level.objectiveMet == true");
    EXPECT_TRUE(util::fileExists("1_1.jpg"));
    // The ignorabile zombie is still alive, so it does not hold the objective back.
    EXPECT_EQ(level().zombiMorti.size(), 1u);

    step(23 * 60);
    // By now the dead zombie has left the list and only the ignorabile one remains.
    EXPECT_EQ(level().zombies.size(), 1u);
    bool isOver = false;
    level().gameOver = [&] { isOver = true; };
    standAt({-150, -225});
    // The leaf glows, not the sign above it.
    const Door& door = dynamic_cast<const Door&>(*level().uscita->node());
    EXPECT_TRUE(door.anta->children().front()->asShape()->fill.hasEffect());
    EXPECT_FALSE(door.children().back()->asShape()->fill.hasEffect());
    pressAction();
    EXPECT_TRUE(util::state().isPaused);
    step(32);
    EXPECT_TRUE(isOver);
}

TEST_F(RunningLevel, AnObjectiveMetDuringTheOpeningWaitsForIt) {
    // startWith, unlike enter, leaves the level in its opening. The exit is enabled at once, yet
    // the objective is still unmet after 100 steps and done after 320.
    startWith(patched("{}"));
    level().abilitaUscita();
    step(100);
    EXPECT_FALSE(level().obbiettivo.isMet);
    step(220);
    EXPECT_TRUE(level().obbiettivo.done);
}

TEST_F(RunningLevel, TheAlarmNeedsASteadyCountAndLingers) {
    enter(R"({"zombies": [{"classe": 1, "chiave": "z", "x": 350, "y": -150}]})");
    Enemy& zombie = *object("z").asEnemy();
    zombie.vistoCh = zombie.aspe = true;
    // The alarm is off after 30 steps of being seen and on after 60. Once the zombie is distracted
    // it stays on for 120 more steps and is off after 150.
    step(30);
    EXPECT_FALSE(isHunterAlarmOn());
    step(30);
    EXPECT_TRUE(isHunterAlarmOn());
    zombie.distratto = true;
    step(120);
    EXPECT_TRUE(isHunterAlarmOn());
    step(30);
    EXPECT_FALSE(isHunterAlarmOn());
}

TEST_F(RunningLevel, WeaponsSpreadOverTheirFurnitureAndTheNearOnesFallWhenItIsBumped) {
    enter(
        R"({"ostacoli": [{"tipo": "arredo", "chiave": "t", "img": "scenes/arredi/tavolo", "attraversabile": true,
                            "x": -200, "y": -100}],
              "armi": [{"tipo": "tv", "chiave": "a", "suArredo": "t", "x": 0, "y": 0},
                       {"tipo": "tv", "chiave": "b", "suArredo": "t", "x": 0, "y": 0}]})");
    Entity &table = object("t"), &left = object("a"), &right = object("b");
    // Both weapons are given the same place on the table, so the table spreads them 15 to each
    // side.
    EXPECT_NEAR(left.x(), table.x() - 15, 1);
    EXPECT_NEAR(right.x(), table.x() + 15, 1);
    // From x -255 the left weapon, at -215, is 40 away across and falls; the right one, at -185,
    // is 70 away and keeps its height. The table's list is emptied all the same.
    standAt({-255, 0});
    table.onUrtato();
    step(2);
    EXPECT_GE(left.y(), table.y() + 14);
    EXPECT_NEAR(right.y(), table.y() + 3, 1);
    EXPECT_TRUE(table.armi.empty());
}

// A weapon lying far off is not looked after, and is again as soon as it comes near or is taken up.
TEST_F(RunningLevel, AFarWeaponCatchesUpOnceItComesNearOrIsTakenUp) {
    enter(R"({"pavimento": {"w": 4000},
              "armi": [{"tipo": "tv", "chiave": "near", "x": 1500, "y": 0},
                       {"tipo": "tv", "chiave": "taken", "x": -1500, "y": 0}]})");
    Arma &comesNear = *object("near").asArma(), &taken = *object("taken").asArma();
    step(20);
    // The weapon is moved while far off, so its picture stays at the old place until the hero
    // comes near.
    comesNear.setPosition(comesNear.position() + Vec2{0, 20});
    step(2);
    EXPECT_NE(comesNear.immagine->position(), comesNear.position());
    standAt({1300, 0});
    EXPECT_EQ(comesNear.immagine->position(), comesNear.position());
    EXPECT_EQ(hero().arma, nullptr);

    // This weapon lies about 2800 away from the hero, so one step must bring it the whole way to
    // him.
    taken.invoke("raccogli");
    step(1);
    EXPECT_EQ(hero().arma, &taken);
    EXPECT_LT((taken.position() - hero().position()).length(), 10);
}

TEST_F(RunningLevel, EveryPowerHitPlaysOutAndAVioletDeathIsAnnouncedOnce) {
    enter(R"({"armi": [{"tipo": "tv", "chiave": "w", "x": 0, "y": 200}]})");
    Arma& weapon = *object("w").asArma();
    hero().powerOn = true;
    int deaths = 0, announced = 0, frozen = 0;
    // Sixteen hits, so that at least one makes onSbam return true and at least one kills. The
    // second call on the same zombie must return false, as the first hit is still playing out.
    for (int i = 0; i < 16; ++i) {
        Enemy& zombie =
            *level().creaZombie({Record{{"classe", 1}, {"x", 300}, {"y", 100}, {"distratto", true}}}).at(0);
        zombie.onMorto = [&] { ++announced; };
        frozen += level().onSbam(weapon, zombie);
        EXPECT_FALSE(level().onSbam(weapon, zombie));
        deaths += zombie.morto;
        step(35);
    }
    // Late announcements get time to arrive, so a death announced twice would also break the
    // equality below.
    step(700);
    EXPECT_GT(frozen, 0);
    EXPECT_GT(deaths, 0);
    EXPECT_EQ(announced, deaths);
}

}  // namespace
}  // namespace mirefall
