// The frame list, script commands, figures and the level's small services.
#include <set>

#include "support/levelFixture.h"

namespace mirefall {
namespace {

using LevelTest = LevelFixture;
using testing::ElementsAre;

// Entries added during a pass wait for the next one, and an entry may remove itself or even the
// level without upsetting the pass.
TEST_F(LevelTest, FrameListMayChangeWhileItRuns) {
    std::string ran;
    FrameEntryId first = 0;
    // A step that removes itself keeps what it holds until it returns, while steps added behind it grow
    // the list.
    first = level().addFrameEntry([&, letter = std::string(40, 'a')] {
        level().rimuoviMetodoFrame(first);
        // Entries without an action are accepted; 600 of them make the list grow while one of its
        // steps is still running.
        for (int i = 0; i < 600; ++i) level().addFrameEntry(nullptr);
        level().addFrameEntry([&] { ran += 'c'; });
        // Reads the captured string after the entry has removed itself, so the closure must live
        // until it returns. Forty letters make the string long enough to need its own memory.
        ran += letter.substr(0, 1);
    });
    level().addFrameEntry([&] { ran += 'b'; });
    step(2);
    // The first pass gives "ab", since the new entry waits; the second gives "bc", the first entry
    // being gone.
    EXPECT_EQ(ran, "abbc");

    level().addFrameEntry([] { scenes::removeCurrent(); });
    level().addFrameEntry([&] { ran += '!'; });
    // The next pass adds "bc" and then removes the scene, so the '!' behind it does not run, and
    // the second step finds no level.
    step(2);
    EXPECT_EQ(ran, "abbcbc");
    EXPECT_EQ(currentLevel(), nullptr);
}

// Pausing must hold back game time as well as entries, while those marked unstoppable go on.
TEST_F(LevelTest, PauseHoldsTimersStoppableEntriesAndTheEndOfADialogue) {
    int stoppable = 0, unstoppable = 0, timers = 0, endings = 0;
    level().addFrameEntry([&] { ++stoppable; });
    level().addFrameEntry([&] { ++unstoppable; }, FrameEntry::unstoppable);
    util::makeTimer(100ms, [&] { ++timers; });
    level().onTermineConversazione = [&] { ++endings; };
    level().pauseGame();
    step(90);
    // Ninety paused frames move the unstoppable count alone. After resuming, the same number is
    // enough for the timer and the dialogue's end, and each comes once.
    EXPECT_THAT((std::array{stoppable, unstoppable, timers, endings}), ElementsAre(0, 90, 0, 0));
    level().resumeGame();
    step(90);
    EXPECT_THAT((std::array{stoppable, unstoppable, timers, endings}), ElementsAre(90, 180, 1, 1));
}

// Sleeping skips an entry but keeps its place in the order, and an entry may put itself to sleep
// from within its own call.
TEST_F(LevelTest, ASleepingEntryIsPassedByUntilItIsWoken) {
    std::string ran;
    FrameEntryId a = 0, b = 0, c = 0;
    a = level().addFrameEntry([&] {
        ran += 'a';
        level().sleepFrameEntry(a);
    });
    // Being unstoppable protects from a pause, not from sleep: b is put to sleep below like the
    // others.
    b = level().addFrameEntry([&] { ran += 'b'; }, FrameEntry::unstoppable);
    // Woken within the call in which it fell asleep, it stays awake.
    c = level().addFrameEntry([&] {
        ran += 'c';
        level().sleepFrameEntry(c);
        level().wakeFrameEntry(c);
    });
    step(2);
    // Pass one runs "abc" and sends a to sleep, so pass two runs "bc".
    EXPECT_EQ(std::exchange(ran, ""), "abcbc");
    level().sleepFrameEntry(b);
    step(1);
    level().wakeFrameEntry(a);
    step(1);
    // With a and b asleep the first step gives "c"; once a is woken the second gives "ac", after
    // which a sleeps again.
    EXPECT_EQ(std::exchange(ran, ""), "cac");
    level().wakeFrameEntries();
    step(1);
    EXPECT_EQ(std::exchange(ran, ""), "abc");
    level().sleepFrameEntry(b);
    level().rimuoviMetodoFrame(a);
    // Waking them all brings back b but not a, which was removed while asleep.
    level().wakeFrameEntries();
    step(1);
    EXPECT_EQ(ran, "bc");
}

// Changes made by a running entry take effect at once for those behind it, except that newly added
// entries wait for the next pass.
TEST_F(LevelTest, AnEntryMayRemoveSleepOrWakeOthersWhileThePassRuns) {
    std::string ran;
    int pass = 0;
    FrameEntryId a = 0, b = 0, c = 0, d = 0;
    // On the first pass the first entry grows the list and changes the standing of those behind it, which
    // the same pass must heed; on the second the last one removes the first, which has already run.
    a = level().addFrameEntry([&] {
        ran += 'a';
        if (++pass != 1) return;
        for (int i = 0; i < 600; ++i) level().addFrameEntry(nullptr);
        level().addFrameEntry([&] { ran += 'f'; });
        level().wakeFrameEntry(b);
        level().rimuoviMetodoFrame(c);
        level().sleepFrameEntry(d);
    });
    b = level().addFrameEntry([&] { ran += 'b'; });
    c = level().addFrameEntry([&] { ran += 'c'; });
    d = level().addFrameEntry([&] { ran += 'd'; });
    level().addFrameEntry([&] {
        ran += 'e';
        if (pass == 2) level().rimuoviMetodoFrame(a);
    });
    // Put to sleep before the first pass, so b can run in it only if the wake call from a is
    // heeded at once.
    level().sleepFrameEntry(b);
    step(3);
    // In pass one a wakes b, removes c and puts d to sleep, leaving "abe". Pass two adds f at the
    // end, and e then removes a, which has already run. Pass three has "bef".
    EXPECT_EQ(std::exchange(ran, ""),
              "abe"
              "abef"
              "bef");
    level().wakeFrameEntry(d);
    step(1);
    // Once woken, d runs in its old place between b and e.
    EXPECT_EQ(ran, "bdef");
}

// Removing the first entry may shift the others, so sleep and the unstoppable mark must move with
// the entry they belong to, and the ids must still find it.
TEST_F(LevelTest, EntriesKeepTheirStandingWhenThoseBeforeThemGo) {
    std::string ran;
    FrameEntryId first = 0, asleep = 0;
    first = level().addFrameEntry([&] { ran += 'a'; });
    asleep = level().addFrameEntry([&] { ran += 'b'; });
    level().addFrameEntry([&] { ran += 'c'; }, FrameEntry::unstoppable);
    level().addFrameEntry([&] { ran += 'd'; });
    level().sleepFrameEntry(asleep);
    level().rimuoviMetodoFrame(first);
    // Here b stays asleep though the entry before it has gone, leaving "cd".
    step(1);
    EXPECT_EQ(std::exchange(ran, ""), "cd");
    // Paused, only the unstoppable one runs, wherever it now lies in the list.
    level().pauseGame();
    step(1);
    level().resumeGame();
    EXPECT_EQ(std::exchange(ran, ""), "c");
    level().wakeFrameEntry(asleep);
    step(1);
    EXPECT_EQ(ran, "bcd");
}

// The end of a dialogue must not depend on a stoppable entry running in that frame; here the
// test's own entry is already asleep when the callback is set.
TEST_F(LevelTest, ASleepingStoppableEntryStillLetsADialogueEnd) {
    int endings = 0;
    FrameEntryId quiet = 0;
    quiet = level().addFrameEntry([&] { level().sleepFrameEntry(quiet); });
    step(1);
    level().onTermineConversazione = [&] { ++endings; };
    wait(1100ms);
    EXPECT_EQ(endings, 1);
}

TEST_F(LevelTest, CommandsReachKeysTagsCountersAndDelays) {
    std::string calls;
    // Makes a thing whose "say" records its name and first argument. The name is captured by copy
    // because the parameter is gone by the time a command calls the method.
    const auto add = [&](std::string name, std::string chiave, std::string tag) -> Entity& {
        Entity& thing = addThing({});
        thing.chiave = chiave;
        thing.tag = tag;
        thing.defineMethod("say", [&calls, name](const ScriptArgs& args) { calls += name + args.text(0); });
        return thing;
    };
    add("A", "door", "");
    add("B", "door", "");
    add("C", "", "pack");
    Entity& last = add("D", "", "pack");

    // A key reaches the first thing that bears it, hence A without B, while a tag reaches both C
    // and D. The argument 0.5 arrives as 0. Counter n runs its command only when it reaches 2, so
    // the first and third calls are silent. Unknown names and malformed commands do nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"door.say", "A"},
        {"pack.say#x,door.say#0.5", "CxDxA0"},
        {"counter=n=2=door.say,counter=n=2=pack.say,counter=n=2=door.say", "CD"},
        {"nobody.say,door.fly,door,counter=n,wait=5,>,=", ""},
    };
    for (const auto& [commands, expected] : cases) {
        runCommands(commands);
        EXPECT_EQ(std::exchange(calls, ""), expected) << commands;
    }

