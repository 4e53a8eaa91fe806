// Pickables, drops and the loot roll.
#include "objectFixture.h"
#include "objects/loot/loot.h"
#include "world/inventory.h"

namespace mirefall {
namespace {

using gameProgress::progress;
using ostacoli::Drop;

// Gives the loot tests two ways in: take() puts a single pickup through its whole course, and
// roll() opens many equal pieces and counts what they yield.
class LootTest : public ObjectFixture {
public:
    // picka() comes first: fresh loot that is only asked for its action is still there afterwards,
    // as the last test shows. The wait lets the pickup finish before the next one starts.
    void take(Entity& pickup) {
        pickup.picka();
        pickup.possibileAzione();
        wait(2s);
    }
    // `fields` must not be empty, because the text before it ends in a comma.
    static Ostacolo& pickable(const std::string& img, const std::string& fields) {
        return build(R"("tipo": "arredo", "pickable": true, "img": ")" + img + "\", " + fields);
    }
    // The last part of the picture's path names the thing: "scenes/menu/risorse/cibo1" gives
    // "cibo1". Null gives an empty string.
    static std::string elementOf(const Entity* pickup) {
        return pickup ? util::mysplit(pickup->def.text("img"), "/").back() : "";
    }
    /// How often each thing comes out of that many pieces.
    static std::map<std::string, int> roll(const std::string& fields, int times, bool ammo = false) {
        std::map<std::string, int> found;
        // Weapons are made through this hook and counted by their "tipo"; resources are counted in
        // the loop below by their picture.
        level().creaArma = [&found](Record entry) -> Arma* {
            ++found[entry.text("tipo")];
            return &level().make<TestWeapon>(entry.position());
        };
        for (int i = 0; i < times; ++i) {
            Ostacolo& piece = build(R"("tipo": "arredo", "y": -200, )" + fields);
            piece.ammo = ammo;
            ostacoli::creaQualcosa(piece);
            // Only the newest object is looked at, so a piece that yields nothing adds nothing to
            // the counts.
            if (level().oggetti.back()->id == "risorsa") ++found[elementOf(level().oggetti.back())];
        }
        return found;
    }
};

// Both foods are eaten at full life, so each raises the maximum by one: 4 to 5, then 5 to 6. Only
// the second has "isErba", and only that one ends the infection.
TEST_F(LootTest, FoodHealsAndRaisesAFullLife) {
    hero().vita = 4;
    hero().infetto = true;
    take(pickable("scenes/menu/risorse/cibo1", R"("cibo": true)"));
    EXPECT_EQ(hero().vitaMax, 5);
    EXPECT_TRUE(hero().infetto);
    take(pickable("scenes/menu/risorse/pozione", R"("cibo": true, "isErba": true)"));
    EXPECT_EQ(hero().vita, 6);
    EXPECT_EQ(hero().vitaMax, 6);
    EXPECT_FALSE(hero().infetto);
}

TEST_F(LootTest, AnItemStaysWhileTheInventoryIsFull) {
    // Five keys fill the inventory. Removing one is enough for the same cutters to be taken on a
    // second try.
    for (int i = 0; i < 5; ++i) take(pickable("oggetti/chiave", R"("chiave": "chiave")"));
    Ostacolo& cutters = pickable("oggetti/tronchesi", R"("chiave": "tronchesi", "onEnd": "test.note#taken")");
    take(cutters);
    EXPECT_TRUE(cutters.exists());
    EXPECT_FALSE(level().tronchesi);

    inventory::rimuovi("chiave");
    take(cutters);
    EXPECT_TRUE(level().tronchesi && inventory::isInInventory("tronchesi"));
    // One note after two tries: "onEnd" runs only when the item is really taken.
    EXPECT_THAT(notes, testing::ElementsAre("taken"));
}

TEST_F(LootTest, AZombieDropsOnlyTheTokensOfFriendsAlreadyMet) {
    Enemy& zombie = addZombie({200, 0});
    // No friend has been met yet, so neither request yields a token.
    for (const Drop request : {Drop::any, Drop::ammo})
        EXPECT_EQ(ostacoli::creaRisorsa(zombie, request), nullptr);

    progress().lvls.resize(2);
    // Both counts start one below ten, so each of the four tokens brings its own to ten or more
    // and raises a notice. The total goes from 18 to 22 however the tokens are spread.
    progress().res = {9, 9};
    int notices = 0;
    level().risorsePiene = [&] { ++notices; };
    for (int i = 0; i < 4; ++i) take(*ostacoli::creaRisorsa(zombie));
    EXPECT_EQ(progress().res[0] + progress().res[1], 22);
    EXPECT_EQ(notices, 4);
}

TEST_F(LootTest, EachGiftComesOnceInFifteenMinutes) {
    Enemy& zombie = addZombie({200, 0});
    const int money = progress().money, bat = progress().bat;
    level().batt2x = true;
    // At 2 s for each gift taken, thirty requests last a minute at most, well inside the fifteen.
    // Once the gifts are used up creaRisorsa returns null, which the condition passes over.
    for (int i = 0; i < 30; ++i)
        if (Entity* gift = ostacoli::creaRisorsa(zombie, Drop::gift)) take(*gift);
    EXPECT_EQ(progress().money, money + 1);
    EXPECT_EQ(progress().bat, bat + 1);
    EXPECT_EQ(gameProgress::tmp().batteria, 20);
}

TEST_F(LootTest, TheTenthCollectibleGivesItsReward) {
    Enemy& zombie = addZombie({200, 0});
    const int money = progress().money, bat = progress().bat;
    progress().coll = {9, 9, 9};
    std::set<std::string> seen;
    // The kind is random, so the loop runs until all three have come. Only the first of each is
    // taken, which brings its count from 9 to 10 and back to 0; later ones of that kind stay where
    // they lie.
    while (seen.size() < 3)
        if (Entity* piece = ostacoli::creaRisorsa(zombie, Drop::collectible);
            seen.insert(elementOf(piece)).second)
            take(*piece);
    EXPECT_THAT(progress().coll, testing::Each(0));
    EXPECT_EQ(progress().money, money + 1);
    EXPECT_EQ(progress().bat, bat + 1);
    EXPECT_EQ(level().exp, 10);
}

// The count says what it counts, and the first piece of each kind, once for good, what ten of them give.
TEST_F(LootTest, ACollectibleSaysWhatItCountsAndTheFirstWhatItIsFor) {
    Enemy& zombie = addZombie({200, 0});
    // Searches the whole stage for a visible text that contains `wanted`. A hidden node ends the
    // search of its branch, so text inside a hidden group does not count as shown.
    const auto shows = [](std::string_view wanted) {
        // The declared std::function type lets the lambda call itself through the captured
        // reference.
        const std::function<bool(Node&)> find = [&](Node& node) {
            if (!node.isVisible) return false;
            if (const auto* text = dynamic_cast<const Text*>(&node);
                text && text->text().find(wanted) != text->text().npos)
                return true;
            const Group* group = node.asGroup();
            return group && std::ranges::any_of(group->children(),
                                                [&](const Ref<Node>& child) { return find(*child); });
        };
        return find(*stage());
    };
    // Unwanted kinds are left untaken, so their counts and messages do not interfere. The wait is
    // shorter than in take(), because the message must still be on screen when the test looks for
    // it.
    const auto takeSpark = [&] {
        while (true)
            if (Entity* piece = ostacoli::creaRisorsa(zombie, Drop::collectible);
                elementOf(piece) == "fulmine") {
                piece->picka();
                piece->possibileAzione();
                wait(700ms);
                return;
            }
    };
    progress().coll = {0, 0, 0};
    takeSpark();
    EXPECT_TRUE(shows("Sparks 1/10"));
    EXPECT_TRUE(shows("Ten sparks charge a torch battery."));
    // The first message has to be gone by now, or the check that it is said only once would find
    // the old text.
    wait(4s);
    takeSpark();
    EXPECT_TRUE(shows("Sparks 2/10"));
    EXPECT_FALSE(shows("Ten sparks")) << "said once";
}

TEST_F(LootTest, TheFlagsOfAPieceDecideItsLoot) {
    using testing::ElementsAre, testing::Key, testing::Pair;
    progress().lvls.resize(2);
    const std::string chest = R"("sprite": "cassetto", )";
    // "restaVuoto" wins over "contieneVita": the drawer stays empty.
    EXPECT_THAT(roll(chest + R"("restaVuoto": true, "contieneVita": true)", 5), testing::IsEmpty());
    // A named food comes every time, ahead of the general "contieneRisorse".
    EXPECT_THAT(roll(chest + R"("contieneVita": "cibo3", "contieneRisorse": true)", 5),
                ElementsAre(Pair("cibo3", 5)));
    // A tub gives a duck or nothing, and the duck in fewer than half of the forty tries.
    EXPECT_THAT(roll(R"("sprite": "vasca")", 40), ElementsAre(Pair("papera", testing::Lt(20))));
    // A chapter's first level has no ammunition.
    EXPECT_THAT(roll(chest + R"("locale": "soggiorno")", 20, true),
                ElementsAre(Key("carillon"), Key("forbici"), Key("libro")));
    EXPECT_THAT(roll(chest + R"("locale": "garage")", 3, true), ElementsAre(Pair("cassetta", 3)));

    // The zombie goes before the battery. It arrives through the level's creaZombie hook, so it is
    // found in zombieEntries and not in the counts.
    roll(chest + R"("contieneZombie": true, "contieneBatt": true)", 1);
    ASSERT_EQ(zombieEntries.size(), 1u);
    EXPECT_EQ(zombieEntries[0].text("tipo"), "piccione");
}

TEST_F(LootTest, LootIsTakenOnlyOnceItHasSlidOut) {
    Ostacolo& chest =
        build(R"("tipo": "arredo", "sprite": "cassetto", "contieneVita": true, "inerme": true)");
    ostacoli::creaQualcosa(chest);
    Entity& loot = *level().oggetti.back();
    // Asked at once, while the loot is still sliding, this must not take it. It comes to rest 25
    // units below the chest.
    loot.possibileAzione();
    wait(200ms);
    ASSERT_TRUE(loot.exists());
    EXPECT_EQ(loot.y(), chest.y() + 25);
    take(loot);
    EXPECT_FALSE(loot.exists());
}

}  // namespace
}  // namespace mirefall
