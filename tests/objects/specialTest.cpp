/*
 * Presses special objects as a player would and works their close-ups by tapping at fixed screen
 * positions. An open close-up freezes play, so isCongelato tells whether it is still up. What a
 * puzzle brings about is read from the notes of its "onEnd" command, the inventory and the spoken
 * lines. After a try the tests wait about two seconds before they press the same object again.
 */
#include "media/images/imgLoader.h"
#include "objectFixture.h"
#include "world/inventory.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Special = ObjectFixture;

// Ends in a comma, so at least one field must follow it. The y of 0 takes the place of the
// fixture's default of -15.
const std::string kPlace = R"("tipo": "arredo", "img": "scenes/arredi/gnomo", "inerme": true, "y": 0, )";

// Puts an item straight into the inventory, with a small rectangle as its picture, so no pickup
// has to be played.
void carry(std::string_view item) {
    inventory::add(newRect(level().inventoryGrp, 0, 0, 5, 5), std::string(item));
}

// Hotspots speak through updateConversation, which the base fixture does not replace. Their lines
// go into the same `spoken` list, and each talk ends by itself after 100 ms.
class Hotspot : public Special {
protected:
    Hotspot() {
        inventory::init();
        level().updateConversation = [this](int from, std::optional<int>, Action onEnd) {
            spoken.push_back(from);
            util::makeTimer(100ms, onEnd);
        };
    }
};