    // The tag is looked up when the 500 ms are over and not when the command is given, so D,
    // removed meanwhile, does not answer.
    doOnEnd("later=500=pack.say");
    last.remove();
    wait(400ms);
    EXPECT_EQ(calls, "");
    wait(200ms);
    EXPECT_EQ(calls, "C");

    doOnEnd("gameOver");
    EXPECT_TRUE(level().gameOverDone && hero().vita == 0);
}

// The limit must count calls in total and not just nesting: twenty levels are shallow, but
// doubling at each makes far too many.
TEST_F(LevelTest, CommandsThatSetEachOtherOffWithoutEndAreStoppedOnce) {
    int calls = 0;
    Entity& loop = addThing({});
    loop.chiave = "loop";
    // Each call sets off two more, as a level's objects might: for ever, or twenty deep, which is a
    // million calls.
    for (const int deepest : {std::numeric_limits<int>::max(), 20}) {
        loop.defineMethod("again", [&calls, deepest](const ScriptArgs& args) {
            ++calls;
            if (const int depth = static_cast<int>(args.number(0)); depth < deepest)
                runCommands(concat("loop.again#", depth + 1, ",loop.again#", depth + 1));
        });
        calls = 0;
        // Cleared for each round, so that the count below covers this round's messages alone.
        lines.clear();
        doOnEnd("loop.again#0");
        EXPECT_LE(calls, 1000) << deepest;
        // One message for the whole runaway, not one for each command that was refused.
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [](const std::string& line) {
                                            return line.find("set each other off without end") != line.npos;
                                        }),
                  1)
            << deepest;
    }

    // The next command starts afresh.
    calls = 0;
    loop.defineMethod("again", [&calls](const ScriptArgs&) { ++calls; });
    doOnEnd("loop.again");
    // A guard still tripped from before would leave this at 0.
    EXPECT_EQ(calls, 1);
}

