// From a level's file to what stands in the level.
#include "play/loader/caricaSchema.h"
#include "play/loader/groups.h"
#include "play/loader/presets.h"
#include "playFixture.h"

namespace mirefall {
namespace {

using namespace caricaSchema;
using testing::ElementsAre;
using testing::HasSubstr;

Record parsed(std::string_view json) {
    return Record::parse(json, "test");
}

/// One key of each entry, with "-" where it is absent.
std::string column(const std::vector<Record>& entries, std::string_view key) {
    // "-" keeps absent entries in their place, so the n-th word of the result belongs to the n-th
    // entry. A space is added only once something has been written.
    std::string values;
    for (const Record& entry : entries) values += (values.empty() ? "" : " ") + entry.text(key, "-");
    return values;
}

// Works on a copy of the level's list, so sorting does not disturb the level's own order. The
// result runs from left to right, and the tests index into it on that basis.
std::vector<Entity*> withId(std::string_view id) {
    std::vector<Entity*> found = level().oggetti;
    std::erase_if(found, [id](const Entity* entity) { return entity->id != id; });
    std::ranges::sort(found, {}, &Entity::x);
    return found;
}

// Entries in a level's data count from the screen's centre while entities stand in world
// coordinates. Taking the centre away lets a test compare directly with the numbers in its JSON.
Vec2 offsetOf(const Entity& entity) {
    return entity.position() - screen::center;
}

class Loader : public PlayFixture {};

// Six clones of one entry show which keys are numbered, which cycle and which go to one clone
// alone. The second part shows where expanded clones end up in their list.
TEST_F(Loader, ClonesFillAGridAndGetKeysPicturesAndDoorsOfTheirOwn) {
    enter();
    const auto clones = clonesOf(parsed(R"({"insieme": 3, "quanteX": 3, "quanteY": 2, "passoX": 10, "x": 0,
        "y": 0, "img": "t", "chiave": "k", "contiene": "c", "porta": {"chiaveInsieme": "p"},
        "spriteAlternativo": "s", "spriteAlternativoOgni": 3})"));
    // Clones run down a column before the next one starts: the first two share a column, at y 0
    // and 100. Columns lie 120 apart, and passoX shifts the second row by 10, hence -40 and -30,
    // then 80 and 90.
    EXPECT_EQ(column(clones, "x"), "-40 -30 80 90 200 210");
    EXPECT_EQ(column(clones, "y"), "0 100 0 100 0 100");
    // With "insieme" 3 the picture number cycles through 1 to 3, and the first clone gets 2: clone
    // 1 gives 1 % 3 + 1 = 2, clone 3 gives 3 % 3 + 1 = 1.
    EXPECT_EQ(column(clones, "img"), "t2 t3 t1 t2 t3 t1");
    EXPECT_EQ(column(clones, "chiave"), "k1 k2 k3 k4 k5 k6");
    // Contents are not multiplied: the first clone alone keeps them. The alternative sprite goes
    // to every third clone, here the third and the sixth.
    EXPECT_EQ(column(clones, "contiene"), "c - - - - -");
    EXPECT_EQ(column(clones, "sprite"), "- - s - - s");
    EXPECT_EQ(column({clones[0].record("porta"), clones[5].record("porta")}, "chiave"), "p1 p6");

    const Record schema = parsed(R"({"muri": [{"insieme": 1, "quanteX": 1, "quanteY": 1, "chiave": "a"},
        {"chiave": "plain"}, {"insieme": 1, "quanteX": 2, "quanteY": 1, "chiave": "b"}]})");
    // The schema is changed in place, const or not. Group entries leave the list and their clones
    // go to its end, the last group first, so an entry's index is not stable across this call.
    expandGroups(schema);
    EXPECT_EQ(column(schema.list("muri"), "chiave"), "plain b1 b2 a1");
}

