/*
 * Ends levels in various states and checks which buttons the end board offers and what reaches the
 * save. Tests prepare the live level or the progress, end the level, then read the save back with
 * saved and the board with buttons. Most use endLevel, whose 90 steps give the board time to land.
 */
#include "media/images/imgLoader.h"
#include "play/playFixture.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr int kExit = 15, kReplay = 60, kNext = 61, kWon = 62, kLost = 63;

class EndBoardTest : public PlayFixture {
public:
    void endLevel() {
        level().gameOver();
        step(90);
    }
    std::vector<int> buttons() {
        // Starts from the full list and drops what is not on show, so the result keeps the order
        // exit, replay, next and can be compared as a whole.
        std::vector shown{kExit, kReplay, kNext};
        std::erase_if(shown, [this](int text) { return !shows(text); });
        return shown;
    }
    // Reads the stored data anew at each call instead of the progress in memory, so a value that
    // was changed but not saved fails the check.
    static Progress saved() { return gameProgress::readSaveData().value(); }
    /// The group that holds a picture of that file, searched for from `node` down.
    static Group* holderOf(Node& node, std::string_view file) {
        Group* group = node.asGroup();
        // A node that is no group gives an empty list, so its branch ends in null. A child is
        // tested before its own subtree, and the first match in child order wins.
        for (const Ref<Node>& child : group ? group->children() : std::vector<Ref<Node>>{}) {
            if (const auto* picture = dynamic_cast<const Picture*>(child.get());
                picture && picture->fileName == file)
                return group;
            if (Group* found = holderOf(*child, file)) return found;
        }
        return nullptr;
    }
    static void fillStory(int stars) {
        ChapterStars chapter;
        chapter.fill(stars);
        // This replaces the whole table, so a test that wants a different value for one level must
        // set it after this call.
        gameProgress::progress().lvls.assign(util::scnTot, chapter);
    }
};

TEST_F(EndBoardTest, HuntersAndBitesCostStars) {
    // The empty patch leaves a level where being hunted costs nothing, while the search objective
    // loses a star for it. A bite costs one in both, so hunted and bitten on a search leaves 3 - 1
    // - 1 = 1. Each star pays 10 exp, and a full three pay 40 instead of 30.
    constexpr std::string_view kKill = "{}", kFind = R"({"obbiettivo": {"tipo": "indaga", "su": "tavolo"}})";
    const struct {
        std::string_view objective;
        bool isHunted, wasBitten;
        int stars;
    } cases[] = {
        {kKill, true, false, 3}, {kKill, false, true, 2}, {kFind, true, false, 2}, {kFind, true, true, 1}};
    for (const auto& row : cases) {
        enter(row.objective);
        level().zombies.front()->vistoCh = row.isHunted;
        hero().maiMorso = row.wasBitten;
        endLevel();
        EXPECT_EQ(saved().lvls[0][0], row.stars);
        EXPECT_EQ(saved().exp, row.stars == 3 ? 40 : row.stars * 10);
    }
}

TEST_F(EndBoardTest, AWinIsSavedOnceEvenWhenThePlayerLeavesBeforeTheBoardLands) {
    enter();
    gameProgress::substituteLevel(1, 2, {"second", patched("{}")});
    level().kills = 12;
    level().armiUsate = {{"tv", 2}, {"radio", 1}, {"unknown", 9}};
    level().zombiMorti = {"zombie_38.png"};
    level().gameOver();
    // The repeated call must add nothing: the save below still holds 12 kills and 140 exp.
    level().gameOver();
    // Twenty steps are too few for the board to land, so everything checked below must have been
    // saved before that.
    step(20);
    pilot->execute(concat("press ", kNext));
    pilot->until("the next level", [] { return currentLevel() && level().lvl == 2; });

    const Progress progress = saved();
    EXPECT_EQ(progress.lvls[0][0], 3);
    EXPECT_EQ(progress.time, 1);
    EXPECT_EQ(progress.kills, 12);
    EXPECT_EQ(progress.exp, 40 + 100);
    EXPECT_EQ(progress.obs.at("H").count, 3);
    EXPECT_EQ(progress.obs.at("B").count, 4);
    EXPECT_EQ(progress.obs.at("D").count, 10);
    EXPECT_EQ(progress.zs, std::vector{14});
}

