/*
 * Drives the walking stick, the aiming stick, the keys and the mouse through the pilot, and checks
 * how the hero moves, aims, throws, ambushes and uses items. A test lays a finger down with slide,
 * which leaves it there until an "up" line, so one gesture can be lengthened or combined with
 * another. Finger 1 works the left stick and finger 2 the right. Measuring with velocity itself
 * runs the level on by 36 steps.
 */
#include "play/actionButton.h"
#include "play/controls/controls.h"
#include "playFixture.h"
#include "ui/buttons/roundButton.h"
#include "world/inventory.h"

namespace mirefall {
namespace {

// The tv lies on the starting point, so the hero is armed without walking, and the only zombie
// stands 130 units to his right with 9 life.
constexpr std::string_view kOpenFloor =
    R"({"muri": [], "ostacoli": [], "startingPoint": {"x": 0, "y": 0}, "armi": [{"tipo": "tv", "x": 0, "y": 0}],
        "zombies": [{"classe": 1, "chiave": "z", "x": 130, "y": 0, "vita": 9, "distratto": true}]})";

class Controls : public PlayFixture {
protected:
    void play(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) pilot->execute(line);
    }
    /// Puts a finger down and slides it by `pull` from its anchor.
    void slide(int finger, Vec2 anchor, Vec2 pull) {
        // The finger lands one unit to the left and moves onto the anchor before it pulls, so the
        // pull is a movement of its own and not part of the landing.
        pilot->touch(TouchPhase::began, finger, anchor - Vec2{1, 0});
        pilot->touch(TouchPhase::moved, finger, anchor);
        pilot->touch(TouchPhase::moved, finger, anchor + pull);
        step(2);
    }
    /// The hero's speed in units a second, once any turn is over.
    Vec2 velocity() {
        step(30);
        const Vec2 before = hero().position();
        step(6);
        // Six steps are a tenth of a second, hence the factor of ten. Rounding makes diagonals
        // comparable: 160 / √2 = 113.14 becomes 113.
        const Vec2 speed = (hero().position() - before) * 10;
        return {std::round(speed.x), std::round(speed.y)};
    }

    static constexpr Vec2 kLeft{250, 200}, kRight{550, 200};
};

TEST_F(Controls, TheStickAndTheKeysWalkAtOneSpeed) {
    enter(kOpenFloor);
    // A pull of 10 does nothing, and from 16 on the length no longer matters, only the direction:
    // (-30, -40) is 50 long, which gives 160 * (-0.6, -0.8) = (-96, -128).
    const std::pair<Vec2, Vec2> pulls[] = {
        {{-10, 0}, {0, 0}}, {{-16, 0}, {-160, 0}}, {{0, 100}, {0, 160}}, {{-30, -40}, {-96, -128}}};
    for (const auto& [pull, expected] : pulls) {
        slide(1, kLeft, pull);
        EXPECT_EQ(velocity(), expected) << pull.x << ' ' << pull.y;
        play({"up 1"});
    }
    EXPECT_EQ(velocity(), Vec2{});

    play({"key-down d", "key-down w"});
    EXPECT_EQ(velocity(), (Vec2{113, -113}));
    play({"key-up w"});
    // The d key is still down here and only w was released, so the reset must leave the walk to
    // the right going.
    joystick().reset();
    EXPECT_EQ(velocity(), (Vec2{160, 0})) << "a key that is still held counts after a dialogue";
}

TEST_F(Controls, TheKeyHintsStandClearOfTheRingsAndOnScreen) {
    enter(kOpenFloor);
    for (ThumbStick* control :
         {static_cast<ThumbStick*>(&joystick()), static_cast<ThumbStick*>(&levettaFuoco())}) {
        const Bounds ring = control->stick->contentBounds();
        // The count guards the loop: if no hint were found, none of the checks inside would run
        // and the test would pass on nothing.
        int hints = 0;
        std::vector<Ref<Node>> parts = control->grp->children();
        std::ranges::copy(control->pictures->children(), std::back_inserter(parts));
        for (const Ref<Node>& child : parts) {
            // The touch area is hidden, the handle is a group; what else shows is a hint.
            if (child == control->stick || !child->isVisible || child->asGroup()) continue;
            ++hints;
            const Bounds hint = child->contentBounds();
            EXPECT_FALSE(hint.overlaps(ring)) << hint.yMin << " against the ring's foot " << ring.yMax;
            EXPECT_FALSE(hint.overlaps(btnAzione()->contentBounds()));
            EXPECT_LE(hint.yMax, screen::maxY);
        }
        EXPECT_EQ(hints, 1);
    }
}

TEST_F(Controls, AimingTurnsTheHeroAndHeWalksBackwards) {
    enter(kOpenFloor);
    slide(2, kRight, {-30, 0});
    slide(1, kLeft, {30, -30});
    EXPECT_EQ(velocity(), (Vec2{113, -113}));
    // The walk goes right, yet he faces left: while the right stick is pulled, the aim decides the
    // facing and not the movement.
    EXPECT_EQ(hero().facing(), -1);
}

TEST_F(Controls, OnlyALongEnoughPullThrows) {
    enter(kOpenFloor);
    std::vector<bool> fired;
    level().onLevettaMollata = [&](bool did) { fired.push_back(did); };
    // Released at a pull of 8, the stick reports false and the tv stays in hand.
    slide(2, kRight, {8, 0});
    play({"up 2"});
    slide(2, kRight, {11, 0});
    ASSERT_TRUE(level().illumina);
    EXPECT_EQ(level().illumina->entity, nullptr) << "a short pull does not reach him";
    // Finger 2 is still down from the slide, so this lengthens the same pull from 11 to 600 - 550
    // = 50 units, and the aim now reaches the zombie.
    play({"move 2 600 200", "wait 2"});
    EXPECT_DOUBLE_EQ(levettaFuoco().gittata, 21.6);
    EXPECT_EQ(level().illumina->entity, &object("z"));
    play({"up 2", "wait 30"});
    EXPECT_EQ(fired, (std::vector{false, true}));
    EXPECT_EQ(hero().arma, nullptr);
    EXPECT_EQ(object("z").vita, 6);
}