// Groups are expanded before contents are resolved, so that holders and weapons are looked up in
// the final lists.
TEST_F(Loader, PresetsFollowFromPictureNamesAndContentsFindTheirHolders) {
    enter();
    const Record schema = parsed(R"({
        "ostacoli": [{"img": "macchina10", "noAzione": true, "chiave": "box"}, {"img": "cabina", "chiave": "box"},
                     {"img": "macchinaPolizia", "insieme": 1, "imgFissa": true, "quanteX": 60, "quanteY": 1}],
        "armi": [{"perContiene": "box"}, {"perContiene": "box"}, {"perContiene": "box"}]})");
    expandGroups(schema);
    resolveContents(schema);
    const std::vector<Record>&objects = schema.list("ostacoli"), &weapons = schema.list("armi");
    // The 60 cars do not end the list: expansion puts entries of type "vetri" behind them, which
    // is why the loop below takes a span of exactly 60.
    EXPECT_EQ(objects.back().text("tipo"), "vetri");
    EXPECT_EQ(column({objects[0], objects[1]}, "fileName"), "- cabina");
    // Two holders share the key "box" and three weapons ask for it. Each holder is paired with one
    // weapon under a fresh key, abc1 and abc2; the third weapon finds no holder left and stays
    // without a key.
    EXPECT_EQ(column({objects[0], objects[1]}, "contiene"), "abc1 abc2");
    EXPECT_EQ(column({weapons[0], weapons[1], weapons[2]}, "chiave"), "abc1 abc2 -");

    // The first two entries are the hand-written ones, so the cars start at index 2. Each must
    // hold either a zombie or an object, never both and never neither.
    for (const Record& car : std::span(objects).subspan(2, 60)) {
        EXPECT_FALSE(car.flag("chiaveAntifurto"));
        EXPECT_NE(car.flag("contieneZombie"), car.flag("contieneOggetto"));
        // The two defaults differ on purpose: a weapon without a key gives "" and a car without an
        // object gives "?", so two absent values cannot count as a match.
        const auto holds = [&car](const Record& tool) {
            return tool.text("chiave", "") == car.text("contieneOggetto", "?");
        };
        // The flag counts as 0 or 1: a car with an object needs exactly one weapon under that key,
        // and a car with a zombie needs none.
        EXPECT_EQ(std::ranges::count_if(weapons, holds), car.flag("contieneOggetto"));
    }
}

TEST_F(Loader, InPrisonNoCarHidesAmmunition) {
    enter();
    gameProgress::progress().armi["pistola"] = 12;
    // The mode is set before the groups are expanded, because the contents of the cars are decided
    // during expansion. Ammunition is recognised by the folder of its picture.
    const auto carsWithAmmunition = [](bool inPrison) {
        level().prigioneMode = inPrison;
        const Record schema = parsed(R"({"ostacoli": [{"img": "macchina1", "insieme": 1, "imgFissa": true,
            "quanteX": 500, "quanteY": 1}], "armi": []})");
        expandGroups(schema);
        return std::ranges::count_if(schema.list("ostacoli"), [](const Record& car) {
            return car.text("contieneFileName", "").starts_with("scenes/menu/risorse/");
        });
    };
    // The zero means something only together with the next line, which shows that the same 500
    // cars do hide ammunition outside prison.
    EXPECT_EQ(carsWithAmmunition(true), 0);
    EXPECT_GT(carsWithAmmunition(false), 0);
}

