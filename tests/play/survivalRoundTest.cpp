// Turning a story level into a survival round, on the level's description alone.
#include <gmock/gmock.h>

#include "base/base.h"
#include "play/setUp/survivalRound.h"

namespace mirefall {
namespace {

using testing::ElementsAre;

/// A bare level: a floor of that size, the start in the middle, the exit at the top.
Record arena(int w, int h, std::string_view extra = "") {
    // "extra" goes in as raw JSON and must start with a comma. An empty "ostacoli" follows it, so
    // obstacles cannot be passed this way and have to be set on the finished record.
    return Record::parse(
        concat(R"({"pavimento": {"w": )", w, R"(, "h": )", h,
               R"(}, "startingPoint": {"x": 0, "y": 0}, "exitPoint": {"x": 0, "yAlign": "top"},
                                   "obbiettivo": {"tipo": "oggetto", "chiave": "key"},
                                   "muri": [], "zombies": [{"classe": 3, "x": 5, "y": 5}], "armi": [])",
               extra, R"(, "ostacoli": []})"),
        "arena");
}

survival::RoundInputs round(int sop) {
    return {.sop = sop};
}

// Keeps the order of the list, which matters because the tougher zombies come last.
std::vector<int> lives(const Record& schema) {
    std::vector<int> found;
    for (const Record& zombie : schema.list("zombies")) found.push_back(zombie.integer("vita"));
    return found;
}

// The single class 3 zombie of the arena is not among the results: the round replaces the story's
// zombies and its objective with its own.
TEST(SurvivalRound, CountAndLifeGrowWithTheRound) {
    struct Case {
        int sop, zombies, life, withLife;
    };
    // Round 25 has 30 zombies, 13 with life 2 and 17 with life 1. Between rounds 70 and 200 the
    // count stays at 35 and the life at 7, and only the number of tough ones grows, from 10 to 29.
    for (const auto& [sop, zombies, life, withLife] :
         {Case{1, 6, 1, 6}, {25, 30, 2, 13}, {70, 35, 7, 10}, {200, 35, 7, 29}}) {
        // Positions are drawn at random, so a fixed seed keeps each case repeatable and
        // independent of the others.
        seedRandom(sop);
        const Record schema = arena(2000, 2000);
        const survival::Round result = survival::adapt(schema, round(sop), 0);
        const std::vector<int> got = lives(schema);
        ASSERT_EQ(std::ssize(got), zombies) << "round " << sop;
        EXPECT_EQ(std::ranges::count(got, life), withLife) << "round " << sop;
        // In round 1 the raised life is itself 1, so all the zombies count here; otherwise it is
        // those left over after the tough ones.
        EXPECT_EQ(std::ranges::count(got, 1), life == 1 ? zombies : zombies - withLife) << "round " << sop;
        // This floor has room for everyone, so nothing is left for the spawner.
        EXPECT_EQ(result.creaAltriZombie, 0);
        EXPECT_EQ(schema.record("obbiettivo").text("tipo"), "kill");
        // The last ones take the life, and each is keyed by its number.
        EXPECT_EQ(schema.list("zombies").back().integer("vita"), life);
        EXPECT_EQ(schema.list("zombies").front().text("chiave"), "din_Z_1");
    }
}

TEST(SurvivalRound, ASmallFloorLeavesTheRestToTheSpawner) {
    seedRandom(4);
    const Record schema = arena(400, 300);
    EXPECT_EQ(survival::adapt(schema, round(20), 2).creaAltriZombie, 6);
    // Every point of so small a floor is near the start; the zombies stay where they were drawn.
    EXPECT_EQ(schema.list("zombies").size(), 3u);
    for (const Record& zombie : schema.list("zombies")) {
        // Zombies are drawn inside the play area, four fifths of the floor: 400 wide gives 160 to
        // either side, and 300 high gives 120.
        EXPECT_LE(std::abs(zombie.number("x")), 160);
        EXPECT_LE(std::abs(zombie.number("y")), 120);
    }
    // Seeded again so that this round does not depend on how many numbers the first one drew.
    seedRandom(4);
    EXPECT_EQ(survival::adapt(arena(400, 300), round(1), 2).creaAltriZombie, 5) << "3 of 6 wanted fit";
}

TEST(SurvivalRound, SomeRoundsHideASurvivor) {
    // Starts with a comma to be placed after another key. The fridge can be opened and already
    // holds food, which the survivor has to displace.
    constexpr std::string_view kFridge =
        R"(, "ostacoli": [{"tipo": "arredo", "sprite": "frigo", "isApribile": true, "contiene": "food"}])";
    // Round 2 hides a survivor only if there is something to hide him in; without the fridge it
    // falls back to "kill". Round 100 does not hide one, so an even number alone is not enough.
    for (const auto& [sop, withFridge, objective] : {std::tuple{2, true, "superstite"},
                                                     {2, false, "kill"},
                                                     {3, true, "kill"},
                                                     {100, true, "kill"},
                                                     {102, true, "superstite"}}) {
        seedRandom(1);
        const Record schema = arena(2000, 2000);
        if (withFridge)
            schema.set("ostacoli", Record::parse(concat("{\"x\": 0", kFridge, "}"), "f").list("ostacoli"));
        // The result is ignored, since adapt writes the new objective and contents into the schema
        // itself.
        survival::adapt(schema, round(sop), 0);
        EXPECT_EQ(schema.record("obbiettivo").text("tipo"), objective) << "round " << sop;
        // Otherwise a zombie may take the fridge.
        if (withFridge) {
            // Both sides are booleans: the fridge holds the survivor exactly when the objective
            // asks for him.
            EXPECT_EQ(schema.list("ostacoli").front().text("contiene", "-") == "superstite",
                      objective == std::string_view("superstite"))
                << "round " << sop;
        }
    }
}

// One level holds an example of each thing that is dropped, kept or altered, and the checks follow
// the order in which the obstacles survive.
TEST(SurvivalRound, TheStoryIsStrippedAndTheArenaFurnished) {
    seedRandom(1);
    const Record schema = Record::parse(R"({
        "pavimento": {"w": 1000, "h": 800}, "startingPoint": {"x": -400, "y": 0},
        "exitPoint": {"x": 700, "yAlign": "top", "azione": "esci"}, "obbiettivo": {"tipo": "kill"},
        "muri": [{"x": 1, "noSopravvivenza": true}, {"x": 2}],
        "zombies": [], "luci": [],
        "zombiesPerSopravvivenza": [{"classe": 2, "x": 10, "y": 10}],
        "armi": [{"tipo": "padella"}, {"tipo": "cuscino"}, {"tipo": "libro", "variante": 2}, {"tipo": "padella"}],
        "ostacoli": [
            {"chiave": "note", "tipo": "arredo", "pickable": true},
            {"chiave": "gem", "tipo": "arredo", "pickable": true, "isRaro": true, "azione": "x"},
            {"chiave": "kept", "tipo": "arredo", "pickable": true, "ancheSopravvivenza": true,
             "isApribile": true, "sprite": "frigo"},
            {"chiave": "npc", "tipo": "NPC"},
            {"chiave": "pool", "tipo": "acqua"},
            {"chiave": "falls", "tipo": "acqua", "cascata": true},
            {"chiave": "glass", "tipo": "portaVetro", "isBloccato": true, "chiuso": true},
            {"chiave": "box", "tipo": "arredo", "matriceZombie": [[1]], "contiene": "din_1", "reagisci": "r"}
        ]})",
                                        "story");
    const survival::Round result = survival::adapt(schema, round(1), 0);

    std::vector<std::string> keys;
    // The dispenser that the round adds has no key, so its type stands in for it.
    for (const Record& entry : schema.list("ostacoli"))
        keys.push_back(entry.text("chiave", entry.text("tipo")));
    // Gone are "note", a pickable thing of the story, and the NPC. "gem" stays because it is rare
    // and "kept" because it is marked for survival. The indexes used below count along this list.
    EXPECT_THAT(keys, ElementsAre("gem", "kept", "pool", "falls", "glass", "box", "dispenser"));
    const auto entry = [&](std::size_t index) { return schema.list("ostacoli")[index]; };
    EXPECT_FALSE(entry(0).flag("azione"));
    EXPECT_FALSE(entry(1).flag("contiene")) << "kept by the level, but no hiding place";
    // Water is made shallow, except for a waterfall.
    EXPECT_TRUE(entry(2).flag("bassa"));
    EXPECT_FALSE(entry(3).flag("bassa"));
    // A glass door is opened and loses both its lock and its closed state, so that it cannot shut
    // off part of the arena.
    EXPECT_TRUE(entry(4).flag("aperta"));
    EXPECT_FALSE(entry(4).flag("isBloccato") || entry(4).flag("chiuso"));
    EXPECT_FALSE(entry(5).flag("matriceZombie") || entry(5).flag("contiene") || entry(5).flag("reagisci"));

    EXPECT_EQ(schema.list("muri").size(), 1u);
    EXPECT_FALSE(schema.record("exitPoint").flag("azione"));
    ASSERT_EQ(schema.list("zombies").size(), 1u);
    // A list written for survival takes the place of the generated zombies: its one zombie is
    // neither multiplied nor given a life, and placeSafely stays off.
    EXPECT_EQ(schema.list("zombies").front().integer("classe"), 2) << "the level's own list, as it stands";
    EXPECT_EQ(schema.list("zombies").front().integer("vita", 0), 0);
    EXPECT_FALSE(result.placeSafely);

    const Record dispenser = schema.list("ostacoli").back();
    // The dispenser offers the level's own weapons, repeats included, so "padella" appears twice.
    // "cuscino" and the "libro" with a variant are left out.
    EXPECT_THAT(dispenser.texts("armi"), ElementsAre("padella", "padella"));
    EXPECT_EQ(dispenser.integer("tempo"), 10);
    EXPECT_TRUE(dispenser.flag("soloArmi"));
    // The floor is 1000 wide, so it ends at 500, and the exit is at 700.
    EXPECT_TRUE(result.setUscitaForzata) << "the exit lies beyond the floor";
}

