// Each rule of the level checker, shown failing on one small change to a level that keeps them all.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "base/base.h"
#include "levelcheck/levelCheck.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;
using levelCheck::Fault;
using testing::HasSubstr;
using testing::IsEmpty;

/// A base-camp level of chapter 1 with a conversation that holds choice point 1100, a wall with a door,
/// two plain zombies, a note that survival keeps and, last, the empty wardrobe the camp needs.
constexpr std::string_view kGoodLevel = R"({
  "pavimento": {"w": 1600, "h": 800, "img": "scenes/pavimenti/erba"},
  "pareteNord": {"img": "scenes/pavimenti/pareteMattoni"},
  "pareteSud": {"img": "scenes/pavimenti/pareteMattoni"},
  "startingPoint": {"x": -500, "y": 200},
  "exitPoint": {"x": 400, "yAlign": "top", "seq": 27},
  "obbiettivo": {"tipo": "indaga", "su": "phone", "dialogo": "note"},
  "muri": [{"piatto": true, "x": 0, "y": 0, "w": 400, "h": 126, "piediY": -63, "halfHeight": 63, "porta": {"seq": 3}}],
  "zombies": [{"classe": 2, "x": 100, "y": 100}, {"classe": 3, "x": -100, "y": 100}],
  "ostacoli": [
    {"tipo": "arredo", "chiave": "phone", "img": "scenes/arredi/telefono", "x": 200, "y": 200,
     "azione": {"from": 1097, "to": 1104}},
    {"tipo": "arredo", "chiave": "note", "img": "scenes/arredi/diario", "x": 300, "y": 250},
    {"tipo": "arredo", "sprite": "armadioHorror", "isApribile": true, "x": -300, "y": 250}
  ],
  "armi": [],
  "luci": []
})";

// This path is more than a label. check() hands it to the parser and to the fault collector, each
// case must find it in Fault::file, and the campaign test looks for it in a problem text. Its
// "good" part is also the file name given to the placed level there.
constexpr std::string_view kFile = "livelli/1/good.json";
// The base camp cases rely on this place, since the rules on the empty container at the end of the
// list are tested at chapter 1, level 3. A case that needs other rules brings its own place.
const levelCheck::Place kBaseCampLevel{.chapter = 1, .level = 3};

// Texts 1000 to 1199 exist. The conversations that break a choice rule, such as 1097 to 1146, stay
// inside that range so that no missing text is reported with them, while the case for a missing
// text uses 4000, well outside it.
levelCheck::Context texts() {
    levelCheck::Context context;
    for (int id = 1000; id < 1200; ++id) context.texts.insert(id);
    return context;
}

// Parses the level anew on each call, so one case's change can't leak into the next. The change
// edits the record in place, which a const Record allows, and must run before checkLevel reads it.
// Faults arrive in the returned vector through the collector, which is built on that vector.
std::vector<Fault> check(const std::function<void(const Record&)>& change,
                         levelCheck::Place place = kBaseCampLevel) {
    const Record schema = Record::parse(kGoodLevel, std::string(kFile));
    change(schema);
    std::vector<Fault> faults;
    levelCheck::Faults into(std::string(kFile), faults);
    levelCheck::checkLevel(schema, place, texts(), into);
    return faults;
}

// Returns a reference into the list itself, so a caller can set or erase keys of the object, or
// assign a whole new Record over it. In the unchanged level 0 is the phone, 1 the note and 2 the
// wardrobe; inserting at the front of the list shifts all three.
Record& object(const Record& schema, int i) {
    return schema.list("ostacoli")[i];
}

// This is the baseline for the cases below: a fault in the unchanged level could make one of them
// pass without its change having done anything. Each fault is reported by itself, so a failure
// tells which rule the level breaks.
TEST(LevelCheck, TheGoodLevelKeepsEveryRule) {
    for (const Fault& fault : check([](const Record&) {}))
        ADD_FAILURE() << fault.key << ": " << fault.problem;
}