// Walls are given by their centre and size; the test follows them into cut pieces, footprints and
// fence posts.
TEST_F(Loader, WallsAreCutForDoorsAndStandOnTheirFootprints) {
    enter(R"({"muri": [{"piatto": true, "x": 0, "y": 100, "w": 246, "h": 126, "porta": {"chiave": "door"}},
        {"vert": true, "chiave": "side", "x": 300, "y": 0, "w": 10, "h": 174, "allineaY": true},
        {"piatto": true, "x": -300, "y": 200, "w": 350, "h": 126, "ombreRete": true}]})");
    const auto flat = withId("pareteNord");
    // Three pieces: the fence wall at x -300 sorts first, then the two halves of the wall with the
    // door. That wall is 246 wide, from -123 to 123; halves of 100 centred at -73 and 73 leave a
    // gap of 46 around the door at 0.
    ASSERT_EQ(flat.size(), 3u);
    EXPECT_EQ(offsetOf(*flat[1]), (Vec2{-73, 100}));
    EXPECT_EQ(offsetOf(*flat[2]), (Vec2{73, 100}));
    EXPECT_TRUE(flat[2]->width() == 100 && flat[2]->body().exists());
    EXPECT_EQ(offsetOf(object("door")), (Vec2{0, 100}));

    const Entity& side = object("side");
    // With "allineaY" it is the footprint's centre, not the entity's own position, that falls on
    // the entry's y. Its half height is half of h: 174 / 2 = 87.
    EXPECT_EQ(offsetOf(side).y + side.piedi->y, 0);
    EXPECT_EQ(side.piedi->halfHeight, 87);

    const auto posts = withId("paloRete");
    ASSERT_EQ(posts.size(), 4u);
    // The fence is 350 wide around -300, so its left edge is at -475; the first post stands 4
    // inside it and 2 below the wall's y.
    EXPECT_EQ(offsetOf(*posts[0]), (Vec2{-471, 202}));
}

TEST_F(Loader, ARoofCoversItsPatchFromAboveAndASlicedWallIsCutEveryTenUnits) {
    enter(R"({"pavimenti": [{"x": 0, "y": 0, "w": 300, "h": 200, "img": "scenes/pavimenti/parquet",
        "coperto": true, "muri": {"img": "scenes/pavimenti/cartaBlu", "porte": [{"idx_lato": 1}]}}],
        "muri": [{"vert": true, "muretto": true, "chiave": "sliced", "x": 300, "y": 0, "w": 14, "h": 300,
                  "img": "scenes/pavimenti/pareteLato"}]})");
    const auto flat = withId("pareteNord");
    // The roof carries the same id as the flat walls, so it has to be told apart by isTetto.
    const auto roof = std::ranges::find_if(flat, &Entity::isTetto);
    ASSERT_NE(roof, flat.end());
    EXPECT_EQ(offsetOf(**roof), (Vec2{0, 20}));
    // The roof overlaps the floor of 300 by 200: 20 on either side, and, being centred 20 lower,
    // 10 at the top and 50 at the bottom.
    EXPECT_TRUE((*roof)->width() == 340 && (*roof)->height() == 260);
    EXPECT_FALSE((*roof)->isBloccante);
    EXPECT_EQ((*roof)->node()->parent(), level().gruppoTetti.get());
    // 80 below the roof's centre is 20 + 80 = 100, the lower edge of the floor it covers.
    EXPECT_EQ((*roof)->fading->vanishingPointYMax, (*roof)->y() + 80);
    // The roof is one of the three. A door that cut its wall would leave two pieces in place of
    // one and raise the count.
    EXPECT_EQ(flat.size(), 3u) << "a door on a side wall cuts nothing";

    const Group* sliced = object("sliced").node()->asGroup();
    ASSERT_NE(sliced, nullptr);
    EXPECT_EQ(sliced->children().size(), 3u + 18u);
}

TEST_F(Loader, ARoundFloorIsAsWideAsItsDiameter) {
    // The nulls drop w and h from the plain level, which leaves the radius alone to give the size.
    // "areaGiocabile" then replaces just the one side it names.
    enter(R"({"pavimento": {"r": 450, "w": null, "h": null}, "areaGiocabile": {"minY": -100}})");
    EXPECT_EQ(level().maxX - screen::centerX, 450);
    EXPECT_EQ(level().minY - screen::centerY, -100);
    // The last by x is the rightmost wall, 30 beyond the floor's edge at 450.
    EXPECT_EQ(offsetOf(*withId("muro").back()).x, 480);
}

