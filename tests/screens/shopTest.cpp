// The shop's catalogue: which rows each mode and tab lists, what taking a row does, the offer of the day
// and the code field.
#include <algorithm>
#include <thread>

#include "platform/system/network.h"
#include "screens/collection.h"
#include "screens/editor/editorSkin.h"
#include "screens/shop/catalogue.h"
#include "screens/shop/redeem.h"
#include "screens/shop/shop.h"
#include "support/loopbackServer.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using gameProgress::progress;
using gameProgress::settings;
using shop::Mode;
using shop::Row;
using testing::Contains;
using testing::Not;

// Outside is the shop opened from the menu, the full one is opened in a level, and the third lists
// the skins alone.
constexpr Mode kOutside{.soloEstemporanei = true}, kFull{}, kSkins{.soloSkins = true};

class ShopTest : public UiFixture {
public:
    // The server's address is known only now, so the game restarts with it. Progress is set after
    // the restart: three levels completed with 8 stars in all, and one gun with 14 rounds.
    ShopTest() {
        options.settings = {{"server", server.address()}};
        restart();
        txtMng::loadLang("EN");
        progress().lvls[0] = {3, 3, 2};
        progress().armi["pistola"] = 14;
        // Writes what the player owns into the tables that listRows() reads. A test that changes
        // progress directly has to call it again.
        shop::noteOwned(tables);
    }

    std::vector<std::string> codes(int tab, Mode mode) const {
        std::vector<std::string> listed;
        for (const Row& row : shop::listRows(tab, mode, tables)) listed.push_back(row.codice);
        return listed;
    }
    // Reports a missing code and returns an empty row, so the test goes on without reading past
    // the end of the list.
    Row row(int tab, Mode mode, std::string_view code) const {
        const std::vector<Row> rows = shop::listRows(tab, mode, tables);
        const auto found = std::ranges::find(rows, code, &Row::codice);
        EXPECT_NE(found, rows.end()) << code;
        return found == rows.end() ? Row{} : *found;
    }
    // Takes the row as the list gives it, so an item can be taken only in a tab and mode that
    // offer it.
    std::optional<int> take(int tab, Mode mode, std::string_view code) {
        return shop::take(row(tab, mode, code), mode, tables, services);
    }
    void settle() {
        // Measured in real time, since the answers come over a real connection. After 20 seconds
        // it gives up, so a lost answer fails the test and does not hang it.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (network::pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            step(1);
            std::this_thread::sleep_for(1ms);
        }
        // Some more frames once nothing is pending, for what the answers have set off.
        step(10);
    }

    LoopbackServer server;
    shop::SceneTables tables;
    shop::SceneServices services;
};