TEST_F(Hotspot, WantsItsItemOnlyWhileItsConditionHolds) {
    Ostacolo& door = build(kPlace + R"("chiave": "door")");
    Ostacolo& place = build(kPlace + R"("azioneSpeciale": "hotspot", "se": "door.isAperta", "reagisci": "key",
                                        "onEnd": "test.note#solved")");
    int done = 0;
    place.onDone = [&done] { ++done; };
    carry("key");
    // The right item is carried but the condition fails, so the key must stay and play must not
    // remain frozen.
    press(place);
    wait(2100ms);
    EXPECT_TRUE(inventory::isInInventory("key")) << "the door is shut";
    EXPECT_FALSE(util::state().isCongelato);

    // Only the door changes between the two tries, which shows that "se" is read at each press and
    // not when the place is built.
    door.isAperta = true;
    press(place);
    wait(2100ms);
    EXPECT_FALSE(inventory::isInInventory("key"));
    EXPECT_THAT(notes, ElementsAre("solved"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(press(place)) << "a solved hotspot is spent";
    EXPECT_FALSE(util::state().isCongelato);
}

TEST_F(Hotspot, ExplainsAndTriesAnotherItemAtOnce) {
    Ostacolo& place = build(kPlace + R"("azioneSpeciale": "hotspot", "reagisci": "key", "descrFrom": 618,
                                        "descrTo": 619, "altriReagisci": ["spoon", "fork"],
                                        "onTry": "test.note#tried", "onEnd": "test.note#solved")");
    // The fork is listed only under "altriReagisci": it is used up and runs "onTry", but "onEnd"
    // does not run and the place stays open.
    carry("fork");
    press(place);
    wait(2100ms);
    EXPECT_THAT(spoken, ElementsAre(618));
    EXPECT_THAT(notes, ElementsAre("tried"));
    EXPECT_FALSE(inventory::isInInventory("fork"));
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_TRUE(press(place)) << "the other item does not solve it";
}

TEST_F(Hotspot, CountsTowardsAStepPuzzle) {
    level().piattaforme = 0;
    std::vector<int> counts;
    level().onPiattaformaRisolta = [&counts](int solved) { counts.push_back(solved); };
    // Each hotspot uses up its key, so every round carries a new one. The hook receives the
    // running total.
    for (int i = 0; i < 3; ++i) {
        Ostacolo& place = build(kPlace + R"("azioneSpeciale": "hotspot", "reagisci": "key")");
        carry("key");
        press(place);
        wait(2100ms);
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
}

TEST_F(Hotspot, APitOnlyAsksWhatItWants) {
    Ostacolo& pit = build(kPlace + R"("isVoragine": true)");
    EXPECT_TRUE(press(pit));
    wait(2100ms);
    EXPECT_TRUE(press(pit)) << "nothing solves it but filling it";
    EXPECT_FALSE(util::state().isCongelato);
}

TEST_F(Special, BoltCuttersBoughtForTheLevelOpenThePadlockAtOnce) {
    inventory::init();
    Ostacolo& padlock = build(kPlace + R"("azioneSpeciale": "catenaccio", "onEnd": "test.note#open")");
    // Building the padlock is enough to set this; nothing has been pressed yet.
    EXPECT_TRUE(level().perShop.catenaccio);
    carry("spoon");
    press(padlock);
    wait(2100ms);
    EXPECT_TRUE(padlock.serrato) << "without the cutters it only rattles";
    // The cutters exist only as this flag and never enter the inventory, so the spoon is still the
    // one item there at the end.
    level().tronchesi = true;
    press(padlock);
    wait(2s);
    EXPECT_THAT(notes, ElementsAre("open"));
    EXPECT_FALSE(padlock.serrato);
    EXPECT_TRUE(padlock.distruggimi);
    EXPECT_THAT(inventory::keys(), ElementsAre("spoon"));
}

TEST_F(Special, UnknownInteractionsAreNamed) {
    build(kPlace + R"("azioneSpeciale": "teleport")");
    // The message comes when the object is built, without any press.
    EXPECT_TRUE(logged("teleport"));
}

// The even valves can never add up to 5, while [1, 2] does make 3 and must be refused all the
// same. Each puzzle is named in the log when built, still opens, and can be left.
TEST_F(Special, PuzzlesThatCannotBeSolvedAreNamedAndCanBeLeft) {
    for (const std::string& fields :
         {R"("azioneSpeciale": "rubinetti", "vals": [2, 4, 6, 8, 10, 12, 14], "goal": 5)",
          R"("azioneSpeciale": "rubinetti", "vals": [1, 2], "goal": 3)",
          R"("azioneSpeciale": "lucchetto", "goal": [1, 2, 12, 3])",
          R"("azioneSpeciale": "lucchetto", "goal": [1, 2, 3])"}) {
        // Drops the messages of the previous puzzle, so that the check below sees only those of
        // this one.
        lines.clear();
        Ostacolo& puzzle = build(kPlace + fields);
        EXPECT_TRUE(logged("test") && logged("goal")) << fields;
        press(puzzle);
        EXPECT_TRUE(util::state().isCongelato);
        if (fields.find("rubinetti") != std::string::npos) {
            // Open the first two valves: with [1, 2] they would make the goal of 3.
            for (const Vec2 valve : {Vec2{80, 162}, Vec2{176, 92}}) {
                tap(valve);
                wait(1100ms);
            }
            wait(1100ms);
            EXPECT_TRUE(util::state().isCongelato) << "solved anyway: " << fields;
        }
        // This spot leaves a close-up without solving it.
        tap({680, 350});
        EXPECT_FALSE(util::state().isCongelato) << fields;
        wait(2100ms);
    }
}

// The word in "contieneZombie" decides the entry: "dog" is passed on as a "tipo" of its own, while
// "up" and "crawls" leave it empty, set "classe" to 1 and differ only in "stato".
TEST_F(Special, AZombieBehindAPassageComesOutSolidAndAsItsKindWants) {
    struct Case {
        const char* behind;
        const char* tipo;
        int classe;
        const char* stato;
    };
    for (const Case& each :
         {Case{"dog", "dog", 0, "dormi"}, Case{"up", "", 1, "attiva"}, Case{"crawls", "", 1, "sdraiato"}}) {
        // Each round must find exactly one entry, its own.
        zombieEntries.clear();
        Ostacolo& kennel = build(kPlace + R"("azioneSpeciale": "passaggio", "fileName": "cuccia",
                                              "contieneZombie": ")" +
                                 each.behind + "\"");
        ASSERT_TRUE(press(kennel)) << each.behind;
        tap({120, 350});
        // 900 ms and then 200 ms more bracket the second for which the close-up stays.
        wait(900ms);
        EXPECT_TRUE(util::state().isCongelato) << "the close-up waits a second: " << each.behind;
        wait(200ms);
        EXPECT_FALSE(util::state().isCongelato) << each.behind;
        ASSERT_EQ(zombieEntries.size(), 1u) << each.behind;
        const Record& zombie = zombieEntries.front();
        EXPECT_TRUE(zombie.flag("creaBody")) << each.behind;
        EXPECT_EQ(zombie.text("tipo", ""), each.tipo) << each.behind;
        EXPECT_EQ(zombie.integer("classe", 0), each.classe) << each.behind;
        EXPECT_EQ(zombie.text("stato"), each.stato) << each.behind;
        EXPECT_EQ(zombie.number("x"), 50) << "beside the kennel: " << each.behind;
        wait(2100ms);
        EXPECT_FALSE(press(kennel)) << "spent after one use: " << each.behind;
    }
}

TEST_F(Special, TheSawAndTheActionAreSpentOnlyAtTheCut) {
    inventory::init();
    Ostacolo& bench = build(kPlace + R"("azioneSpeciale": "sega")");
    int done = 0;
    bench.onDone = [&done] { ++done; };
    press(bench);
    wait(2100ms);
    EXPECT_THAT(spoken, ElementsAre(1351)) << "without the saw there is only talk";

    carry("sega");
    // One tap is one stroke, with a pause for it to play out before the next.
    const auto sawAway = [this](int strokes) {
        for (int i = 0; i < strokes; ++i) {
            tap({200, 150});
            wait(300ms);
        }
    };
    press(bench);
    wait(200ms);
    // Three strokes do not finish the cut, so leaving now must cost neither the saw nor the
    // action.
    sawAway(3);
    tap({680, 350});
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_TRUE(inventory::isInInventory("sega")) << "leaving early keeps the saw";
    EXPECT_EQ(done, 0);
    wait(2100ms);

    ASSERT_TRUE(press(bench)) << "and the action";
    wait(200ms);
    sawAway(8);
    wait(1500ms);
    EXPECT_FALSE(inventory::isInInventory("sega"));
    EXPECT_EQ(done, 1);
    // The whole test's talk in order: 1351 from the try without the saw, the rest from the two
    // sittings with it.
    EXPECT_THAT(spoken, ElementsAre(1351, 1353, 1353, 1359));
    wait(200ms);
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_FALSE(press(bench));
}

/// Taps the keys of a keypad or telephone that is open.
void dial(RunFixture& run, std::string_view keys) {
    // The keys lie in rows of three, 60 units apart, and a key's place in this string gives its
    // column and row. "5" has index 4, so it is tapped at x 400 + 60 * 0 and y 140 + 60 * 1.
    // `keys` may hold only characters from this string.
    constexpr std::string_view kLayout = "123456789*0#";
    for (const char key : keys) {
        const int n = static_cast<int>(kLayout.find(key));
        run.tap({400.0 + 60 * (n % 3 - 1), 140.0 + 60 * (n / 3)});
        run.wait(250ms);
    }
}

TEST_F(Special, AKeypadTakesSixKeysAndOpensOnlyToItsCode) {
    Ostacolo& keypad = build(kPlace + R"("azioneSpeciale": "tastierinoNumerico", "soluzione": "1*1#90",
                                         "sangue": true, "onEnd": "test.note#open")");
    press(keypad);
    wait(100ms);
    // Counts the fingerprint pictures on the close-up. It reads the first child of grpChoices, so
    // the keypad must be open when it is called.
    const auto prints = [] {
        int count = 0;
        for (const Ref<Node>& child : level().grpChoices->children().front()->asGroup()->children())
            if (const auto* picture = dynamic_cast<const Picture*>(child.get()))
                count += picture->fileName.find("/tel/fp") != std::string::npos;
        return count;
    };
    // The code has six keys but 1 occurs twice, which leaves five different ones.
    EXPECT_EQ(prints(), 5) << "once on each of 1, *, #, 9 and 0";
    dial(*this, "12345");
    EXPECT_TRUE(util::state().isCongelato) << "five keys leave it open";
    // The sixth key ends the try, right or wrong. A wrong code closes the keypad without running
    // "onEnd".
    dial(*this, "6");
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_THAT(notes, IsEmpty());
    wait(2100ms);

    press(keypad);
    wait(100ms);
    dial(*this, "1*1#90");
    EXPECT_THAT(notes, ElementsAre("open"));
    EXPECT_FALSE(press(keypad));
}

TEST_F(Special, OnlyRaroruzasNumberEndsTheTelephone) {
    Ostacolo& telephone = build(kPlace + R"("azioneSpeciale": "telefona")");
    // A wrong number of three digits closes the telephone and leaves it usable.
    for (const char* number : {"111", "123"}) {
        press(telephone);
        wait(100ms);
        dial(*this, number);
        EXPECT_FALSE(util::state().isCongelato) << number;
        wait(2100ms);
        // Asks only whether an action is offered and does not carry it out, so the telephone stays
        // closed for the next round.
        EXPECT_TRUE(telephone.possibileAzione()) << number;
    }
    press(telephone);
    wait(100ms);
    dial(*this, "548");
    // The list holds this one line, so the two wrong numbers started no dialogue.
    EXPECT_THAT(spoken, ElementsAre(1087));
    // Longer than the 100 ms after which the fixture ends a dialogue, and that end lets play go
    // on.
    wait(200ms);
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_FALSE(press(telephone));
}

}  // namespace
}  // namespace mirefall