TEST(LevelCheck, EachRuleNamesTheFileAndTheKey) {
    // The key must match the fault's key exactly, while the problem need only be part of its text.
    // The place falls back to the base camp level, so a case states it only if its rule depends on
    // it. The event case has an empty change: the same conversation that is right in a campaign
    // level is a fault once isEvent is set.
    struct Case {
        std::string_view rule;
        std::function<void(const Record&)> change;
        std::string key, problem;
        levelCheck::Place place = kBaseCampLevel;
    };
    // Positions count from the middle of the floor, with y growing downwards. On a floor 800 high
    // the top edge is at y -400, so the zombie moved to 400, -380 for the last case stands 20
    // below the edge, right at the exit's x of 400. Where a key has a name in brackets, it is the
    // thing's "tipo", or its "classe" if it has none, as in "zombies[0] (2)".
    const std::vector<Case> cases{
        {"required key", [](const Record& s) { s.record("pavimento").erase("w"); }, "pavimento.w",
         "is missing"},
        {"required list", [](const Record& s) { s.erase("luci"); }, "luci", "is missing"},
        {"range", [](const Record& s) { s.list("zombies")[0].set("classe", 50); }, "zombies[0].classe",
         "between 1 and 42"},
        {"objective kind", [](const Record& s) { s.record("obbiettivo").set("tipo", "fetch"); },
         "obbiettivo.tipo", "must be"},
        {"size", [](const Record& s) { s.list("muri")[0].set("w", 0); }, "muri[0].w", "between 1 and 20000"},
        {"base camp: last object",
         [](const Record& s) {
             // The new object lands at index 3, behind the wardrobe, so the list no longer ends
             // with an empty container and the fault is put on the newcomer. The next case keeps
             // the order and fills the wardrobe instead, which puts the fault on index 2.
             s.list("ostacoli").push_back({{"tipo", "arredo"}, {"img", "a"}, {"x", 600}, {"y", 300}});
         },
         "ostacoli[3]", "empty container"},
        {"base camp: empty", [](const Record& s) { object(s, 2).set("contiene", "chiave"); }, "ostacoli[2]",
         "empty container"},
        {"plain zombies", [](const Record& s) { s.list("zombies")[1].set("tipo", "dog"); }, "zombies",
         "two zombies"},
        {"story key", [](const Record& s) { s.record("obbiettivo").set("su", "radio"); }, "obbiettivo.su",
         "story form"},
        {"survival key", [](const Record& s) { object(s, 1).set("pickable", true); }, "obbiettivo.dialogo",
         "survival form"},
        {"prison", [](const Record& s) { s.set("prigione", true); }, "prigione", "prigioneOff"},
        {"English text",
         [](const Record& s) {
             // The whole conversation is replaced, and the key expected names its first text,
             // 4000.
             object(s, 0).set("azione", Record{{"from", 4000}, {"to", 4001}});
         },
         "ostacoli[0].azione.from", "text 4000 is missing in English"},
        {"choice at the start",
         [](const Record& s) {
             // The good conversation also holds 1100 but begins three texts earlier, at 1097.
             // Moving the start onto the choice point itself is the only difference.
             object(s, 0).set("azione", Record{{"from", 1100}, {"to", 1104}});
         },
         "ostacoli[0].azione.from", "starts at choice point 1100"},
        {"one choice a conversation",
         [](const Record& s) {
             // Stretching the end from 1104 to 1146 takes in a second choice point, 1140, besides
             // 1100. The start stays at 1097, so the rule about starting on a choice is not the
             // one that answers.
             object(s, 0).set("azione", Record{{"from", 1097}, {"to", 1146}});
         },
         "ostacoli[0].azione.from", "holds choice points 1100 and 1140"},
        {"no choice in an event",
         [](const Record&) {},
         "ostacoli[0].azione.from",
         "an event has none",
         {.isEvent = true}},
        {"boss keys",
         [](const Record& s) {
             // The two plain zombies stay at 0 and 1, so this one is zombies[2]. It has a "tipo"
             // and a "chiave" but no "dialogoMorte", and the problem must name that missing key.
             s.list("zombies").push_back({{"tipo", "zuduzi"}, {"chiave", "zuduzi"}, {"x", 0}, {"y", 300}});
         },
         "zombies[2].tipo", "\"dialogoMorte\""},
        {"wall face",
         [](const Record& s) {
             // This point is 120 to the side of the wall's own x, while the doorway case stands
             // only 5 from it. The same wall thus gives two different faults, one for its face and
             // one for its door.
             s.list("armi").push_back({{"tipo", "vaso"}, {"x", 120}, {"y", -40}});
         },
         "armi[0] (vaso)", "the face of muri[0] hides and blocks"},
        {"behind a thin wall",
         [](const Record& s) {
             // Unlike the first wall, this one gives neither "piediY" nor "halfHeight". The fault
             // expected differs too: a thing here is out of sight, but is not said to be blocked.
             s.list("muri").push_back({{"piatto", true}, {"x", -500}, {"y", 350}, {"w", 200}, {"h", 126}});
             // The object goes in at the front because the camp needs the wardrobe to stay last.
             // Appending it would break that rule as well, and the fault would sit at ostacoli[3].
             s.list("ostacoli")
                 .insert(s.list("ostacoli").begin(),
                         Record{{"tipo", "arredo"}, {"img", "a"}, {"x", -480}, {"y", 300}});
         },
         "ostacoli[0] (arredo)", "out of sight behind the face of muri[1]"},
        {"doorway",
         [](const Record& s) {
             // Put in front for the same reason, which makes it ostacoli[0] and moves the phone to
             // index 1.
             s.list("ostacoli")
                 .insert(s.list("ostacoli").begin(),
                         Record{{"tipo", "arredo"}, {"img", "a"}, {"x", 5}, {"y", 20}});
         },
         "ostacoli[0] (arredo)", "the doorway of muri[0]"},
        {"exit doorway",
         [](const Record& s) { s.list("zombies")[0].set("x", 400), s.list("zombies")[0].set("y", -380); },
         "zombies[0] (2)", "the exit's doorway"},
    };
    for (const Case& rule : cases) {
        const std::vector<Fault> faults = check(rule.change, rule.place);
        // One matching fault is enough, since a change may break further rules besides the one
        // under test. The file is compared too, so a fault reported against another name doesn't
        // count.
        const bool found = std::ranges::any_of(faults, [&](const Fault& fault) {
            return fault.file == kFile && fault.key == rule.key &&
                   fault.problem.find(rule.problem) != std::string::npos;
        });
        EXPECT_TRUE(found) << rule.rule << ": no fault at " << rule.key;
        // Runs through the faults only to explain a failure: if the expected one is absent,
        // whatever was found instead is listed. Without any fault there is nothing to list, and
        // the expectation above is the only message.
        for (const Fault& fault : faults)
            if (!found) ADD_FAILURE() << rule.rule << " found instead " << fault.key << ": " << fault.problem;
    }
}

