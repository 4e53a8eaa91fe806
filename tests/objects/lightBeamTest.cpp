/*
 * Lights sources, crates and a target in a running level and checks where the beams go and what
 * they set off. Results come from two places: the list of sources in lightBeam::target(), and the
 * thin lines found in the groups under mainFrame. A test builds its objects, invokes "accendi" on
 * a source and lets time pass, since the beams do their work on ticks of 100 ms. The finale tests
 * add a monster, an exit and level hooks that only count calls, so the order of the closing events
 * can be followed.
 */
#include "objectFixture.h"
#include "objects/lightBeam.h"
#include "platform/display/shapes.h"

namespace mirefall {
namespace {

// The same colour that source() writes in its JSON. stretches() selects lines by colour, so if the
// two differ it finds nothing.
constexpr Color kCyan{0.2, 0.8, 1};

/// One stretch of a beam as it is drawn, in the world's units from the screen's centre.
struct Stretch {
    // The corners of smallest and largest x and y, not the start and end of the light's path.
    Vec2 from, to;
};

class LightBeam : public ObjectFixture {
public:
    // Runs before any test body, so the lights are set up before the first source is built.
    LightBeam() {
        lights::init();
        standAt({-350, 300});  // out of every beam
    }

    // All sources stand at y 150 and shine upwards, towards smaller y. A second source in one test
    // needs its own `chiave`, because build() registers objects by that key and the later one
    // would replace the earlier.
    static Ostacolo& source(double x, std::string_view chiave = "lm1") {
        return build(concat(R"("tipo": "luceMaya", "color": [0.2, 0.8, 1], "y": 150, "x": )", x,
                            R"(, "chiave": ")", chiave, R"(")"));
    }
    // With the default y a crate stands 250 units above a source of the same x, level with the
    // mould.
    static Ostacolo& block(double x, double y = -100) {
        return build(concat(R"("tipo": "arredo", "img": "scenes/arredi/cassa", "spostabile": true, "x": )", x,
                            R"(, "y": )", y));
    }
    // The key "puntoLuce" is what makes this the target: without an object of that key a beam that
    // meets a crate only logs a message.
    static Ostacolo& mould(double x) {
        return build(
            concat(R"("tipo": "arredo", "img": "scenes/arredi/muffa4", "chiave": "puntoLuce", "y": -100,)",
                   R"("piedi": {"halfWidth": 50, "halfHeight": 25, "x": 0, "y": -10}, "x": )", x));
    }
    // An unset goalCount also reads as an empty list, so a test that must tell the two apart has
    // to look at goalCount itself.
    static std::vector<const Entity*> reached() {
        return lightBeam::target().goalCount.value_or(std::vector<const Entity*>{});
    }

