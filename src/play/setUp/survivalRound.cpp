/*
 * Turns a story level into a survival arena by editing its schema before the objects are built
 * from it. generaSopravvivenza collects progress and unlocks into RoundInputs, adapt does the
 * editing, and the Round it returns carries what belongs in level fields instead. The steps in
 * adapt depend on their order: story objects go first, then friends, keepsake, zombies and
 * dispenser are added, so that stripping cannot touch them. Containers are shared out through
 * contiene, with the survivor and keepsake served before the zombies.
 */
#include "play/setUp/survivalRound.h"

#include <array>
#include <cmath>

#include "base/base.h"
#include "objects/stratiPerSprite.h"
#include "play/extras/hiddenRewards.h"
#include "story/diario.h"
#include "weapons/tipi.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::survival {
namespace {

constexpr std::array<std::string_view, 9> kSpecialKinds{
    "dog", "gatto", "blatta", "piccione", "sdraiato_1", "sdraiato_2", "portantino", "ragno", "ragnino"};
/// Too big for any container.
constexpr int kBruteClass = 27;
/// A brute and a stretcher bearer take this much more life.
constexpr int kToughExtra = 5;

struct Friend {
    std::string_view name, sprite;
    double dx, dy;
};
// Offsets from the starting point, so the friends stand around the hero: with a start at 100, 200
// the first one is at 60, 240.
constexpr std::array<Friend, 6> kFriends{{{"Raroruza", "chr_raroruza", -40, 40},
                                          {"Zevoz", "chr_zevoz", 40, 40},
                                          {"Larsen", "chr_larsen", 0, 40},
                                          {"Nadia", "chr_nadia", -40, -40},
                                          {"Ashok", "chr_ashok", 40, -40},
                                          {"Damon", "chr_damon", 0, -40}}};

constexpr std::array<std::string_view, 6> kDefaultWeapons{"paccoLab", "paccoLab2", "paccoLab3",
                                                          "cric",     "ascia",     "martello"};

/// The hero needs room to look round before the first zombie is on him.
constexpr int kStartClearance = 300;
// Floor area for one zombie, a square of 200 by 200.
constexpr double kRoomPerZombie = 40000;
constexpr int kMostExtraGroups = 6;

// Does not ask whether something is inside, since stripObjects has erased contiene by the time it
// calls this.
bool isContainer(const Record& entry) {
    return entry.flag("isApribile") && util::isContained(util::contenitoriPapabili, entry.text("sprite", ""));
}

/// The story's own things, which an arena does without.
bool isStoryContent(const Record& entry) {
    // Missing fields read as empty text and so match none of the names below. Things to pick up
    // are story content unless they are marked isRaro.
    const std::string tipo = entry.text("tipo", "");
    const std::string sprite = entry.text("sprite", "");
    return tipo == "NPC" || entry.text("img", "") == "scenes/diario" ||
           (entry.flag("pickable") && !entry.flag("isRaro")) || tipo == "fuoco" || tipo == "amico" ||
           entry.flag("isVoragine") || tipo == "superstite" || tipo == "piattaforma" ||
           sprite == "saracinesca" || sprite == "saracinesca2" || entry.flag("splash") ||
           entry.flag("noSopravvivenza") || entry.flag("azioneSpeciale") || tipo == "orda";
}

/// Strips the objects of the story and, while it is wanted, hides the survivor or the keepsake.
void stripObjects(const Record& schema, bool& survivorWanted, bool& keepsakeWanted, bool& keepsakeHidden) {
    std::vector<Record>& entries = schema.list("ostacoli");
    // Runs backwards, so erasing an entry does not shift those still to be visited. It also means
    // that the last suitable container in the list is the first to be filled.
    for (std::ptrdiff_t index = std::ssize(entries) - 1; index >= 0; --index) {
        // The copy shares its content with the entry in the list, so the edits below reach the
        // schema, and it stays usable after the list entry is erased.
        const Record entry = entries[index];
        entry.erase("matriceZombie");
        entry.erase("contiene");
        for (const char* key : {"azione", "reagisci", "isBloccato", "chiuso"}) entry.erase(key);
        // Must be settled before azioneSpeciale is erased, because isStoryContent looks at that
        // key.
        const bool isStory = isStoryContent(entry);
        entry.erase("azioneSpeciale");
        // Nothing is stripped a second time when the object is built.
        entry.set("adattatoSopravvivenza", true);
        if (isStory) {
            // Kept by the level's wish, but never a hiding place.
            if (!entry.flag("ancheSopravvivenza")) entries.erase(entries.begin() + index);
            continue;
        }
        // One container takes one thing: when both are wanted, the survivor gets the first match
        // and the keepsake a later one. Containers with stato1 apriChiudi are refused for the
        // survivor but not for the keepsake.
        if (survivorWanted && isContainer(entry) && entry.text("stato1", "") != "apriChiudi") {
            entry.set("contiene", "superstite");
            // Replaces the kill objective that adapt sets beforehand. If no container suits, that
            // objective simply remains.
            schema.set("obbiettivo", Record{{"tipo", "superstite"}, {"x", 0}, {"y", 0}});
            survivorWanted = false;
        } else if (keepsakeWanted && isContainer(entry)) {
            entry.set("contiene", "_raro_");
            keepsakeWanted = false;
            keepsakeHidden = true;
        } else {
            // Ordinary objects are adapted too: water that is no waterfall becomes shallow, and
            // glass doors stand open.
            if (entry.text("tipo", "") == "acqua" && !entry.flag("cascata")) entry.set("bassa", true);
            if (entry.text("tipo", "") == "portaVetro") entry.set("aperta", true);
        }
    }
}

void placeFriends(const Record& schema, const RoundInputs& inputs) {
    const Vec2 start = schema.record("startingPoint").offset();
    for (const Friend& mate : kFriends) {
        // Without the callback no friend counts as active, so none is placed.
        if (!inputs.isChatAttiva || !inputs.isChatAttiva(mate.name)) continue;
        // This one joins from chapter 3 on, even if the chat is active earlier.
        if (mate.name == "Zevoz" && inputs.lastChapter <= 2) continue;
        schema.list("ostacoli")
            .push_back({{"tipo", "amico"},
                        {"sprite", mate.sprite},
                        {"x", start.x + mate.dx},
                        {"y", start.y + mate.dy},
                        {"tag", "amici"},
                        {"stato", "attiva"}});
    }
}

bool isUnlocked(const RoundInputs& inputs, std::string_view entry) {
    // A missing callback means that nothing is unlocked, which leaves adapt with zombie class 1
    // alone.
    return inputs.isSbloccato && inputs.isSbloccato(entry);
}

/// The first empty container, in list order, that a zombie of any size fits in.
Record* roomyContainer(const Record& schema) {
    for (Record& entry : schema.list("ostacoli")) {
        if (!entry.flag("isApribile") || entry.flag("contiene")) continue;
        // A sprite without slices cannot hold anybody.
        const ostacoli::SlicedSprite* slices = ostacoli::stratiPerSprite(entry.text("sprite", ""));
        // Points into the list of obstacles, so use it before anything is added there: a push_back
        // may move the entries.
        if (slices && !slices->cantFit) return &entry;
    }
    return nullptr;
}

// Deals picture numbers for corpses from a batch and draws a new batch only when the old one is
// used up.
class CorpseDeck {
public:
    int next() {
        if (deck_.empty()) deck_ = util::random(1, 7, 7);
        const int number = deck_.back();
        deck_.pop_back();
        return number;
    }

private:
    std::vector<int> deck_;
};

void generateZombies(const Record& schema, const RoundInputs& inputs, const PlayArea& area,
                     const std::vector<std::string>& kinds, const std::vector<int>& classes, Round& round) {
    const Record floor = schema.record("pavimento");
    // Six zombies in round 1, 17 in round 12, and 35 from round 30 on.
    const int wanted = 5 + std::min(inputs.sop, 30);
    const int room = static_cast<int>(std::floor(floor.number("w") * floor.number("h") / kRoomPerZombie));
    int count = wanted;
    // A small floor holds fewer, and the shortfall becomes later groups, capped at six. In round
    // 30 a floor of 1000 by 800 has room for 20 of 35, so the 15 missing give 6 groups.
    if (room < wanted) {
        round.creaAltriZombie = std::min(kMostExtraGroups, round.creaAltriZombie + wanted - room);
        count = room;
    }
    round.zombiesWanted = wanted;
    round.placeSafely = true;
    print(">>>>>>>>>>>>> creo tot zombies:", count, ' ', round.creaAltriZombie);

    std::vector<Record>& zombies = schema.list("zombies");
    // The level's own zombies make way for the generated ones.
    zombies.clear();
    const Vec2 start = schema.record("startingPoint").offset();
    CorpseDeck corpses;
    for (int i = 1; i <= count; ++i) {
        int x = randomInt(area.minX, area.maxX);
        const int y = randomInt(area.minY, area.maxY);
        std::optional<std::string> tipo;
        std::optional<int> classe;
        // A zombie has either a special kind or a class, not both. With no kind unlocked, all of
        // them get a class; the list of classes holds at least class 1, so there is something to
        // draw from.
        if (!kinds.empty() && oneIn(5))
            tipo = randomOf(kinds);
        else
            classe = randomOf(classes);
        // Away from the start, on whichever side the play area leaves room; where neither does, as drawn.
        if (std::abs(start.x - x) < kStartClearance && std::abs(start.y - y) < kStartClearance) {
            if (x + kStartClearance <= area.maxX)
                x += kStartClearance;
            else if (x - kStartClearance >= area.minX)
                x -= kStartClearance;
        }
        // The key is what a container's contiene refers to. The tag is given to the zombie and
        // also to the corpse it eats.
        const std::string chiave = concat("din_Z_", i), tag = concat("ost_Z_", i);
        std::optional<std::string> stato;
        bool isHidden = false;
        // Special kinds get no state. Of 75 zombies with a class, about 15 lie down, 20 eat, 8 try
        // for a container and 32 walk.
        if (classe) {
            if (oneIn(5)) {
                stato = "sdraiato";
            } else if (oneIn(3)) {
                stato = "mangia";
                schema.list("ostacoli")
                    .push_back({{"tipo", "arredo"},
                                {"x", x},
                                {"y", y - 10},
                                {"w", 40},
                                {"xScale", randomSign()},
                                {"img", concat("scenes/arredi/cadavere", corpses.next())},
                                {"isCadavere", true},
                                {"tag", tag},
                                {"isSensor", true},
                                {"generatoAutomaticamente", 1}});
            } else if (oneIn(5)) {
                // The brute is refused before any search. If no container is found either, the
                // zombie stays in the open without a state. Setting contiene makes roomyContainer
                // pass this container by next time, so two zombies never share one.
                if (Record* container = *classe != kBruteClass ? roomyContainer(schema) : nullptr) {
                    container->set("contiene", chiave);
                    isHidden = true;
                }
            } else {
                stato = "cammina";
            }
        }
        const Record zombie{{"x", x},
                            {"y", y},
                            {"vita", 1},
                            {"chiave", chiave},
                            {"tag", tag},
                            {"xScale", randomSign()},
                            {"generatoAutomaticamente", !isHidden}};
        if (tipo) zombie.set("tipo", *tipo);
        if (classe) zombie.set("classe", *classe);
        if (stato) zombie.set("stato", *stato);
        zombies.push_back(zombie);
    }

    // A share of the survival count, spread over the last zombies as extra life.
    int budget = inputs.sop;
    // A tenth of the round, between 1 and 7, also sets how far the budget goes. Round 35 gives
    // life 3 to the last 12 zombies, and round 100 gives 7 to the last 15; the others keep 1.
    const int life = std::min(7, std::max(1, inputs.sop / 10));
    for (std::ptrdiff_t index = std::ssize(zombies) - 1; index >= 0; --index) {
        const Record zombie = zombies[index];
        const double x = zombie.number("x"), y = zombie.number("y");
        // A zombie outside the play area is dropped before it can use up any of the budget.
        if (x < area.minX || x > area.maxX || y < area.minY || y > area.maxY) {
            zombies.erase(zombies.begin() + index);
            continue;
        }
        if (budget > 0) {
            zombie.set("vita", life);
            budget -= life;
        }
        // Added after the budget's share, which would otherwise overwrite it: in round 35 a brute
        // has 3 + 5 = 8 within the budget and 1 + 5 = 6 beyond it. The defaults are needed because
        // a zombie has a class or a kind, and lacks the other.
        if (zombie.integer("classe", 0) == kBruteClass || zombie.text("tipo", "") == "portantino")
            zombie.set("vita", zombie.integer("vita") + kToughExtra);
    }
}

// Collects the weapons the level lays out, leaving out unknown kinds, those with forza below 1 and
// variants. A weapon listed twice is kept twice. If nothing remains, the default set is used.
std::vector<std::string> dispenserWeapons(const Record& schema) {
    std::vector<std::string> weapons;
    for (const Record& entry : schema.list("armi")) {
        const armi::WeaponKind* kind = armi::findKind(entry.text("tipo", ""));
        if (kind && kind->forza >= 1 && !entry.flag("variante")) weapons.emplace_back(kind->name);
    }
    if (weapons.empty()) weapons.assign(std::begin(kDefaultWeapons), std::end(kDefaultWeapons));
    return weapons;
}

bool isExitUnusable(const Record& schema) {
    const Record floor = schema.record("pavimento");
    const Record exit = schema.record("exitPoint");
    // Positions count from the centre of the floor, so a width of 1000 allows x from -500 to 500,
    // both ends included.
    const double halfW = floor.number("w") * 0.5, halfH = floor.number("h") * 0.5;
    const double x = exit.number("x", 0);
    if (exit.flag("hide") || x < -halfW || x > halfW) return true;
    // An exit without a vertical position is judged by x alone.
    if (!exit.isNumber("yAlign")) return false;
    const double y = exit.number("yAlign");
    return y < -halfH || y > halfH;
}

}  // namespace