// A turn has two stages: faceIt starts the animation, and the figure flips only when that
// animation reports its end.
TEST_F(LevelTest, AFigureTurnsWhenItsAnimationEndsAndKeepsItsSize) {
    Figure& boss = addZombie({});
    boss.node()->setScale(boss.unitaDiScala = 2);
    Action endTurn;
    // Keeps the end callback instead of calling it, so the test decides when the turn is over.
    boss.overrideAnimation("turn", [&](Action onEnd) { endTurn = onEnd; });
    boss.overrideAnimation("stay", [](Action) {});

    // Ten units behind is still too near to turn for; eleven is enough.
    EXPECT_FALSE(boss.faceIt(boss.x() - 10));
    EXPECT_TRUE(boss.faceIt(boss.x() - 11));
    EXPECT_EQ(boss.facing(), 1);
    endTurn();
    // The flip changes the sign and keeps the size, so a scale of 2 becomes -2 and not -1.
    EXPECT_EQ(boss.node()->xScale, -2);
    boss.invoke("gira");
    endTurn();
    EXPECT_EQ(boss.node()->xScale, 2);
}

// A later override of the same name replaces the earlier one, and an empty action removes it,
// which lets the sheet's own animation play again.
TEST_F(LevelTest, AnOverriddenAnimationStandsInForTheSheetsUntilItIsTakenAway) {
    Figure& zombie = addZombie({});
    std::vector<std::string> heard;
    zombie.overrideAnimation("walk", [&heard](Action) { heard.push_back("first"); });
    zombie.overrideAnimation("walk", [&heard](Action) { heard.push_back("second"); });
    // One that takes itself away and makes room for many more while it runs.
    zombie.overrideAnimation("shrug", [&heard, &zombie](Action) {
        zombie.overrideAnimation("shrug", {});
        // Twenty additions may move the stored overrides about while this one runs, yet what it
        // captured must still be good for the push that follows.
        for (int i = 0; i < 20; ++i) zombie.overrideAnimation(concat("extra", i), [](Action) {});
        heard.push_back("shrug");
    });
    zombie.play("walk");
    zombie.play("shrug");
    EXPECT_THAT(heard, ElementsAre("second", "shrug"));
    // An override plays nothing on the sheet, so the figure is still in "stay" after both calls.
    EXPECT_TRUE(zombie.isPlaying("stay"));
    EXPECT_FALSE(zombie.hasAnimation("shrug"));
    EXPECT_TRUE(zombie.hasAnimation("extra19"));

    zombie.overrideAnimation("walk", {});
    zombie.play("walk");
    EXPECT_TRUE(zombie.isPlaying("walk"));
    // An alias plays another animation under a new name: asking for "amble" shows "stay".
    zombie.aliasAnimation("amble", "stay");
    zombie.play("amble");
    EXPECT_TRUE(zombie.isPlaying("stay"));
    EXPECT_THAT(heard, ElementsAre("second", "shrug"));
}