// Choice 7 was answered with 0, so "a" passes and "b" does not. Choice 8 was never made, and that
// is not the same as 0: "c" is left out. "saltaSe" drops an entry only when its flag is set, as
// for "d".
TEST_F(Loader, ChoicesAndProgressFilterEntries) {
    enter();
    gameProgress::progress().scelte["7"] = 0;
    gameProgress::progress().setFlag("met");
    const auto built = creaZombie(parsed(R"({"z": [
        {"chiave": "a", "seScelta": {"id": "7", "val": 0}}, {"chiave": "b", "seScelta": {"id": "7", "val": 1}},
        {"chiave": "c", "seScelta": {"id": "8", "val": 0}}, {"chiave": "d", "saltaSe": "met"},
        {"chiave": "e", "saltaSe": "unmet"}]})")
                                      .list("z"));
    EXPECT_THAT(built, ElementsAre(&object("a"), &object("e")));
}

// A life written in the entry wins, while the extra speed, which the entry does not give, comes
// from elsewhere.
TEST_F(Loader, AZombieTakesItsEntrysNumbersAndOneThatEatsGetsUpWhenWoken) {
    enter(R"({"zombies": [{"classe": 42, "chiave": "runner", "vita": 5, "x": 400, "y": 200},
                          {"classe": 1, "chiave": "eater", "stato": "mangia", "x": 200, "y": 150}]})");
    EXPECT_EQ(object("runner").vita, 5);
    EXPECT_EQ(object("runner").asEnemy()->extraSpeed, 10);

    Enemy& eater = *object("eater").asEnemy();
    EXPECT_TRUE(eater.isPlaying("mangia"));
    eater.sveglia();
    step(50);
    // sveglia is a callable that is emptied once used. After 50 frames it is gone, yet the zombie
    // is not active: it needs time to get up before it hunts.
    EXPECT_FALSE(eater.isAttivo || eater.sveglia);
    pilot->until("it hunts", [&eater] { return eater.isAttivo; });
}

// A boss heals up to its full life while a healer stands: a life given in its entry must be that full life,
// or a blow that the healer undoes would give him back the life of his kind.
TEST_F(Loader, ABossGivenALifeKeepsItAsHisFullLife) {
    enter(R"({"zombies": [{"tipo": "ulrico", "chiave": "vicar", "vita": 12, "x": 400, "y": 0},
                          {"classe": 1, "chiave": "plain", "vita": 2, "x": -400, "y": 0}],
              "ostacoli": [{"tipo": "arredo", "img": "scenes/arredi/altare", "chiave": "font", "x": 0, "y": 200,
                            "guaritore": true}]})");
    Enemy& vicar = *object("vicar").asEnemy();
    // With the healer standing, the blow of 5 is undone up to vitaMax. Had the entry's 12 not
    // become the full life too, the healing would end at another number.
    vicar.colpisci({.forza = 5});
    EXPECT_EQ(vicar.vita, 12);
    EXPECT_EQ(vicar.vitaMax, 12);
    EXPECT_NE(object("plain").asEnemy()->vitaMax, 2) << "an ordinary zombie keeps its kind's full life";

    // A blow breaks the healer, so the next one on the boss lasts: 12 - 5 = 7.
    object("font").colpisci({});
    vicar.colpisci({.forza = 5});
    EXPECT_EQ(vicar.vita, 7);
}