PlayArea playArea(const Record& schema) {
    const Record floor = schema.record("pavimento");
    const Record given = schema.maybeRecord("areaGiocabile").value_or(Record());
    // Each bound is taken from areaGiocabile on its own, so a level may give just one of them. The
    // rest fall back on 40% of the floor to either side: -400 to 400 for a width of 1000.
    const auto bound = [&](std::string_view key, double fallback) {
        return static_cast<int>(std::lround(given.number(key, fallback)));
    };
    const double w = floor.number("w"), h = floor.number("h");
    return {bound("minX", -w * 0.4), bound("maxX", w * 0.4), bound("minY", -h * 0.4), bound("maxY", h * 0.4)};
}

Round adapt(const Record& schema, const RoundInputs& inputs, int creaAltriZombie) {
    Round round{.creaAltriZombie = creaAltriZombie};
    // Sets how often a survivor is wanted: every second round below 100, every third from 100 to
    // 199, every fourth from 200 to 299.
    const int regola = inputs.sop / 100 + 2;
    bool survivorWanted = inputs.sop % regola == 0;
    schema.record("obbiettivo").set("tipo", "kill");
    // Requires a keepsake still in the list, which is what allows front() to be called further
    // down.
    bool keepsakeWanted = oneIn(5) && !inputs.collezionabili.empty();
    bool keepsakeHidden = false;

    std::erase_if(schema.list("muri"), [](const Record& wall) { return wall.flag("noSopravvivenza"); });
    stripObjects(schema, survivorWanted, keepsakeWanted, keepsakeHidden);
    placeFriends(schema, inputs);
    if (keepsakeHidden) {
        // The first character of the entry is not part of the picture's name, so an entry c12
        // would show oggetti/rari/12. An empty entry would make substr throw.
        round.collezionabile = inputs.collezionabili.front();
        schema.list("ostacoli")
            .push_back({{"tipo", "arredo"},
                        {"img", concat("oggetti/rari/", round.collezionabile.substr(1))},
                        {"pickable", true},
                        {"isRaro", true},
                        {"isRegalo", true},
                        {"x", 0},
                        {"y", 0},
                        {"chiave", "_raro_"}});
    }
    schema.record("exitPoint").erase("azione");

    std::vector<std::string> kinds;
    // A kind counts as unlocked under either name, such as zombie_dog or dog.
    for (const std::string_view kind : kSpecialKinds)
        if (isUnlocked(inputs, concat("zombie_", kind)) || isUnlocked(inputs, kind)) kinds.emplace_back(kind);
    std::vector<int> classes{1};
    for (int classe = 2; classe <= diario::classiTotali; ++classe)
        if (isUnlocked(inputs, concat("zombie_", classe))) classes.push_back(classe);

    // A level may bring its own survival zombies. They are taken as they are, without the life
    // budget, and creaAltriZombie is returned unchanged.
    if (schema.flag("zombiesPerSopravvivenza"))
        schema.set("zombies", schema.list("zombiesPerSopravvivenza"));
    else
        generateZombies(schema, inputs, playArea(schema), kinds, classes, round);

    const std::vector<std::string> weapons = dispenserWeapons(schema);
    // Added after the stripping, and fed with the weapons and special kinds gathered above.
    schema.list("ostacoli")
        .push_back({{"tipo", "dispenser"},
                    {"x", 0},
                    {"y", 0},
                    {"tempo", 10},
                    {"latenza", 3},
                    {"tipi", kinds},
                    {"armi", weapons},
                    {"seguiCh", true},
                    {"soloArmi", true}});
    round.setUscitaForzata = isExitUnusable(schema);
    return round;
}