// Adding, removing and aliasing must leave hasAnimation exact, both for names that are there and
// for those that are not.
TEST_F(LevelTest, EveryOverriddenNameIsFoundWhateverElseIsAddedOrTakenAway) {
    Figure& zombie = addZombie({});
    // Names of many lengths and first letters, so that several share a bit of the figure's filter.
    std::vector<std::string> names;
    // The number at the end keeps names distinct while lengths run from 1 to 9 letters: i = 10
    // gives two letters k and then 10, "kk10".
    for (int i = 0; i < 90; ++i)
        names.push_back(concat(std::string(i % 9 + 1, static_cast<char>('a' + i % 23)), i));
    std::set<std::string> overridden;
    // A failed ASSERT leaves this lambda but not the test, so the later stages are still checked.
    const auto expectFound = [&](std::string_view when) {
        for (const std::string& name : names)
            ASSERT_EQ(zombie.hasAnimation(name), overridden.contains(name)) << name << " " << when;
    };
    for (std::size_t i = 0; i < names.size(); i += 2) {
        zombie.overrideAnimation(names[i], [](Action) {});
        overridden.insert(names[i]);
    }
    expectFound("after adding");
    // Takes away name 6, which was overridden, but also name 3, which was not; removing an absent
    // one must disturb nothing.
    for (std::size_t i = 0; i < names.size(); i += 3) {
        zombie.overrideAnimation(names[i], {});
        overridden.erase(names[i]);
    }
    expectFound("after taking some away");
    // Odd places, which no override has filled, so these aliases are new names.
    for (std::size_t i = 1; i < names.size(); i += 4) {
        zombie.aliasAnimation(names[i], "stay");
        overridden.insert(names[i]);
    }
    expectFound("after aliasing");
}

// A noise wakes the zombies near it, bosses excepted, and its source then draws them for a limited
// time.
TEST_F(LevelTest, ANoiseDrawsZombiesForEightSeconds) {
    Enemy &near = addZombie({150, 0}), &seeing = addZombie({150, 60}), &far = addZombie({600, 0});
    Enemy& boss = addZombie({150, -60});
    boss.isBoss = true;
    Entity& plate = addThing({100, 0});
    plate.isArma = true;
    // From the plate at 100, near is 50 away and seeing about 78. The boss is as close as seeing
    // but sleeps on, and far is 500 away.
    playSoundCh("bottone", plate);
    EXPECT_TRUE(near.isAttivo && seeing.isAttivo);
    EXPECT_FALSE(far.isAttivo || boss.isAttivo);

    // Without a distance the call reaches far as well. The plate has now sounded twice but is
    // listed once among the attraenti.
    attivaZombies(std::nullopt, &plate);
    EXPECT_TRUE(far.isAttivo);
    step(2);
    EXPECT_EQ(level().attraenti.size(), 1u);

    // Having seen the hero, this one stays active when the eight seconds are up, while near goes
    // back to walking.
    seeing.vistoCh = true;
    wait(8s);
    EXPECT_TRUE(!near.isAttivo && near.isCamminando && seeing.isAttivo);
    EXPECT_TRUE(level().attraenti.empty());
}