// Uses the same wall and object positions as the "behind a thin wall" case, which is a fault
// there. Only the wall's picture differs, so it is the picture that decides whether the object
// counts as hidden.
TEST(LevelCheck, WhatStandsBehindBarsWireOrGlassIsInSight) {
    for (const char* img : {"scenes/arredi/sbarre", "scenes/pavimenti/rete4", "scenes/pavimenti/vetrata"}) {
        const std::vector<Fault> faults = check([img](const Record& s) {
            s.list("muri").push_back(
                {{"piatto", true}, {"x", -500}, {"y", 350}, {"w", 200}, {"h", 126}, {"img", img}});
            s.list("ostacoli")
                .insert(s.list("ostacoli").begin(),
                        Record{{"tipo", "arredo"}, {"img", "a"}, {"x", -480}, {"y", 300}});
        });
        // No fault of any kind is accepted, so the added wall and object must keep all the other
        // rules too. That is again why the object is inserted in front of the wardrobe.
        for (const Fault& fault : faults) ADD_FAILURE() << img << ": " << fault.key << ": " << fault.problem;
    }
}

// The phone's conversation holds 1100, so it has to go first; otherwise the result would have two
// entries. What remains is the choice point that the special action brings without any "from" or
// "to" in the level.
TEST(LevelCheck, TheSawsBenchHoldsTheSawsChoicePoint) {
    const Record schema = Record::parse(kGoodLevel, std::string(kFile));
    object(schema, 0).erase("azione");
    object(schema, 0).set("azioneSpeciale", "sega");
    EXPECT_THAT(levelCheck::choicesHeld(schema), testing::ElementsAre(1354));
}

TEST(LevelCheck, AGratesLeversCanBeTheObjective) {
    // Returns a change ready for check(). It copies its captures, because the inner function runs
    // after this one has returned; the lever name is a view of a string literal, which outlives
    // both.
    const auto onLever = [](std::string_view lever, int single) {
        return [=](const Record& s) {
            s.record("obbiettivo").set("su", std::string(lever));
            // Assigning a whole Record drops the phone together with its key and conversation, so
            // the objective can be met only through a lever of the grate.
            object(s, 0) = Record{{"tipo", "arredo"},  {"chiave", "grate"}, {"img", "scenes/arredi/sbarre"},
                                  {"isGriglia", true}, {"x", 200},          {"y", 200}};
            // With 0 the key is left out altogether, rather than written as 0.
            if (single) object(s, 0).set("levaSingola", single);
        };
    };
    EXPECT_THAT(check(onLever("grate_leva_2", 0)), IsEmpty());
    EXPECT_THAT(check(onLever("grate_leva_1", 1)), IsEmpty());
    // With "levaSingola" set to 1 the first lever is accepted and the second is not. The count is
    // asserted before faults[0] is read, as indexing an empty vector would be undefined.
    const std::vector<Fault> faults = check(onLever("grate_leva_2", 1));
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].key, "obbiettivo.su");
}