TEST(SurvivalRound, TheExitCountsWhenItIsOnTheFloor) {
    struct Case {
        std::string_view exit;
        bool unusable;
    };
    // The floor reaches 1000 to either side and 500 up and down. So x -990 counts and -1001 does
    // not, y -400 counts and 501 does not, and a hidden exit is unusable wherever it is.
    for (const auto& [exit, unusable] : {Case{R"({"x": 0, "yAlign": "top"})", false},
                                         {R"({"x": -990, "yAlign": "bottom"})", false},
                                         {R"({"x": -1001, "yAlign": "top"})", true},
                                         {R"({"x": 0, "yAlign": 501})", true},
                                         {R"({"x": 0, "yAlign": -400})", false},
                                         {R"({"x": 0, "yAlign": "top", "hide": true})", true}}) {
        const Record schema = arena(2000, 1000);
        schema.set("exitPoint", Record::parse(exit, "exit"));
        EXPECT_EQ(survival::adapt(schema, round(1), 0).setUscitaForzata, unusable) << exit;
        // The arena has no weapons of its own, so the dispenser falls back to this fixed set, in
        // this order.
        EXPECT_THAT(schema.list("ostacoli").back().texts("armi"),
                    ElementsAre("paccoLab", "paccoLab2", "paccoLab3", "cric", "ascia", "martello"));
    }
}