TEST_F(LevelTest, ALevelSoundFadesWithTheProductOfItsDistancesAcrossAndDown) {
    // The products of the distances are 0, 90000 and 104000. The first plays at full volume
    // however far up it lies, the second at 1 - 90000 / 100000 = 0.1, and the third is past
    // silence and does not play.
    const std::pair<Vec2, const char*> sources[] = {
        {{0, -1000}, "porta1"}, {{300, 300}, "porta2"}, {{400, 260}, "porta3"}};
    for (const auto& [offset, effect] : sources) {
        soundMng::effetto(effect).loadSoundEffect();
        playSoundCh(effect, addThing(offset));
    }
    EXPECT_EQ(soundMng::effetto("porta1").vImpostato(), 1);
    EXPECT_NEAR(soundMng::effetto("porta2").vImpostato(), 0.1, 1e-9);
    EXPECT_FALSE(soundMng::effetto("porta3").isPlaying());
}

TEST_F(LevelTest, AShockWaveFillsASquareButStopsAtWalls) {
    // The corner at (140, 140) is about 198 away in a straight line and dies, while the one 160
    // along a single axis lives, so reach is measured on each axis.
    Enemy &corner = addZombie({140, 140}), &outside = addZombie({160, 0}), &sheltered = addZombie({-100, 0});
    // Covers x -60 to -40, between the hero and the zombie at -100, which is otherwise within
    // reach.
    addWall({-50, 0}, 20, 100);
    ondaDurto(hero(), {.uccidi = true});
    EXPECT_THAT((std::array{*corner.vita, *outside.vita, *sheltered.vita}), ElementsAre(0, 3, 3));
}

// The doubling applies to experience and not to kills: 1 becomes 2 while kills stay at 1. In
// tutorial mode expPlus then adds nothing.
TEST_F(LevelTest, CountersDoubleExperienceAndRestInTheTutorial) {
    level().exp2x = true;
    upgrade(Counter::exp, 1);
    upgrade(Counter::kills, 1);
    gameProgress::tmp().tutorialMode = true;
    doOnEnd("expPlus");
    EXPECT_EQ(level().exp, 2);
    EXPECT_EQ(level().kills, 1);
}

// Gains that come together stack one line for each counter; more of a kind add to its line.
TEST_F(LevelTest, CounterLabelsAddUpRatherThanPileUp) {
    // Gathers the texts a player could see by walking the tree from realMainFrame; a hidden node
    // is skipped together with its children.
    const auto labels = [] {
        std::vector<std::string> texts;
        const std::function<void(Node&)> collect = [&](Node& node) {
            if (!node.isVisible) return;
            if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty())
                texts.push_back(text->text());
            if (const Group* group = node.asGroup())
                for (const Ref<Node>& child : group->children()) collect(*child);
        };
        collect(*level().realMainFrame);
        return texts;
    };
    for (int kill = 0; kill < 3; ++kill) {
        upgrade(Counter::kills, 1);
        wait(200ms);
    }
    upgrade(Counter::exp, 4);
    // A loss gets a line of its own instead of lowering the +3 already showing.
    upgrade(Counter::kills, -1);
    EXPECT_THAT(labels(), testing::UnorderedElementsAre("Kills +3", "Experience +4", "Kills -1"));
    wait(3s);
    EXPECT_THAT(labels(), testing::IsEmpty());
    // The old line has gone, so its total is not carried over: this reads +1 and not +4.
    upgrade(Counter::kills, 1);
    EXPECT_THAT(labels(), ElementsAre("Kills +1"));
}