TEST_F(Controls, SwitchedOffUnderAFingerTheyLetGoWithoutFiring) {
    enter(kOpenFloor);
    slide(1, kLeft, {0, 40});
    slide(2, kRight, {40, 0});
    // Both fingers stay down while the controls are hidden and shown again. Neither may resume its
    // old pull, and lifting finger 2 afterwards must not throw.
    for (Control* control : {level().joystick, level().levettaFuoco}) {
        control->nascondi2();
        control->mostra2();
    }
    EXPECT_EQ(velocity(), Vec2{});
    play({"up 1", "up 2"});
    EXPECT_NE(hero().arma, nullptr);
    // Measured from the old anchor at (250, 200), this finger would end at (-100, 80) and send him
    // down and to the left. Only a fresh anchor gives a walk straight up.
    slide(1, {150, 300}, {0, -20});
    EXPECT_EQ(velocity(), (Vec2{0, -160})) << "the old anchor is forgotten";
}

TEST_F(Controls, TheMouseAimsFromAnywhereOnceTheKeysWalk) {
    enter(kOpenFloor);
    slide(kMouseFinger, kLeft, {0, 30});
    EXPECT_TRUE(joystick().isMoving);
    // One press of w changes what the mouse does: the spot that moved the walking stick before now
    // aims.
    play({"up 0", "key w"});
    slide(kMouseFinger, kLeft, {30, 0});
    EXPECT_FALSE(joystick().isMoving);
    EXPECT_TRUE(levettaFuoco().isAiming());
}

TEST_F(Controls, TwelveQuickRubsAreAShake) {
    enter(kOpenFloor);
    int shakes = 0;
    joystick().onShaking = [&] { ++shakes; };
    // Both rounds make twelve rubs, four steps apart. In the first, the sixth rub is held for nine
    // steps, 150 ms instead of about 67, and that single gap keeps the run from counting as a
    // shake.
    for (const auto& [framesAtSixth, expected] : {std::pair{9, 0}, {4, 1}}) {
        slide(1, kLeft, {});
        for (int rub = 1; rub <= 12; ++rub) {
            pilot->touch(TouchPhase::moved, 1, kLeft + Vec2{0, rub % 2 ? 20.0 : -20.0});
            step(rub == 6 ? framesAtSixth : 4);
        }
        play({"up 1", "wait 10"});
        EXPECT_EQ(shakes, expected);
    }
}

TEST_F(Controls, AnAmbushKillsWithoutTheWeaponAndIsOfferedOnce) {
    enter(kOpenFloor);
    Enemy& zombie = *object("z").asEnemy();
    level().predisponiAgguato(zombie);
    EXPECT_FALSE(zombie.predispostoAgguato) << "it takes the upgrade";

    gameProgress::progress().agguatoOn = true;
    level().predisponiAgguato(zombie);
    slide(2, kRight, {40, 0});
    EXPECT_TRUE(zombie.coloreTarget);
    // The release carries out the ambush instead of a throw: a zombie with 9 life dies outright,
    // where a thrown tv takes only 3, and the weapon stays in his hands.
    play({"up 2", "wait 30"});
    EXPECT_TRUE(zombie.morto);
    EXPECT_NE(hero().arma, nullptr);

    Enemy& other = *level().creaZombie({{{"classe", 1}, {"x", -300}, {"y", 0}, {"distratto", true}}}).at(0);
    level().predisponiAgguato(other);
    // By now the unused offer has lapsed, and the flag it leaves makes the second call refuse this
    // zombie.
    step(101);
    EXPECT_TRUE(other.agguatoScaduto);
    level().predisponiAgguato(other);
    EXPECT_FALSE(other.predispostoAgguato);
}

TEST_F(Controls, AnItemFliesToItsTargetAndTheRowClosesUp) {
    enter();
    std::vector<Ref<Node>> pictures;
    for (const char* key : {"key", "fuse", "key", "plank", "cutters", "vial"}) {
        pictures.push_back(newRect(level().inventoryGrp, 0, 0, 10, 10));
        inventory::add(pictures.back(), key);
    }
    step(31);
    EXPECT_EQ(pictures[5]->position(), (Vec2{200, 92}));

    Entity& table = object("tavolo");
    // Using the key on the table must take the fuse along, so one use removes two items.
    table.rimuoviAnche = "fuse";
    int uses = 0;
    EXPECT_FALSE(inventory::usa("hammer", table, [&] { ++uses; }));
    EXPECT_TRUE(inventory::usa("key", table, [&] { ++uses; }));
    // The use is accepted at once, but its callback waits for the picture to fly to the table: not
    // yet called after 30 steps, called once by 90.
    step(30);
    EXPECT_EQ(uses, 0);
    step(60);
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(pictures[2]->isRemoved()) << "the newer key goes";
    EXPECT_THAT(inventory::keys(), testing::ElementsAre("key", "plank", "cutters", "vial"));
    // The vial was sixth, on the second row at y 92. With the newer key and the fuse gone it is
    // fourth, and has moved up to the first row at y 40.
    EXPECT_EQ(pictures[5]->position(), (Vec2{500, 40}));
}

}  // namespace
}  // namespace mirefall