    /// The thin line of each stretch of beam that is drawn in `colour`, as the box between its ends.
    static std::vector<Stretch> stretches(Color colour) {
        std::vector<Stretch> found;
        for (const Ref<Node>& child : level().mainFrame->children()) {
            const auto* group = dynamic_cast<const Group*>(child.get());
            if (!group) continue;
            for (const Ref<Node>& part : group->children()) {
                const auto* line = dynamic_cast<const Line*>(part.get());
                // A group may hold other parts than the thin line. Only lines of stroke width 1
                // count, so each stretch is found once.
                if (!line || line->strokeWidth != 1 || !isNear(line->strokeColor, colour)) continue;
                const Bounds box = *line->localBounds();
                // Positions are turned into offsets from the screen's centre, the same units that
                // the objects are built with.
                const Vec2 at = line->position() - screen::center;
                // The bounds include the stroke, so half its width of 1 is taken off each side. An
                // upright line at x 200 has bounds from 199.5 to 200.5, and both corners come out
                // at 200.
                found.push_back(
                    {at + Vec2{box.xMin + 0.5, box.yMin + 0.5}, at + Vec2{box.xMax - 0.5, box.yMax - 0.5}});
            }
        }
        return found;
    }
    // Sums the differences of red, green and blue. The tolerance only absorbs rounding: one tick
    // of burning shifts red by 0.01, far more than 1e-6.
    static bool isNear(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-6;
    }
};

// The crate stands 200 units from the mould, near enough for the turned beam to arrive. Reaching
// the target is what fixes the crate in place.
TEST_F(LightBeam, ABlockInTheBeamTurnsItOntoTheTargetCountsItsSourceOnceAndStaysPut) {
    Ostacolo& lm1 = source(200);
    Ostacolo& crate = block(200);
    Ostacolo& target = mould(0);
    lm1.invoke("accendi");
    wait(1000ms);

    EXPECT_THAT(reached(), testing::ElementsAre(&lm1)) << "ten ticks, one count";
    EXPECT_FALSE(crate.def.flag("spostabile"));
    EXPECT_FALSE(crate.azione) << "it can no longer be pushed";
    EXPECT_EQ(lm1.suono, "fascioLaser");
    EXPECT_EQ(static_cast<Shape*>(target.node())->fill.color, kBlack) << "the mould goes dark in the light";

    // From the crate's face to the foot of the mould, and up from the source to that face.
    std::vector<Stretch> drawn = stretches(kCyan);
    // The order in which the groups were added is not part of the test, so the stretches are
    // sorted by their left edge.
    std::ranges::sort(drawn, {}, [](const Stretch& s) { return s.from.x; });
    ASSERT_EQ(drawn.size(), 2U);
    // The side stretch slopes: it leaves the crate at (200, -140) and ends at (0, -100). As a box
    // it runs from (0, -140) to (200, -100), so neither corner is an end of the line.
    EXPECT_EQ(drawn[0].from, Vec2(0, -140));
    EXPECT_EQ(drawn[0].to, Vec2(200, -100));
    EXPECT_EQ(drawn[1].from, Vec2(200, -140));
    EXPECT_EQ(drawn[1].to, Vec2(200, 150));
}

TEST_F(LightBeam, WhatTheBeamMeetsDecidesHowFarItGoes) {
    // A plate is passed as if it were not there: the beam runs its full 900 units.
    source(-200);
    build(R"("tipo": "piattaforma", "x": -200, "y": -50)");
    // A crate whose side beam cannot reach the target, 300 units away, turns it for 250 units and counts
    // nothing.
    source(300, "lm2");
    Ostacolo& crate = block(300);
    mould(0);
    for (const std::string_view key : {"lm1", "lm2"}) level().getOggetto(key)->invoke("accendi");
    wait(500ms);

    std::vector<Stretch> drawn = stretches(kCyan);
    std::ranges::sort(drawn, {}, [](const Stretch& s) { return s.from.x; });
    // One stretch for the beam that goes straight on and two for the one that is turned.
    ASSERT_EQ(drawn.size(), 3U);
    // The drawn end lies 40 units beyond the reach of 900: 150 - 900 - 40 = -790. The crate at y
    // -100 shows the same 40, as its upright stretch ends at -140.
    EXPECT_EQ(drawn[0].from, Vec2(-200, 150 - 940));
    EXPECT_EQ(drawn[0].to, Vec2(-200, 150));
    EXPECT_EQ(drawn[1].from, Vec2(50, -140))
        << "250 units towards the target, drawn down to the crate's foot";
    EXPECT_EQ(drawn[1].to, Vec2(300, -100));
    EXPECT_EQ(drawn[2].from, Vec2(300, -140));
    EXPECT_THAT(reached(), testing::IsEmpty());
    EXPECT_TRUE(crate.azione) << "it can still be pushed into a better place";
}

// Ticks are counted from the first "spegni". The waits of 2500 and 1000 ms make 35 ticks; had the
// second call started the burning again, only 10 would have counted and the colour would not
// match.
TEST_F(LightBeam, SwitchedOffItBurnsTowardsRedForFiveSecondsAndGoes) {
    Ostacolo& lm1 = source(200);
    lm1.invoke("accendi");
    wait(300ms);
    lm1.invoke("spegni");
    EXPECT_TRUE(lm1.suono.empty());
    wait(2500ms);
    lm1.invoke("spegni");  // a second time changes nothing
    wait(1000ms);

    // 35 ticks of 0.01 each since it was switched off.
    const Color burnt = lightBeam::beamColour(kCyan, 0.35);
    // At 0.35 red rises by the full amount, 0.2 + 0.35, green falls by half of it, 0.8 - 0.175,
    // and blue falls by all of it, 1 - 0.35.
    EXPECT_NEAR(burnt.r, 0.55, 1e-9);
    EXPECT_NEAR(burnt.g, 0.625, 1e-9);
    EXPECT_NEAR(burnt.b, 0.65, 1e-9);
    ASSERT_EQ(stretches(kCyan).size(), 0U);
    ASSERT_EQ(stretches(burnt).size(), 1U) << "still drawn, redder";

    // Brings the time since the switch-off to 5.1 s, just past the 50 ticks after which the beam
    // goes.
    wait(1600ms);
    EXPECT_EQ(stretches(lightBeam::beamColour(kCyan, 0.5)).size(), 0U);
    wait(1000ms);
    // Looks for lines of any colour and width, so a leftover that stretches() would pass over is
    // found too.
    for (const Ref<Node>& child : level().mainFrame->children())
        if (const auto* group = dynamic_cast<const Group*>(child.get()))
            for (const Ref<Node>& part : group->children())
                EXPECT_FALSE(dynamic_cast<const Line*>(part.get()));
}

// Adds what the finale acts on. `monster` and `exit` are set by their member initialisers, after
// the LightBeam part is built and before the constructor body that registers them.
class Finale : public LightBeam {
public:
    Finale() {
        monster.chiave = "bambinoMostro";
        monster.uccidi = [this] { ++deaths; };
        level().oggettiByChiave["bambinoMostro"] = &monster;
        build(
            R"("tipo": "arredo", "img": "oggetti/pixelTondo", "chiave": "bagliore", "inerme": true, "x": 0)");
        build(R"("tipo": "effetto", "chiave": "effettoTrappola", "nomeEffetto": "greenFire", "x": 300)");
        exit.chiave = "uscita";
        exit.apriChiudi = [this](bool) { ++exits; };
        level().oggettiByChiave["uscita"] = &exit;
        level().abilitaUscita = [this] { ++objectives; };
        // Replaces the fixture's hook, which ends a dialogue by itself after 100 ms. Here the
        // dialogue stays open until a test calls endOfLines(), and a missing last line is recorded
        // as 0.
        level().converse = [this](int from, std::optional<int> to, Entity*, Action onEnd) {
            lines.emplace_back(from, to.value_or(0));
            endOfLines = std::move(onEnd);
        };
    }