// A line never takes or drifts into the place of one still showing: a kill's experience and kill lines
// come together, and the next kill a moment later must leave them apart.
TEST_F(LevelTest, CounterLinesKeepTheirOwnPlaces) {
    // A child's y is relative to its parent, so the walk adds them up to make lines from different
    // groups comparable.
    const auto lineYs = [] {
        std::vector<double> ys;
        const std::function<void(Node&, double)> collect = [&](Node& node, double y) {
            if (!node.isVisible) return;
            if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty())
                ys.push_back(y);
            if (const Group* group = node.asGroup())
                for (const Ref<Node>& child : group->children()) collect(*child, y + child->y());
        };
        collect(*level().realMainFrame, 0);
        std::ranges::sort(ys);
        return ys;
    };
    // The list is sorted, so comparing neighbours is enough to find two lines closer than 15.
    const auto apart = [](const std::vector<double>& ys) {
        for (size_t i = 1; i < ys.size(); ++i)
            if (ys[i] - ys[i - 1] < 15) return false;
        return true;
    };
    upgrade(Counter::exp, 3);
    wait(1s);
    upgrade(Counter::kills, 1);
    wait(1600ms);  // the experience line has gone, the kills line is still up
    // The kills line was placed while an experience line was showing; the new experience line must
    // find a place that is clear of it.
    upgrade(Counter::exp, 3);
    EXPECT_EQ(lineYs().size(), 2u);
    EXPECT_TRUE(apart(lineYs()));
    wait(1600ms);  // both fading as they rise, when the next kill tops both up
    upgrade(Counter::kills, 1);
    upgrade(Counter::exp, 3);
    // Looks ten times over two seconds, because lines that start apart could still drift together
    // as they rise.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(apart(lineYs())) << testing::PrintToString(lineYs()) << " at " << frame;
        wait(200ms);
    }
}

TEST_F(LevelTest, ABitesFlashEndsNeitherALockedBlackoutNorAFlatBattery) {
    // Passing true locks the darkness: a plain momentoHorrorFine leaves it, and one that also
    // passes true lifts it.
    momentoHorror(true);
    momentoHorrorFine();
    EXPECT_TRUE(lights::isBlackout());
    momentoHorrorFine(true);
    EXPECT_FALSE(lights::isBlackout());

    // Here the torch was already out, so the end of an unlocked flash must not bring the light
    // back.
    spegniLuce();
    momentoHorror();
    momentoHorrorFine();
    EXPECT_TRUE(lights::isBlackout());
}

TEST_F(LevelTest, ASinkingThingSplashesWhereItIsAndSurfacesWhole) {
    const Ref<Group> surface =
        newGroup(level().gruppoPavimentoImpermeabile, screen::centerX, screen::centerY);
    Entity &pool = level().make(surface.get()), &plank = addThing({100, 50});
    const Enemy& zombie = addZombie({200, 0});
    plank.affonda(&pool);
    // Sinking twice counts once: the height goes from 20 to 15 and no lower, and affondaOff
    // restores all of it.
    plank.affonda(&pool);
    EXPECT_EQ(plank.height(), 15);
    // The surface group sits at the screen's centre, so the splash, its newest child, has the
    // plank's own offset as its position.
    EXPECT_EQ(surface->children().back()->position(), (Vec2{100, 50}));
    EXPECT_TRUE(zombie.isAttivo);
    plank.affondaOff();
    EXPECT_EQ(plank.height(), 20);
}

TEST_F(LevelTest, OnlyWholeHealersRaiseAColumnAndItGoesAgain) {
    Entity &whole = addThing({}), &broken = addThing({});
    broken.isRotto = true;
    level().guaritori = {&whole, &broken};
    guaritoriAzione(kWhite);
    wait(1s);
    // Stops the test if no column was raised, since the next line indexes the list.
    ASSERT_EQ(whole.dipendenze.size(), 1u);
    EXPECT_EQ(whole.dipendenze[0].node->height(), 500);
    EXPECT_TRUE(broken.dipendenze.empty());
    wait(6s);
    EXPECT_TRUE(whole.dipendenze.empty());
}

TEST_F(LevelTest, GrassBladesAreCappedAndClearAway) {
    const int before = level().mainFrame->numChildren();
    for (int i = 0; i < 20; ++i) filiErba(hero());
    // Twenty calls leave 45 blades and no more; six seconds later the frame holds just what it
    // held before.
    EXPECT_EQ(level().mainFrame->numChildren(), before + 45);
    wait(6s);
    EXPECT_EQ(level().mainFrame->numChildren(), before);
}

}  // namespace
}  // namespace mirefall