TEST_F(ShopTest, EachModeListsItsOwnRows) {
    // Tells each shop by a few rows it must and must not list, not by the whole list, so a new
    // item does not break the test.
    const struct {
        const char* name;
        int tab;
        Mode mode;
        std::vector<std::string> listed, absent;
    } cases[] = {
        {"menu", 1, kOutside, {"SBLOCCA_LVL", "BATT_SLOT", "VITA_SLOT", "fuga"}, {"danno2x", "1"}},
        {"level", 1, kFull, {"BATT_SLOT", "danno2x", "paralizzante"}, {"SBLOCCA_LVL", "VITA_SLOT", "1"}},
        {"level without a locked door",
         3,
         kFull,
         {"cibo", "ammo4"},
         {"CHIAVE", "FUSIBILE", "estintore", "ammo"}},
        {"menu supplies", 3, kOutside, {"BATTERIA", "ammo4"}, {"cibo", "GIUBBOTTO"}},
        {"skins", 1, kSkins, {"1", "6"}, {"BATT_SLOT", "danno2x"}},
        {"weapons", 2, kOutside, {"pistola", "gittata"}, {}},
        {"owned", 4, kOutside, {"pistola"}, {"fucile", "BATTERIA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> listed = codes(c.tab, c.mode);
        for (const std::string& code : c.listed) EXPECT_THAT(listed, Contains(code));
        for (const std::string& code : c.absent) EXPECT_THAT(listed, Not(Contains(code)));
    }
}

TEST_F(ShopTest, ItemsForLockedThingsNeedTheLevelsHintAndNeverShowInSurvival) {
    // Each hint brings in one item: the closed door the key, the fuse box the fuse, and the chain
    // the cutters. All three stay set in survival, so it is the mode that hides the items.
    tables.perShop["portaChiusa"] = tables.perShop["fusibile"] = tables.perShop["catenaccio"] = 1;
    EXPECT_THAT(codes(3, kFull), testing::IsSupersetOf({"CHIAVE", "FUSIBILE", "TRONCHESI"}));
    util::state().isSopravvivenza = true;
    for (const char* code : {"CHIAVE", "FUSIBILE", "TRONCHESI"})
        EXPECT_THAT(codes(3, kFull), Not(Contains(code)));
    // The flag belongs to the whole game, so it is put back.
    util::state().isSopravvivenza = false;
}

TEST_F(ShopTest, TheUnlockRowCompletesTheNextLevelAndCountsItsStar) {
    progress().stelle = 8;
    const Row unlock = row(1, kOutside, "SBLOCCA_LVL");
    // The row counts chapters and levels from 1, the saves from 0: level 4 of chapter 1 is
    // lvls[0][3] below.
    EXPECT_EQ(std::pair(unlock.ls, unlock.ll), std::pair(1, 4));
    take(1, kOutside, "SBLOCCA_LVL");
    EXPECT_EQ(progress().lvls[0][3], 1);
    EXPECT_EQ(progress().stelle, 9) << "the total shown and uploaded counts the new star";

    // After the 20th level of a chapter the next chapter opens first.
    progress().lvls[0].fill(1);
    // The second chapter has no entry yet. Taking the row has to add it before it can hold the
    // star.
    ASSERT_EQ(progress().lvls.size(), 1u);
    const Row next = row(1, kOutside, "SBLOCCA_LVL");
    EXPECT_EQ(std::pair(next.ls, next.ll), std::pair(2, 1));
    take(1, kOutside, "SBLOCCA_LVL");
    ASSERT_EQ(progress().lvls.size(), 2u);
    EXPECT_EQ(progress().lvls[1][0], 1);
    // Twenty levels with one star each and the new one make 21. The total is counted afresh from
    // the levels: adding 1 to the old 9 would give 10.
    EXPECT_EQ(progress().stelle, 21);

    // No level completed at all, or nearly the whole last chapter: no unlock row.
    progress().lvls = {ChapterStars{}};
    EXPECT_THAT(codes(1, kOutside), Not(Contains("SBLOCCA_LVL")));
}

TEST_F(ShopTest, AGunUpgradeAtLevelFourLeavesTheBuyingTabAndStaysInTheOwnedOne) {
    progress().pot["pistola"] = 4;
    // The level was set behind the shop's back, so the tables must be brought up to date.
    shop::noteOwned(tables);
    EXPECT_EQ(*row(2, kOutside, "pistola").showIf2, 4);
    take(2, kOutside, "pistola");
    EXPECT_EQ(progress().upgrade("pistola"), 5);
    // The test does not call noteOwned() again: the lists must follow a purchase at once.
    EXPECT_THAT(codes(2, kOutside), Not(Contains("pistola")));
    const Row owned = row(4, kOutside, "pistola");
    EXPECT_EQ(*owned.showIf2, 5);
    EXPECT_EQ(owned.tipoVista, 4);
}

TEST_F(ShopTest, AnOwnedSkillShowsAtItsLevelInTheOwnedTabUpToTheLast) {
    // At 0 the skill is only for sale, from 1 to 4 it is in both tabs, and at 5 it is only owned.
    // Counting, unlike a search, would also catch a row listed twice.
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        progress().pot["gittata"] = level;
        shop::noteOwned(tables);
        const std::vector<std::string> owned = codes(4, kOutside), buying = codes(2, kOutside);
        EXPECT_EQ(std::ranges::count(owned, "gittata"), level > 0 ? 1 : 0);
        EXPECT_EQ(std::ranges::count(buying, "gittata"), level < 5 ? 1 : 0);
        if (level > 0) EXPECT_EQ(*row(4, kOutside, "gittata").showIf2, level);
    }
}

TEST_F(ShopTest, TakingAnItemChangesTheSavesAndCallsTheLevel) {
    std::vector<std::pair<std::string, bool>> applied;
    // Stands for the level, and records each extra it is told to apply.
    services.aggiungiArmaExtra = [&](std::string_view code, bool singolo) {
        applied.emplace_back(code, singolo);
    };
    const int bat = progress().bat, slots = progress().batSlots, life = progress().vita;

    take(3, kOutside, "BATTERIA_PACK");
    EXPECT_EQ(progress().bat, bat + 10);
    take(1, kOutside, "BATT_SLOT");
    // A new battery slot comes filled: the 10 from the pack and this one make 11.
    EXPECT_EQ(std::pair(progress().batSlots, progress().bat), std::pair(slots + 1, bat + 11));
    take(1, kOutside, "VITA_SLOT");
    EXPECT_EQ(progress().vita, life + 1);

    take(3, kOutside, "ammo4");
    // The pack for this gun holds 14 rounds, which go on top of the 14 it had.
    EXPECT_EQ(progress().armi["pistola"], 28);
    EXPECT_EQ(settings().acquistiFatti.front(), "pistola") << "a pack is recorded under its gun";
    progress().res = {};
    // Looked up in the whole catalogue and not in a tab's list, then taken directly. It gives 10
    // of each of the six resources.
    shop::take(*std::ranges::find(shop::codici(), "RES_PACK", &Row::codice), kOutside, tables, services);
    EXPECT_EQ(progress().res, (std::array<int, 6>{10, 10, 10, 10, 10, 10}));

    // Listed in a level only, hence the other mode. The flag recorded tells the two extras apart:
    // true for this one, false for "fuga".
    take(1, kFull, "danno2x");
    take(1, kOutside, "fuga");
    EXPECT_TRUE(progress().fugaOn);
    EXPECT_EQ(applied, (std::vector<std::pair<std::string, bool>>{{"danno2x", true}, {"fuga", false}}));

    // A lasting extra, once owned, leaves the buying tab from the next opening on.
    take(1, kOutside, "felpato");
    // Purchases of this kind enter the tables here, as they do when the shop opens, so the row
    // moves to the owned tab only after this call.
    shop::noteOwned(tables);
    EXPECT_THAT(codes(1, kOutside), Not(Contains("felpato")));
    EXPECT_THAT(codes(4, kOutside), Contains("felpato"));

    // Read back from the file, to show that taking an item saves without a further call.
    const Progress saved = gameProgress::readSaveData().value();
    EXPECT_EQ(saved.bat, progress().bat);
    EXPECT_TRUE(saved.felpatoOn);
}

TEST_F(ShopTest, ASkinTakenIsOwnedAndNoLongerOffered) {
    // For a skin, the result is its number.
    EXPECT_EQ(take(1, kSkins, "3"), 3);
    EXPECT_THAT(progress().skins, Contains(3));
    EXPECT_THAT(codes(1, kSkins), Not(Contains("3")));
}

TEST_F(ShopTest, TheOfferOfTheDayChangesWithTheDateAndOnlyMarksAListedRow) {
    // Lists afresh on each call, so no mark is carried over. The code comes back only if its row
    // was also moved to the front. The empty string means that no row was marked, or that it was
    // not first.
    const auto offer = [&](std::string_view day) {
        std::vector<Row> rows = shop::listRows(3, kOutside, tables);
        shop::offertaDelGiorno(3, rows, day);
        const long marked = std::ranges::count_if(rows, &Row::isOffertaDelGiorno);
        EXPECT_LE(marked, 1);
        return marked == 1 && rows.front().isOffertaDelGiorno ? rows.front().codice : std::string();
    };
    const std::string first = offer("2024-06-15");
    ASSERT_FALSE(first.empty());
    // The offers are kept by tab, counted from 0, so tab 3 has index 2.
    EXPECT_EQ(settings().offertaDelGiorno[2]->giorno, "2024-06-15");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(offer("2024-06-15"), first) << "the same day keeps it";

    std::set<std::string> drawn;
    // Fourteen days in a row. Two days may well draw the same row, so the check asks for more than
    // one result and not for a change each day.
    for (int day = 16; day < 30; ++day) drawn.insert(offer(concat("2024-06-", day)));
    EXPECT_GT(drawn.size(), 1u) << "each new day draws again";

    // Drawn elsewhere, for a row that this list lacks: nothing is marked, nothing is drawn that day.
    settings().offertaDelGiorno[2] = OffertaDelGiorno{.codice = "cibo", .giorno = "2024-07-01"};
    // "cibo" is sold in levels only, so the menu's list cannot mark it. The stored offer has to
    // survive, for a level opened that day.
    EXPECT_EQ(offer("2024-07-01"), "");
    EXPECT_EQ(settings().offertaDelGiorno[2]->codice, "cibo");

    // A single row is never marked.
    std::vector<Row> one{row(3, kOutside, "BATTERIA")};
    shop::offertaDelGiorno(3, one, "2024-08-01");
    EXPECT_FALSE(one.front().isOffertaDelGiorno);
}

TEST_F(ShopTest, ACodeOfTenCharactersIsRedeemedOnceAndNeverLogged) {
    int credited = 0;
    // Replaces the handler that books the coins. It also checks the code, so a credit from one of
    // the bad answers below would fail here too.
    util::state().aggiornaSaldo = [&](int coins, const std::string& code) {
        credited += coins;
        EXPECT_EQ(code, "WINTER2024");
    };
    server.answerWith("riscattaCodice", {.body = R"({"tot": 50})"});
    redeem::riscatta("WINTER2024");
    settle();
    EXPECT_EQ(credited, 50);
    EXPECT_FALSE(logged("WINTER2024"));

    // A total that is not a number, and a negative one that would take coins away.
    for (const char* bad : {R"({"tot": "lots"})", R"({"tot": -500})"}) {
        server.answerWith("riscattaCodice", {.body = bad});
        redeem::riscatta("SPRING2025");
        settle();
        EXPECT_EQ(credited, 50) << bad << ": a bad answer credits nothing";
    }
    EXPECT_TRUE(logged("Bad answer to riscattaCodice"));

    // Drops the requests made so far, so that the check below sees only what the short code sends.
    server.takeRequests();
    redeem::riscatta("SHORT");
    settle();
    EXPECT_TRUE(server.takeRequests().empty()) << "other lengths are ignored";
}

TEST_F(ShopTest, ALateAnswerStillCreditsTheCoinsAndLeavesANewerPopupOpen) {
    const int money = progress().money;
    const Ref<Group> shopLayer = newGroup(nullptr);
    // The server keeps this answer back until release(), which leaves time to close one popup and
    // open another.
    server.answerWith("riscattaCodice", {.body = R"({"tot": 5})", .isHeld = true});
    redeem::show(shopLayer);
    wait(1s);
    redeem::riscatta("WINTER2024");
    // The request outlives the popup that made it, so its answer must not reach for that popup,
    // nor close the one now in its place.
    back();  // The first popup goes while the server thinks.
    wait(1s);
    redeem::show(shopLayer);
    wait(1s);
    server.release();
    settle();
    wait(1s);
    EXPECT_EQ(progress().money, money + 5);
    EXPECT_TRUE(shown(142)) << "the newer popup stays open";
}

TEST_F(ShopTest, DeveloperCodesAreSettingsAndMatchedBeforeTheServer) {
    // Ten characters, so without a setting it is treated as an ordinary code and switches nothing
    // on.
    redeem::riscatta("_IMMO_ON__");
    settle();
    EXPECT_FALSE(settings().immo) << "no code works until it is set";

    // The second code has nine characters: developer codes are compared before the rule of ten
    // applies.
    options.settings = {
        {"server", server.address()}, {"codeImmortalOn", "_IMMO_ON__"}, {"codeLightsOff", "_LUCI_OFF"}};
    restart();
    // Forgets the request of the first try, which did go to the server.
    server.takeRequests();
    redeem::riscatta("_IMMO_ON__");
    redeem::riscatta("_LUCI_OFF");
    settle();
    EXPECT_TRUE(settings().immo);
    EXPECT_TRUE(util::state().LUCI_OFF);
    for (const auto& request : server.takeRequests())
        EXPECT_EQ(request.path.find("riscattaCodice"), std::string::npos);
    EXPECT_FALSE(logged("_IMMO_ON__"));
}

}  // namespace
}  // namespace mirefall