TEST(LevelCheck, LevelsNotWrittenYetAreListedAndFailNothing) {
    // The process number keeps test runs that go on at the same time out of each other's folders,
    // and a leftover folder of the same name is cleared before use.
    const fs::path content = fs::temp_directory_path() / concat("levelCheck", getpid());
    fs::remove_all(content);
    const fs::path chapter = content / "lib/src/scenes/livelli/1";
    fs::create_directories(chapter);
    // The order makes five levels, counted from 1, while the faults count entries from 0: the
    // second "good" is [1] and "gone" is [4]. With five names given, levels 6 to 20 are what the
    // report lists as missing.
    std::ofstream(chapter / "_ordine.json") << R"(["good", "good", "odd", "built", "gone"])";
    std::ofstream(chapter / "good.json") << kGoodLevel;
    std::string odd(kGoodLevel);
    // The 13 characters replaced are exactly the key, the colon, the space and -63. The file stays
    // valid JSON and only the type of the value is wrong.
    odd.replace(odd.find(R"("piediY": -63)"), 13, R"("piediY": "up")");
    std::ofstream(chapter / "odd.json") << odd;
    // A level written as a source is checked as the level file it makes.
    std::ofstream(chapter / "built.level") << "level 800 400\nsofa 1 2\n";
    // The order doesn't name this file, yet it must be checked. Its floor is a number where an
    // object is expected, which is the fault looked for below.
    std::ofstream(chapter / "tutorial.json") << "{\"pavimento\": 3}";
    // Written before the order names it.
    std::ofstream(chapter / "spare.json") << "{\"pavimento\": 3}";

    const levelCheck::Report report = levelCheck::checkContent(content);
    fs::remove_all(content);
    std::vector<std::string> found;
    // File, key and problem are joined with single spaces, so a fault without a key shows two in a
    // row, as in the text expected for odd.json.
    for (const Fault& fault : report.faults)
        found.push_back(concat(fault.file, " ", fault.key, " ", fault.problem));
    EXPECT_THAT(found, testing::Contains(HasSubstr("_ordine.json [1] names \"good\" twice")));
    EXPECT_THAT(found, testing::Contains(HasSubstr("_ordine.json [4] names \"gone\", which has no file")));
    // What a reader logs of a value of the wrong type counts against the file.
    EXPECT_THAT(found, testing::Contains(HasSubstr("1/odd.json  \"piediY\" is not a number")));
    EXPECT_THAT(found, testing::Contains(HasSubstr("1/built.level:2: 'sofa' is no command")));
    EXPECT_THAT(found, testing::Contains(HasSubstr("1/tutorial.json pavimento is not an object")));
    EXPECT_THAT(found, testing::Contains(HasSubstr("1/spare.json pavimento is not an object")));
    // The good level, checked as level 1 and 2 of the chapter, adds nothing; the texts folder is absent.
    EXPECT_THAT(found, testing::Each(testing::Not(HasSubstr("good.json pavimento"))));
    // Unwritten levels go to the missing list, apart from the faults. The same holds for a chapter
    // without an order file and for an event without a level.
    EXPECT_THAT(report.missing, testing::Contains(HasSubstr("levels 6 to 20 of chapter 1")));
    EXPECT_THAT(report.missing, testing::Contains(HasSubstr("livelli/2/_ordine.json")));
    EXPECT_THAT(report.missing, testing::Contains(HasSubstr("livelli/eventi/625.json")));
}