TEST(SurvivalRound, FriendsAndUnlockedKinds) {
    seedRandom(2);
    const Record schema = arena(2000, 2000);
    survival::RoundInputs inputs = round(30);
    // Both friends can be chatted with, but with lastChapter at 2 only Nadia may come along.
    inputs.isChatAttiva = [](std::string_view name) { return name == "Zevoz" || name == "Nadia"; };
    // Unlocked kinds are asked for as "zombie_" followed by the name of a type or the number of a
    // class.
    inputs.isSbloccato = [](std::string_view entry) {
        return entry == "zombie_gatto" || entry == "zombie_27";
    };
    inputs.lastChapter = 2;
    survival::adapt(schema, inputs, 0);

    std::vector<std::string> friends, kinds;
    bool bruteIsTough = false;
    for (const Record& entry : schema.list("ostacoli"))
        if (entry.text("tipo") == "amico")
            friends.push_back(concat(entry.text("sprite"), ' ', entry.number("x"), ' ', entry.number("y")));
    for (const Record& zombie : schema.list("zombies")) {
        // A zombie is described either by a type or by a class. One with a type and no class falls
        // back to 1 here and so passes the class check below.
        if (zombie.isText("tipo")) kinds.push_back(zombie.text("tipo"));
        // Stays false if no zombie of class 27 turns up, so the check at the end demands both that
        // one came and that it has a life of at least 6.
        if (zombie.integer("classe", 0) == 27) bruteIsTough = zombie.integer("vita") >= 6;
        const int classe = zombie.integer("classe", 1);
        EXPECT_TRUE(classe == 1 || classe == 27) << classe;
    }
    // The start is at 0, 0, so the friend stands 40 to the left of it and 40 above.
    EXPECT_THAT(friends, ElementsAre("chr_nadia -40 -40")) << "Zevoz only past the second chapter";
    EXPECT_FALSE(kinds.empty());
    for (const std::string& kind : kinds) EXPECT_EQ(kind, "gatto");
    EXPECT_TRUE(bruteIsTough);
    // The dispenser gets the unlocked types as well, but not the unlocked class.
    EXPECT_THAT(schema.list("ostacoli").back().texts("tipi"), ElementsAre("gatto"));
}

TEST(SurvivalRound, PlayAreaComesFromTheFloorUnlessGiven) {
    // The play area is four fifths of the floor around its centre, in whole units: 1001 gives
    // 400.4 to either side, which becomes 400, and 601 gives 240.
    const survival::PlayArea drawn = survival::playArea(arena(1001, 601));
    EXPECT_EQ(std::tuple(drawn.minX, drawn.maxX, drawn.minY, drawn.maxY), std::tuple(-400, 400, -240, 240));
    const survival::PlayArea given =
        survival::playArea(arena(1000, 600, R"(, "areaGiocabile": {"maxX": 120})"));
    // Just the side that is named changes; the other three still follow from the floor.
    EXPECT_EQ(std::tuple(given.minX, given.maxX, given.minY, given.maxY), std::tuple(-400, 120, -240, 240));
}

}  // namespace
}  // namespace mirefall