namespace mirefall {
namespace {

class SkinCarouselTest : public UiFixture {
public:
    SkinCarouselTest() {
        gameProgress::settings().shopOpened = true;
        // Skin 2 is owned, while the default look wears none. The carousel then opens on skin 1,
        // which has to be bought.
        gameProgress::progress().skins = {2};
    }
    void open() {
        editorSkin::show([this] { ++worn; });
        wait(300ms);
    }
    int worn = 0;
};

TEST_F(SkinCarouselTest, StepsWrapAroundTheSixSkins) {
    // The skins run from 1 to 6 without a 0, which stands for no skin: 6 and 1 more give 1, and 1
    // less 1 gives 6.
    const struct { int skin, by, gives; } cases[] = {{6, 1, 1}, {1, -1, 6}, {3, 1, 4}, {3, -1, 2}};
    for (const auto& c : cases) EXPECT_EQ(editorSkin::wrap(c.skin, c.by), c.gives) << c.skin << ' ' << c.by;
}

TEST_F(SkinCarouselTest, AnOwnedSkinIsWornAndSaved) {
    // The carousel opens on the skin worn, so button 34 wears number 2 without a step.
    gameProgress::personaggio().skin = 2;
    open();
    press(34);
    wait(300ms);
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(gameProgress::personaggio().skin, 2);
    // Spoils the value in memory, so that the 2 below must come from the file.
    gameProgress::personaggio().skin = 0;
    gameProgress::loadPersonaggio();
    EXPECT_EQ(gameProgress::personaggio().skin, 2) << "the look file holds it";
}

TEST_F(SkinCarouselTest, ASkinNotOwnedIsFetchedFromTheShopAndThenWorn) {
    open();
    press(34);
    wait(700ms);
    ASSERT_TRUE(shop::isOpen());
    EXPECT_FALSE(shown(439162)) << "skin 2 is owned already";
    // The last digit of the number is the skin: this row sells skin 1.
    press(439161);
    tap({screen::maxX - 100, screen::maxY - 25});
    wait(1000ms);
    // One purchase does it all: the skin is added after those owned, put on, and reported to the
    // caller once.
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(gameProgress::personaggio().skin, 1);
    EXPECT_THAT(gameProgress::progress().skins, testing::ElementsAre(2, 1));
    EXPECT_TRUE(shop::isOpen()) << "the shop opens again without the skin";
    EXPECT_FALSE(shown(439161));
    // The shop is open at this point and does not belong to the fixture, so the test closes it.
    shop::free();
}

TEST_F(SkinCarouselTest, LeavingTakesTheSkinOffInMemoryOnly) {
    gameProgress::personaggio().skin = 2;
    gameProgress::savePersonaggio();
    open();
    press(39);
    wait(300ms);
    EXPECT_EQ(gameProgress::personaggio().skin, 0);
    // The callback is for a skin put on, so leaving does not call it. The file keeps skin 2 until
    // the editor saves the look.
    EXPECT_EQ(worn, 0);
    gameProgress::loadPersonaggio();
    EXPECT_EQ(gameProgress::personaggio().skin, 2);
}

}  // namespace
}  // namespace mirefall