TEST_F(EndBoardTest, ALastScrapOfLifeIsALossThatGrantsNothingAndCanBeReplayed) {
    enter();
    level().kills = 3;
    // Nothing calls gameOver here. Refreshing the life bar with a quarter of a point left is what
    // brings on the loss.
    hero().vita = 0.25;
    aggiornaBarraVita();
    step(90);
    EXPECT_TRUE(shows(kLost));
    // The bite's blood, under the scene of death, does not keep that scene's own off it.
    Group* scene = holderOf(*level().grpTop, "lib/img/scenes/gameOver/bg.png");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(holderOf(*scene, "lib/img/oggetti/sangue.png"));
    EXPECT_EQ(buttons(), (std::vector{kExit, kReplay}));
    pilot->execute(concat("press ", kReplay));
    pilot->execute("until ready");
    EXPECT_FALSE(level().gameOverDone || util::state().isPaused);
    // The 3 kills set above would show in this sum if a loss were saved like a win.
    EXPECT_EQ(saved().kills + saved().exp + saved().time + saved().lvls[0][0], 0);
}

TEST_F(EndBoardTest, ALevelThatDoesNotExistIsNotOffered) {
    enter();
    level().scn = util::scnTot + 1;
    endLevel();
    EXPECT_TRUE(shows(kWon));
    EXPECT_EQ(buttons(), (std::vector{kExit, kReplay}));
}

TEST_F(EndBoardTest, CompletingTheStoryPaysItsBonusesIntoTheSave) {
    // A level won with three stars pays 40 exp, and raising it to four pays 100. Row one brings
    // the last level up to three and adds 1000 exp and 1000 ammo: 1040 and 5 + 1000. Row four
    // brings the last one up to four and adds 10000 exp and 1000 ammo. The middle rows complete
    // nothing new, so no bonus comes and the ammo stays at 5.
    const struct {
        int others, stored, quartaStella;
        bool hasFourthStar;
        int exp, ammo;
    } cases[] = {{3, 2, 0, false, 1040, 1005},
                 {3, 3, 1, true, 100, 5},
                 {3, 4, 1, true, 40, 5},
                 {4, 3, 1, true, 10100, 1005}};
    for (const auto& row : cases) {
        enter();
        fillStory(row.others);
        Progress& progress = gameProgress::progress();
        progress.lvls[0][0] = row.stored;
        progress.quartaStella = row.quartaStella;
        progress.armi["pistola"] = 5;
        level().quartaStella = row.hasFourthStar;
        endLevel();
        EXPECT_EQ(saved().exp, row.exp);
        EXPECT_EQ(saved().armi["pistola"], row.ammo);
    }
}

TEST_F(EndBoardTest, SurvivalWrapsRoundToTheFirstLevel) {
    enter();
    level().isSopravvivenza = true;
    gameProgress::progress().sopScn = util::scnTot;
    gameProgress::progress().sopLvl = util::kLevelsPerChapter;
    endLevel();
    // From the last level of the last chapter the place goes back to chapter 1, level 1, while sop
    // moves on to 2. No stars are banked, and the board offers no replay.
    EXPECT_EQ((std::array{saved().sop, saved().sopScn, saved().sopLvl, saved().stelle}),
              (std::array{2, 1, 1, 0}));
    EXPECT_EQ(buttons(), (std::vector{kExit, kNext}));
}

TEST_F(EndBoardTest, AnEventKeepsItsCoinsWhenTheUploadFailsFiveTimes) {
    // Set before the level is entered. The address is on the local machine, at a port where
    // normally nothing listens, so uploads fail without any outside network.
    options.server = "http://127.0.0.1:1/";
    enter();
    tambAPI::chiave() = "token";
    util::state().isEvento = true;
    level().quantiDolci = 11;
    endLevel();
    // Read before the popup and the last attempt, so the coins are in the save without waiting for
    // the server's answer.
    EXPECT_EQ(saved().money, 102);
    EXPECT_EQ(buttons(), std::vector{kExit});

    pilot->until("the popup", [this] { return shows(9); });
    pilot->until(
        "the last attempt", [this] { return log.find("Mi arrendo") != log.npos; }, 20000);
    EXPECT_FALSE(shows(9));
    EXPECT_THAT(log, testing::HasSubstr("Salvataggio....\t5\t5\t-\t<dati>"));
}

}  // namespace
}  // namespace mirefall
