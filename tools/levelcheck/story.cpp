// What the story, survival, the base camp and the bosses ask of a level: the keys they look for, the
// texts they play and where the choices stand.
#include <algorithm>
#include <functional>
#include <map>

#include "base/base.h"
#include "levelcheck/levelCheck.h"
#include "play/loader/groups.h"
#include "play/setUp/survivalRound.h"
#include "story/dialogue/conversazioni.h"

namespace mirefall::levelCheck {
namespace {

/// A conversation named by the level, and where it stands in the file.
struct Range {
    // Both ends belong to the range, and `at` is the path of the key that named it, so a fault can
    // point there.
    int from, to;
    std::string at;
};

/// Calls `visit` with every record of the file and its place, such as "ostacoli[3].azione.".
void walk(const Record& record, const std::string& at,
          const std::function<void(const Record&, const std::string&)>& visit) {
    // A record is visited before its children. `at` is empty for the root and otherwise ends in a
    // dot, so a visitor gets a key's full path by appending the key.
    visit(record, at);
    for (const std::string& key : record.keys()) {
        if (record.isRecord(key)) {
            walk(record.record(key), concat(at, key, '.'), visit);
        } else if (record.isList(key)) {
            const std::vector<Record>& entries = record.list(key);
            for (std::size_t i = 0; i < entries.size(); ++i)
                walk(entries[i], concat(at, key, '[', i, "]."), visit);
        }
    }
}

// Searches the whole tree, since a record at any depth may name a conversation. One record can
// give several ranges, for instance one from "from" and another from "diarioFrom", and the same
// texts may turn up in more than one range.
std::vector<Range> rangesOf(const Record& schema) {
    std::vector<Range> ranges;
    walk(schema, "", [&](const Record& record, const std::string& at) {
        for (const auto& [first, last] :
             {std::pair{"from", "to"}, {"diarioFrom", "diarioTo"}, {"descrFrom", "descrTo"}})
            if (record.isNumber(first)) {
                const int from = record.integer(first);
                // Without its second key a range is the single text `from`: {"from": 12} gives 12
                // to 12. The path names the first key, which is the one sure to be there.
                ranges.push_back({from, record.integer(last, from), at + first});
            }
        // The telephone plays the call to Raroruza, whatever the level.
        if (record.text("azioneSpeciale", "") == "telefona")
            ranges.push_back({1087, 1104, at + "azioneSpeciale"});
        // The saw's bench: the talk without the saw, the talk before the cut and the one after it.
        if (record.text("azioneSpeciale", "") == "sega")
            for (const auto& [from, to] : {std::pair{1351, 1353}, {1353, 1358}, {1359, 1362}})
                ranges.push_back({from, to, at + "azioneSpeciale"});
        // A range of one text, so that it passes through the same checks as a conversation.
        if (record.isNumber("aiuto"))
            ranges.push_back({record.integer("aiuto"), record.integer("aiuto"), at + "aiuto"});
    });
    return ranges;
}

// Gives null when the id is an ordinary text. The pointer leads into the list behind scelte(), so
// that list has to outlive the call.
const conversazioni::ChoicePoint* choicePoint(int id) {
    for (const conversazioni::ChoicePoint& point : conversazioni::scelte())
        if (point.id == id) return &point;
    return nullptr;
}

/// Whether the command list, such as "x=500=door.apri,prigioneOff", runs that command.
bool runsCommand(std::string_view commands, std::string_view command) {
    // Only what follows a part's last '=' is compared, and it must match whole.
    // "x=500=door.apri,prigioneOff" therefore runs "door.apri" and "prigioneOff", but neither
    // "apri" nor "x".
    for (const std::string& one : util::mysplit(commands, ",")) {
        const std::string_view word = one;
        const std::size_t last = word.rfind('=');
        if ((last == std::string_view::npos ? word : word.substr(last + 1)) == command) return true;
    }
    return false;
}

/// Every key the game can find in the level as it is built.
std::set<std::string> keysOf(const Record& schema) {
    // "uscita" counts as present in every level, without an entry of its own. The lists below are
    // read with their groups expanded, so the keys of clones count too.
    std::set<std::string> keys{"uscita"};
    if (schema.record("obbiettivo").text("tipo", "") == "superstite") keys.insert("superstite");
    for (const char* list : {"muri", "zombies", "ostacoli", "armi"})
        for (const Record& entry : expandedEntries(schema, list)) {
            // A key may be written as a text or a number. For a grate keyed "g", levaSingola 0 or
            // absent adds "g_leva_1" and "g_leva_2", while levaSingola 2 adds only "g_leva_2".
            if (entry.isText("chiave") || entry.isNumber("chiave")) keys.insert(entry.text("chiave"));
            // A grate builds its levers under its own key.
            if (entry.flag("isGriglia") && entry.flag("chiave"))
                for (const int lever : {1, 2})
                    if (const int single = entry.integer("levaSingola", 0); !single || single == lever)
                        keys.insert(concat(entry.text("chiave"), "_leva_", lever));
            for (const char* opening : {"porta", "portaVetro", "vetrata"})
                if (entry.isRecord(opening) && entry.record(opening).flag("chiave"))
                    keys.insert(entry.record(opening).text("chiave"));
        }
    return keys;
}

/// The level as survival plays it.
Record survivalForm(const Record& schema) {
    // The deep copy keeps the changes for survival away from `schema`, which the later checks
    // still read as the story's level.
    const Record copy = schema.deepCopy();
    // Seeded just before adapting, so that whatever is drawn at random there comes out the same on
    // every run and the faults found do not vary.
    seedRandom(1);
    survival::adapt(copy, {}, 0);
    return copy;
}

void checkObjectiveKeys(const Record& schema, std::string_view form, Faults& faults) {
    const std::set<std::string> keys = keysOf(schema);
    const Record objective = schema.record("obbiettivo");
    const std::string tipo = objective.text("tipo", "");
    // "dialogo" is checked for every kind of objective, the other two keys only for the kind that
    // uses them. A value that is not a text is passed over. `form` serves the message alone, to
    // tell the two calls from checkStory apart.
    std::vector<std::string_view> named{"dialogo"};
    if (tipo == "oggetto") named.push_back("chiave");
    if (tipo == "indaga") named.push_back("su");
    for (const std::string_view key : named)
        if (objective.isText(key) && !keys.contains(objective.text(key)))
            faults.add(concat("obbiettivo.", key), concat("names \"", objective.text(key), "\", which the ",
                                                          form, " form of the level lacks"));
}

/// What each boss looks for in its level.
std::vector<std::string> bossNeeds(const Record& zombie) {
    // The keys that must all be found among keysOf. A zombie without "tipo", or with one not
    // listed here, needs nothing.
    const std::string tipo = zombie.text("tipo", "");
    if (tipo == "zuduzi" || tipo == "zuduzi2") return {"zuduzi", "dialogoMorte"};
    if (tipo == "coccodrillo") return {"spotCoccodrillo", "arco"};
    if (tipo == "polpo") return {"acqua"};
    if (tipo == "falenona") return {"uscita"};
    if (tipo == "ulrico") return {"dialogo"};
    // The mode decides the single key: "azzanna" asks for "bruciatore", and any other mode, or
    // none, asks for "bomb1".
    if (tipo == "verme") return {zombie.text("mode", "") == "azzanna" ? "bruciatore" : "bomb1"};
    if (tipo == "maulke") return {"muro1", "muro2", "muro3", "muro4", "muro5", "muroL", "muroR"};
    if (tipo.starts_with("bambino") && tipo != "bambinoMostro")
        return {"spot1", "spot2", "spot3", "spot4", "dialogo"};
    return {};
}

void checkBosses(const Record& schema, Faults& faults) {
    // Taken once for the level, since the set is the same for every boss.
    const std::set<std::string> keys = keysOf(schema);
    const std::vector<Record>& zombies = schema.list("zombies");
    // Goes over the list as written, not expanded, so that the index in the fault is the one in
    // the file. Each missing key is a fault of its own: a "maulke" in a level with none of its
    // walls gives seven.
    for (std::size_t i = 0; i < zombies.size(); ++i)
        for (const std::string& key : bossNeeds(zombies[i]))
            if (!keys.contains(key))
                faults.add(concat("zombies[", i, "].tipo"),
                           concat("\"", zombies[i].text("tipo"), "\" needs an entry keyed \"", key, "\""));
}

void checkTextsAndChoices(const Record& schema, const Place& place, const Context& context, Faults& faults) {
    for (const Range& range : rangesOf(schema)) {
        // A reversed or overlong range is reported once and left, as walking it would only add
        // misleading faults. 10 to 210 still passes, 10 to 211 does not.
        if (range.to < range.from || range.to - range.from > 200) {
            faults.add(range.at,
                       concat("the range ", range.from, " to ", range.to, " is not a conversation"));
            continue;
        }
        std::vector<int> choices;
        // Follows the ids as the conversation would play them. With a choice point at 40 whose
        // prox is 47, the range 35 to 50 checks texts 35 to 39, then 47 to 50. This relies on prox
        // lying above the point's own id, or the loop would never get past it.
        for (int id = range.from; id <= range.to; ++id) {
            const conversazioni::ChoicePoint* point = choicePoint(id);
            if (!point) {
                // The first missing text ends the walk, so a range gives at most one such fault.
                // Choice points met before it are still judged below.
                if (!context.texts.contains(id)) {
                    faults.add(range.at, concat("text ", id, " is missing in English"));
                    break;
                }
                continue;
            }
            // The point's own id is not looked up among the texts. The jump further down sets one
            // less than prox because the loop's increment follows.
            choices.push_back(id);
            if (id == range.from)
                faults.add(range.at, concat("starts at choice point ", id,
                                            ", which then plays as a line: start it before"));
            // The answers stand where the point's ids would.
            id = point->prox - 1;
        }
        // Names the first two points even when there are more.
        if (choices.size() > 1)
            faults.add(range.at, concat("holds choice points ", choices[0], " and ", choices[1],
                                        ": one to a conversation"));
        if (place.isEvent && !choices.empty())
            faults.add(range.at, concat("holds choice point ", choices[0], ": an event has none"));
    }
    // A second walk, for the records that depend on a choice made rather than those that play one.
    walk(schema, "", [&](const Record& record, const std::string& at) {
        if (!record.isRecord("seScelta")) return;
        if (place.isEvent) return faults.add(at + "seScelta", "an event asks for no choice");
        // atoi gives 0 for an empty or wordy id, which then fails like any other number that is no
        // choice point.
        const std::string id = record.record("seScelta").text("id", "");
        if (!choicePoint(std::atoi(id.c_str())))
            faults.add(at + "seScelta.id", concat("\"", id, "\" is no choice point"));
    });
}

void checkPrison(const Record& schema, Faults& faults) {
    if (!schema.flag("prigione")) return;
    bool freed = false;
    // The command may stand under any key, so every text of every record is tried. The walk cannot
    // be cut short, hence the flag that is only ever raised.
    walk(schema, "", [&](const Record& record, const std::string&) {
        for (const std::string& key : record.keys())
            if (record.isText(key) && runsCommand(record.text(key), "prigioneOff")) freed = true;
    });
    if (!freed)
        faults.add("prigione", "nothing in the level runs \"prigioneOff\", so the guns never come back");
}

/// The fourth star rides on a zombie of a class that holds nothing and thinks.
void checkPlainZombies(const Record& schema, Faults& faults) {
    // All three keys must be unset: one that is set rules the zombie out.
    const auto isPlain = [](const Record& zombie) {
        return !zombie.flag("tipo") && !zombie.flag("contiene") && !zombie.flag("distratto");
    };
    // Counted after expansion, so a single group entry that makes two plain zombies is enough.
    if (std::ranges::count_if(expandedEntries(schema, "zombies"), isPlain) < 2)
        faults.add("zombies",
                   "needs at least two zombies of a class that hold nothing and are not \"distratto\"");
}

void checkBaseCamp(const Record& schema, const Place& place, Faults& faults) {
    // The chapter is proved to lie within 1 to scnTot before it is used to ask for the chapter's
    // possible levels.
    if (place.isEvent || place.chapter < 1 || place.chapter > util::scnTot) return;
    if (!util::isContained(util::livelliPossibiliCampoBase(place.chapter), place.level)) return;
    const std::vector<Record>& objects = schema.list("ostacoli");
    // Only the last object is looked at. The empty test comes first because back() needs an
    // element; for an empty list the fault then names ostacoli[0].
    const bool hosts = !objects.empty() && objects.back().flag("isApribile") &&
                       !objects.back().flag("contiene") && !objects.back().flag("insieme") &&
                       util::isContained(util::contenitoriPapabili, objects.back().text("sprite", ""));
    if (!hosts)
        faults.add(
            concat("ostacoli[", objects.empty() ? 0 : objects.size() - 1, ']'),
            "a base-camp level ends its objects with an empty container that can hold the camp's mission");
}

}  // namespace

// A point at the very start of a range is left out, because there it plays as a line: with 35 to
// 50, a point at 35 is not held and one at 50 is. Unlike checkTextsAndChoices, this does not jump
// to prox, so every later point within the ids counts.
std::set<int> choicesHeld(const Record& schema) {
    std::set<int> held;
    for (const Range& range : rangesOf(schema))
        for (const conversazioni::ChoicePoint& point : conversazioni::scelte())
            if (point.id > range.from && point.id <= range.to) held.insert(point.id);
    return held;
}

std::vector<Record> expandedEntries(const Record& schema, std::string_view list) {
    std::vector<Record> entries;
    // A level without the list simply has no entries.
    if (!schema.isList(list)) return entries;
    for (const Record& entry : schema.list(list)) {
        if (!entry.flag("insieme")) {
            entries.push_back(entry);
            continue;
        }
        // Bad counts are the required keys' business.
        const int columns = entry.integer("quanteX", 0), rows = entry.integer("quanteY", 0);
        // Such a group adds nothing at all: 40 by 30 would make 1200 clones and is left out. A
        // missing count reads as 0 and goes on to clonesOf.
        if (columns < 0 || rows < 0 || columns * rows > 1000) continue;
        // The clones take the place of the group's entry, which is not added itself.
        for (const Record& clone : caricaSchema::clonesOf(entry)) entries.push_back(clone);
    }
    return entries;
}

void checkStory(const Record& schema, const Place& place, const Context& context, Faults& faults) {
    // The objective is checked in both forms, since adapting a level for survival may take away an
    // entry that the objective names. The other checks read the level as written.
    checkObjectiveKeys(schema, "story", faults);
    checkObjectiveKeys(survivalForm(schema), "survival", faults);
    checkBosses(schema, faults);
    checkTextsAndChoices(schema, place, context, faults);
    checkPrison(schema, faults);
    if (!place.isEvent && !place.isTutorial()) checkPlainZombies(schema, faults);
    checkBaseCamp(schema, place, faults);
}

}  // namespace mirefall::levelCheck