namespace mirefall {
namespace {

class CollectionTest : public UiFixture {
public:
    void open() {
        overlay = collezionabili::show();
        wait(2500ms);
    }
    Ref<Overlay> overlay;
};

TEST_F(CollectionTest, AFoundObjectIsRedeemedOnceForAPackOfTheOwnedGun) {
    Progress& p = gameProgress::progress();
    p.armi = {{"pistola", 14}};
    // 1 marks an object found but not yet redeemed, 2 one already redeemed, so just one of these
    // can be claimed.
    p.rari = {{"RS", 1}, {"R7", 2}};
    open();
    ASSERT_TRUE(shown(905));
    press(905);
    EXPECT_EQ(p.armi["pistola"], 28);
    EXPECT_EQ(p.rari["RS"], 2);
    // The mark must reach the file together with the rounds, or the object could be claimed again
    // after a restart.
    EXPECT_EQ(gameProgress::readSaveData()->rari["RS"], 2);
    EXPECT_FALSE(shown(905)) << "the redeemed object shows no claim";
    overlay->close();
    wait(500ms);

    // Builds the screen again from the progress, to show that the claim was not merely hidden on
    // the old one.
    open();
    EXPECT_FALSE(shown(905)) << "nor at the next opening";
}

TEST_F(CollectionTest, NothingFoundOrNoGunOffersNoClaim) {
    open();
    EXPECT_FALSE(shown(905));
    overlay->close();
    wait(500ms);

    // Found and not redeemed, so the missing gun is the one reason left for having no claim.
    gameProgress::progress().rari = {{"R3", 1}};
    open();
    EXPECT_FALSE(shown(905)) << "without a gun there is no ammunition to give";
}

// Searches the tree depth first from `node` and returns the first sprite that uses this sheet, or
// null if there is none. The pointer is good for as long as the sprite stays in the tree.
SmartSprite* figureOf(std::string_view sheet, Node* node = stage()) {
    if (auto* sprite = dynamic_cast<SmartSprite*>(node); sprite && sprite->fileName == sheet) return sprite;
    if (const Group* group = node->asGroup())
        for (const Ref<Node>& child : group->children())
            if (SmartSprite* found = figureOf(sheet, child.get())) return found;
    return nullptr;
}

TEST_F(CollectionTest, AFigureStandsRunsAndAttacksAndStandsAgainAsSoonAsTheAttackEnds) {
    open();
    SmartSprite* raroruza = figureOf("chr_raroruza.png");
    ASSERT_TRUE(raroruza);
    // Waits in small steps, 3 seconds at most, because the moment of the attack depends on the
    // sequences before it.
    for (int frames = 0; frames < 300 && raroruza->currSeq() != "attacca"; ++frames) wait(10ms);
    ASSERT_EQ(raroruza->currSeq(), "attacca");
    Millis ended{};
    for (int frames = 0; frames < 300 && raroruza->currSeq() == "attacca"; ++frames) {
        // Adds up the time that the attack stays on after its last frame. Up to 50 ms, five of
        // these steps, is accepted.
        if (raroruza->seqFinita) ended += 10ms;
        wait(10ms);
    }
    EXPECT_LE(ended, 50ms) << "the ended attack is held";
    EXPECT_EQ(raroruza->currSeq(), "stay");
    // The figure stands for less than a second before it runs again.
    wait(1000ms);
    EXPECT_EQ(raroruza->currSeq(), "run");
}

TEST_F(CollectionTest, ZevozChangesOnceTheStoryReachesHisChange) {
    // Asks for the elements anew on each call, since their sequences depend on the progress at
    // that moment.
    const auto zevoz = [] { return collezionabili::elements()[1].sequences; };
    EXPECT_EQ(zevoz(), std::vector<std::string>{"stay"});
    gameProgress::progress().lvls.resize(2);
    // Counted from 0, this is level 19 of chapter 2. One star there is enough to swap the single
    // sequence for the three of the changed figure.
    gameProgress::progress().lvls[1][18] = 1;
    EXPECT_EQ(zevoz(), (std::vector<std::string>{"stayDes", "runDes", "attaccaDes"}));
    EXPECT_EQ(collezionabili::elements().size(), 42u);
}

}  // namespace
}  // namespace mirefall