void generaSopravvivenza() {
    Level& scene = level();
    const Progress& progress = gameProgress::progress();
    const RoundInputs inputs{.sop = progress.sop,
                             .collezionabili = tuttiCollezionabili(),
                             .isSbloccato = [](std::string_view entry) { return level().isSbloccato(entry); },
                             .isChatAttiva = gameProgress::isChatAttiva,
                             .lastChapter = gameProgress::getLastScn()};
    const Round round = adapt(scene.schema, inputs, scene.creaAltriZombie);
    scene.creaAltriZombie = round.creaAltriZombie;
    scene.setUscitaForzata = round.setUscitaForzata;
    // Empty unless a container was found for the keepsake, and then the level's fields are left
    // alone.
    if (!round.collezionabile.empty()) {
        scene.collezionabile = round.collezionabile;
        scene.collezionabileImg = concat("oggetti/rari/", round.collezionabile.substr(1));
    }
    if (!round.placeSafely) return;
    // The schema has only just been written, so the figures are moved later, once they have had
    // time to be built. The level is fetched anew when the timer fires. Hidden zombies are left
    // out, as they belong in their containers, and so are survivors among the friends.
    util::makeTimer(500ms, [] {
        Level& now = level();
        for (Entity* mate : now.amici)
            if (Figure* figure = mate->asFigure(); figure && !figure->isSuperstite)
                pathFinder::riposizionaSafe(*figure);
        for (Enemy* zombie : now.zombies)
            if (!zombie->morto && !zombie->isNascosto) pathFinder::riposizionaSafe(*zombie);
    });
}

}  // namespace mirefall::survival