TEST_F(Loader, EveryCorpseThatAnEaterGetsHasAPicture) {
    // The picture a corpse gets grows with the level's furniture and its meals.
    std::string objects, eaters;
    for (int i = 0; i < 120; ++i)
        objects += concat(i ? "," : "", R"({"tipo": "piatto", "img": "oggetti/pixel"})");
    for (int i = 0; i < 12; ++i)
        eaters +=
            concat(i ? "," : "", R"({"classe": 1, "stato": "mangia", "aggiungiMangiatoia": true, "x": )",
                   -550 + 100 * i, R"(, "y": 250})");
    // The patch replaces both lists, so the level has exactly these 120 flat pieces and 12 eaters,
    // set 100 apart from -550 to 550. "aggiungiMangiatoia" gives each eater its corpse.
    EXPECT_NO_THROW(enter(concat(R"({"ostacoli": [)", objects, R"(], "zombies": [)", eaters, "]}")));
    EXPECT_EQ(std::ranges::count_if(level().oggetti, [](const Entity* thing) { return thing->isCadavere; }),
              12);
}

TEST_F(Loader, ScriptsMoveAndUnlockEntries) {
    enter(R"({"muri": [
        {"piatto": true, "chiave": "piece", "x": 0, "y": 100, "w": 50, "h": 50, "pos": 1, "posizioni": 3, "goal": 2,
         "hide": true, "isBloccato": true, "stato": "mostra", "stato1": "sblocca", "stato3": "setRotto"},
        {"piatto": true, "insieme": 1, "quanteX": 3, "quanteY": 1, "x": 0, "y": 200, "w": 9, "h": 9, "tag": "all"}]})");
    // "mostra" and "sblocca" undo "hide" and "isBloccato". There is no "stato2", so reading stops
    // there and "stato3" never breaks the piece.
    Entity& piece = object("piece");
    EXPECT_TRUE(piece.node()->isVisible && !piece.isBloccato && !piece.isRotto);

    runCommands("piece.cambiaPos#-1,piece.cambiaPos#1,piece.cambiaPos#1");
    // The piece slides to its place over several frames, so it is looked at only after 70 of them.
    step(70);
    EXPECT_EQ(offsetOf(piece).x, 100);
    EXPECT_TRUE(piece.goalDone);

    runCommands("piece.teletrasportaByTag#all");
    step(2);
    std::vector<double> places;
    for (const Entity* wall : withId("pareteNord")) places.push_back(wall->x() - piece.x());
    // The 0 is the piece itself, which has the same id. The three tagged walls have come to it
    // from y 200 and stand 30 apart: -16, 14 and 44.
    EXPECT_THAT(places, ElementsAre(-16, 0, 14, 44));
}

TEST_F(Loader, AHealerBreaksOnce) {
    enter(
        R"({"ostacoli": [{"tipo": "arredo", "img": "scenes/arredi/altare", "chiave": "altar", "x": 0, "y": 0,
                            "guaritore": true}]})");
    // The second blow falls on a healer already broken and must not raise the level's count again.
    object("altar").colpisci({});
    object("altar").colpisci({});
    EXPECT_EQ(level().guaritoriRotti, 1);
    EXPECT_TRUE(object("altar").isRotto);
}

// These faults end the level, unlike the unknown kinds and bad weapons in the tests below. The log
// has to name the key at fault, and no level may remain.
TEST_F(Loader, DataThatCannotBeBuiltIsNamedAndTheLevelIsLeft) {
    // Each patch breaks one thing. A null drops the key altogether. The two zombie groups meet
    // different limits: 900 by 900 is refused as a group, while 30 by 30 makes 900 clones, which
    // pass as a group but are too many for the list.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pavimento": null})", "\"pavimento\" is missing"},
        {R"({"muri": null})", "\"muri\" is missing"},
        {R"({"pavimento": {"w": 1e12}})", "\"w\" must lie"},
        {R"({"pareteSud": {"img": []}})", "\"img\" has a wrong value"},
        {R"({"areaGiocabile": {"minX": 9000}})", "\"areaGiocabile\" is empty"},
        {R"({"muri": [{"piatto": true, "w": 0, "h": 126}]})", "\"w\" must lie"},
        {R"({"zombies": [{"x": 1e300}]})", "\"x\" is out of range"},
        {R"({"zombies": [{"insieme": 1, "quanteX": 900, "quanteY": 900}]})", "\"insieme\" makes more"},
        {R"({"zombies": [{"insieme": 1, "quanteX": 30, "quanteY": 30}]})", "\"zombies\" has more"},
        {R"({"ostacoli": [{"tipo": "fogli", "quanti": 1e8}]})", "\"quanti\" must lie"},
    };
    for (const auto& [patch, complaint] : cases) {
        // startWith rather than enter, which would insist on a running level.
        startWith(patched(patch));
        step(5);
        EXPECT_THAT(log, HasSubstr(concat("level.json: ", complaint)));
        EXPECT_FALSE(currentLevel()) << patch;
    }
}