    TestZombie& monster = addZombie({0, -300});
    Entity& exit = addThing({-300, -300});
    int deaths = 0, exits = 0, objectives = 0;
    std::vector<std::pair<int, int>> lines;
    Action endOfLines;  ///< Read to the last line.
};

TEST_F(Finale, TwoBeamsOnTheTargetKillTheMonsterOnceThenTheSceneAndItsLinesOpenTheExit) {
    Ostacolo& lm1 = source(-200);
    Ostacolo& lm2 = source(200, "lm2");
    block(-200);
    block(200);
    mould(0);
    lm1.invoke("accendi");
    wait(500ms);
    // One source on the target is not enough; the finale waits for the second.
    EXPECT_EQ(deaths, 0);
    lm2.invoke("accendi");
    wait(500ms);

    EXPECT_TRUE(util::state().isCongelato);
    EXPECT_TRUE(hero().immortale);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(lightBeam::target().fatt);
    EXPECT_TRUE(lm1.suono.empty() && lm2.suono.empty()) << "both sources were switched off";
    EXPECT_EQ(level().getOggetto("effettoTrappola")->position(), monster.position());

    // A third source that reaches the target brings no second finale.
    Ostacolo& lm3 = source(100, "lm3");
    block(100, -110);
    lm3.invoke("accendi");
    wait(500ms);
    EXPECT_EQ(deaths, 1);

    // Five seconds of burning, two of fading to black: then the scene, with its dialogue.
    wait(5500ms);
    // 6.5 s have passed since the second source was lit, still short of the 7 s of burning and
    // fading. The next wait brings it to 7.3 s, so the scene must start in between.
    EXPECT_THAT(lines, testing::IsEmpty());
    wait(800ms);
    EXPECT_THAT(lines, testing::ElementsAre(std::pair(1914, 1954)));
    ASSERT_EQ(level().grpFilmato->numChildren(), 1);
    wait(20s);
    EXPECT_EQ(level().grpFilmato->numChildren(), 1) << "it stays for as long as they talk";
    EXPECT_TRUE(util::state().isCongelato);
    EXPECT_EQ(objectives, 0);

    // Once the last line is read the scene goes, and the hero walks out 4.5 s later.
    endOfLines();
    step();
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_EQ(level().grpFilmato->numChildren(), 0);
    EXPECT_EQ(objectives, 1);
    // The waits of 4000 and 600 ms bracket the 4.5 s, so the exit can open neither early nor late
    // unnoticed.
    wait(4000ms);
    EXPECT_EQ(exits, 0);
    wait(600ms);
    EXPECT_EQ(exits, 1);
}

TEST_F(Finale, ALevelWithoutTheFinalesObjectsSaysWhichAndStillEnds) {
    // The constructor has registered both keys, so they are removed before any source is lit. The
    // exit and the effect stay.
    level().oggettiByChiave.erase("bambinoMostro");
    level().oggettiByChiave.erase("bagliore");
    for (const double x : {-200.0, 200.0}) {
        // Each source is lit before its crate and the mould exist. The finale still comes, so a
        // beam takes in objects that are added later.
        source(x, x < 0 ? "lm1" : "lm2").invoke("accendi");
        block(x);
    }
    mould(0);
    // Longer than the 7 s of burning and fading, so the dialogue has begun although the monster
    // and the glow are missing.
    wait(8000ms);
    EXPECT_TRUE(logged("needs an object keyed \"bambinoMostro\""));
    EXPECT_TRUE(logged("needs an object keyed \"bagliore\""));
    EXPECT_EQ(deaths, 0);
    EXPECT_THAT(lines, testing::SizeIs(1));
}

TEST_F(LightBeam, ABlockInABeamWithNoTargetKeyedSaysSoOnce) {
    source(200).invoke("accendi");
    Ostacolo& crate = block(200);
    wait(1000ms);
    EXPECT_TRUE(logged("no object is keyed \"puntoLuce\""));
    // With no target to turn to, the crate stays movable and no count is started.
    EXPECT_TRUE(crate.def.flag("spostabile"));
    EXPECT_FALSE(lightBeam::target().goalCount);
}

}  // namespace
}  // namespace mirefall