// Keeps spaces and line ends, which the campaign cases need because they search for exact pieces
// of text. A file that can't be opened gives an empty string, so the caller has to check for that.
std::string readAll(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LevelCheck, TheCampaignPlacesEachThingOnceAndAgreesWithTheLevels) {
    const std::string table = readAll("content/campaign.json");
    ASSERT_FALSE(table.empty());
    // The good level stands as 1-3, where the table has the back gardens.
    const Record good = Record::parse(kGoodLevel, std::string(kFile));
    // The key is chapter and level. Only 1-3 is present, so rules that compare the table with a
    // level have just this one to work on.
    const std::map<std::pair<int, int>, levelCheck::PlacedLevel> levels{
        {{1, 3}, {good, "good", std::string(kFile), levelCheck::choicesHeld(good)}}};
    struct Case {
        std::string_view rule, from, to;
        std::string key, problem;
    };
    // The table is changed as text, and only the first place where "from" occurs is replaced. An
    // empty "from" leaves it alone: there the fault comes from the good level, which has neither
    // the file name nor the kind "4" that the table gives for 1-3. Taking "2" out of the kinds
    // makes the good level's zombie of class 2 appear too early.
    const std::vector<Case> cases{
        {"a kind twice", R"("kinds": ["3"])", R"("kinds": ["3", "1"])", "1-2",
         "kind \"1\" is placed already at 1-1"},
        {"a kind nowhere", R"("kinds": ["3"])", R"("kinds": [])", "chapters", "kind \"3\" is placed nowhere"},
        {"no such kind", R"("kinds": ["3"])", R"("kinds": ["3", "99"])", "1-2.kinds",
         "no page in the bestiary"},
        {"a choice nowhere", R"(, "choice": 1152)", "", "chapters",
         "choice point \"1152\" is placed nowhere"},
        {"the camp's levels",
         R"("level": 2, "file": "garage", "place": "the garage and the drive", "objective": "oggetto", "baseCamp": false)",
         R"("level": 2, "file": "garage", "place": "the garage and the drive", "objective": "oggetto", "baseCamp": true)",
         "1-2.baseCamp", "does not list"},
        {"the file", "", "", "1-3.file", "the order names \"good\""},
        {"kinds in the file", "", "", "1-3.kinds", "\"4\" is nowhere in livelli/1/good.json"},
        {"a kind before it is brought", R"("kinds": ["1", "2"])", R"("kinds": ["1"])", "1-3.kinds",
         "has \"2\", which the table brings only later"},
        {"a beat nowhere", R"("beats": ["chat _1_1"])", R"("beats": [])", "chapters",
         "beat \"chat _1_1\" is placed nowhere"},
    };
    const fs::path content = fs::temp_directory_path() / concat("campaign", getpid());
    fs::create_directories(content);
    for (const Case& rule : cases) {
        std::string changed = table;
        if (!rule.from.empty()) {
            // If the table's wording has changed and the text is gone, the test stops here with
            // the rule's name, instead of checking an unchanged table.
            const std::size_t at = changed.find(rule.from);
            ASSERT_NE(at, std::string::npos) << rule.rule;
            changed.replace(at, rule.from.size(), rule.to);
        }
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before checkCampaign reads it. Opening it again for the next case empties it
        // first.
        std::ofstream(content / "campaign.json") << changed;
        levelCheck::Report report;
        levelCheck::checkCampaign(content, levels, report);
        // Other faults are tolerated, because the good level doesn't match the table's 1-3 even
        // before a change.
        EXPECT_TRUE(std::ranges::any_of(report.faults, [&](const Fault& fault) {
            return fault.file == "campaign.json" && fault.key == rule.key &&
                   fault.problem.find(rule.problem) != std::string::npos;
        })) << rule.rule;
    }
    fs::remove_all(content);
}

// A kind the table brings must be there to be killed: a body that lies dead from the start does not count.
TEST(LevelCheck, AKindTheTableBringsCanBeKilledInItsLevel) {
    const fs::path content = fs::temp_directory_path() / concat("campaignAlive", getpid());
    fs::create_directories(content);
    fs::copy_file("content/campaign.json", content / "campaign.json");
    // Gives back only the problems at 1-3.kinds, since the good level also disagrees with the
    // table in other ways, such as its file name.
    const auto kindFaults = [&](bool lyingDead) {
        const Record good = Record::parse(kGoodLevel, std::string(kFile));
        // Class 4 is the kind the table brings at 1-3 and the good level lacks. The same body is
        // used both times, and "inerme" alone makes it one that lies dead.
        Record body{{"classe", 4}, {"x", 0}, {"y", 300}};
        if (lyingDead) body.set("inerme", true);
        good.list("zombies").push_back(body);
        const std::map<std::pair<int, int>, levelCheck::PlacedLevel> levels{
            {{1, 3}, {good, "good", std::string(kFile), levelCheck::choicesHeld(good)}}};
        levelCheck::Report report;
        levelCheck::checkCampaign(content, levels, report);
        std::vector<std::string> found;
        for (const Fault& fault : report.faults)
            if (fault.key == "1-3.kinds") found.push_back(fault.problem);
        return found;
    };
    // Exactly one problem is expected, and its wording differs from the "is nowhere" given when
    // the level has no such body at all.
    EXPECT_THAT(kindFaults(true), testing::ElementsAre(HasSubstr("\"4\" only lies dead")));
    EXPECT_THAT(kindFaults(false), IsEmpty());
    fs::remove_all(content);
}

}  // namespace
}  // namespace mirefall