TEST_F(Loader, UnknownKindsAndMethodsAreLoggedAndPassedOver) {
    enter(R"({"muri": [{"x": 0}], "ostacoli": [{"tipo": "ufo"}, {"tipo": "amico", "sprite": "chr_nobody"},
        {"tipo": "amico", "sprite": 7}], "zombies": [{"tipo": "yeti"}, {"classe": 99},
        {"classe": 1, "x": 400, "stato": "yodel", "gruppo": "attic", "blendMode": "stir"}]})");
    // The survivor is the class 1 zombie: an unknown state, group or blend mode is logged and the
    // zombie is built all the same, whereas an unknown kind or class costs the whole entry.
    EXPECT_EQ(level().zombies.size(), 1u);
    EXPECT_TRUE(level().amici.empty());
    for (const char* word :
         {"skipped a wall", "ufo", "yeti", "class 99", "yodel", "attic", "stir", "skipped a companion"})
        EXPECT_THAT(log, HasSubstr(word));
}

TEST_F(Loader, AWeaponOrExtraWithABadValueIsLoggedAndTheRestOfTheLevelIsBuilt) {
    // Each case puts a sound "tv" weapon next to the bad entry. It is the witness that loading
    // went on.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"armi": [{"x": 0}, {"tipo": "tv"}]})", "skipped a weapon whose \"tipo\""},
        {R"({"armi": [{"tipo": "catana", "variante": 7}, {"tipo": "tv"}]})", "\"variante\""},
        {R"({"ostacoli": [{"tipo": "NPC"}], "armi": [{"tipo": "tv"}]})", "skipped an extra whose \"sprite\""},
        {R"({"ostacoli": [{"tipo": "NPC", "sprite": "chr_nobody"}], "armi": [{"tipo": "tv"}]})",
         "skipped an extra whose \"sprite\""},
        {R"({"ostacoli": [{"tipo": "NPC", "sprite": "chr_zevoz", "width": "wide"}], "armi": [{"tipo": "tv"}]})",
         "\"width\""},
    };
    for (const auto& [patch, complaint] : cases) {
        startWith(patched(patch));
        step(5);
        ASSERT_TRUE(currentLevel()) << patch << '\n' << log;
        EXPECT_THAT(log, HasSubstr(concat("level.json: ", complaint))) << patch;
        // The patch replaces the level's weapons, so the one "tv" can come only from the case
        // itself.
        EXPECT_EQ(std::ranges::count(level().oggetti, "arma_tv", &Entity::id), 1) << patch;
    }

    startWith(patched(R"({"armi": [{"tipo": "tv", "x": "left"}]})"));
    step(5);
    ASSERT_TRUE(currentLevel());
    const std::string complaint = "level.json: \"x\" is not a number";
    EXPECT_THAT(log, HasSubstr(complaint));
    // First and last place found are equal only if the line occurs once. They would also be equal
    // if it were missing, which the check above rules out.
    EXPECT_EQ(log.find(complaint), log.rfind(complaint)) << "one line for one bad value";
}

}  // namespace
}  // namespace mirefall
