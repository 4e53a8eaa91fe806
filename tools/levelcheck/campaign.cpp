// The campaign table, content/campaign.json: what each of the 100 levels is for. Every kind of the bestiary,
// every choice point, friend and story beat is placed once, and a level that exists holds what its row says.
#include <fstream>
#include <map>
#include <sstream>

#include "base/base.h"
#include "levelcheck/levelCheck.h"
#include "story/dialogue/conversazioni.h"
#include "story/diario.h"

namespace mirefall::levelCheck {
namespace {

constexpr std::string_view kFile = "campaign.json";

/// What a level file may be said to bring under a kind's bestiary name.
std::vector<std::string> namesInFile(const std::string& kind) {
    // One of the names is enough for checkAgainstFile: a row that asks for "blatta" is met by a
    // level that has only "19".
    if (kind == "prete") return {"ulrico"};
    if (kind == "vermeTesta") return {"verme"};
    if (kind == "maulke2") return {"maulke"};
    if (kind == "blatta") return {"blatta", "19"};    // the roach nest sheds them
    if (kind == "ragnino") return {"ragnino", "40"};  // and the spider nest these
    return {kind};
}

/// The bestiary's name for a kind as a level file names it.
std::string pageOf(const std::string& kind) {
    // Turns back the three renamed kinds only. The nest numbers "19" and "40" come back as they
    // are, so a nest does not count here as the page of what it sheds.
    if (kind == "ulrico") return "prete";
    if (kind == "verme") return "vermeTesta";
    if (kind == "maulke") return "maulke2";
    return kind;
}

/// Every kind of zombie the level makes: its zombies, the classes and kinds its spawners and stretchers draw,
/// and the dog that a kennel lets out. `alive` leaves out the zombies that lie dead from the start
/// (`inerme`), which nobody can kill.
std::set<std::string> kindsOf(const Record& schema, bool alive = false) {
    // With `alive` false this lets every zombie through, so the two calls in checkAgainstFile
    // differ only by the dead ones.
    const auto counts = [alive](const Record& zombie) { return !alive || !zombie.flag("inerme"); };
    std::set<std::string> kinds;
    for (const Record& zombie : expandedEntries(schema, "zombies"))
        if (counts(zombie))
            kinds.insert(zombie.flag("tipo") ? zombie.text("tipo") : zombie.text("classe", "1"));
    // Looks into nested records and lists, since a kind may stand deep inside an obstacle or a
    // zombie. It is a std::function because a plain lambda could not call itself by name.
    const std::function<void(const Record&)> walk = [&](const Record& record) {
        for (const std::string& key : record.keys()) {
            // These keys hold either one name or a list of them. A single text or number is made a
            // list of one, so both forms go through the same loop.
            if (key == "classi" || key == "tipi" || key == "classe" || key == "tipo")
                for (const std::string& each : record.isText(key) || record.isNumber(key)
                                                   ? std::vector<std::string>{record.text(key)}
                                                   : record.texts(key))
                    kinds.insert(each);
            if (key == "contieneZombie" && record.text(key) == "dog") kinds.insert("dog");
            if (record.isRecord(key)) walk(record.record(key));
            if (record.isList(key))
                for (const Record& entry : record.list(key)) walk(entry);
        }
    };
    // Obstacles are walked whatever `alive` says. A zombie that lies dead is skipped with all it
    // holds, but `inerme` is looked at only on the zombie's own entry, not on records nested
    // inside it.
    for (const Record& entry : schema.list("ostacoli")) walk(entry);
    for (const Record& entry : schema.list("zombies"))
        if (counts(entry)) walk(entry);
    return kinds;
}

// The comma after each text keeps two neighbours apart, so a search for a word without a comma
// cannot match across the end of one and the start of the next. Keys are left out.
std::string allText(const Record& record) {
    std::string text;
    for (const std::string& key : record.keys()) {
        if (record.isText(key)) text += record.text(key) + ',';
        if (record.isRecord(key)) text += allText(record.record(key));
        if (record.isList(key))
            for (const Record& entry : record.list(key)) text += allText(entry);
    }
    return text;
}

/// Counts what is placed, to find what is placed twice or not at all.
class Placements {
public:
    // Keeps a view and a reference, so the name and the fault list must outlive this object.
    Placements(std::string_view what, Faults& faults) : what_(what), faults_(faults) {}
    void place(const std::string& name, const std::string& at) {
        // try_emplace leaves the first place as it was, so all later ones are reported against it:
        // a kind at 1-3, 2-5 and 3-1 gives two faults, at 2-5 and 3-1, both naming 1-3.
        if (const auto [first, isNew] = where_.try_emplace(name, at); !isNew)
            faults_.add(at, concat(what_, " \"", name, "\" is placed already at ", first->second));
    }
    void requireAll(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (!where_.contains(name))
                faults_.add("chapters", concat(what_, " \"", name, "\" is placed nowhere"));
    }
    bool contains(const std::string& name) const { return where_.contains(name); }

private:
    std::string_view what_;
    Faults& faults_;
    std::map<std::string, std::string> where_;
};

std::vector<std::string> bestiary() {
    std::vector<std::string> names;
    for (const std::string_view page : diario::pages()) {
        std::string name(page);
        // Each prefix is tried once, in this order: "zombie_dog" becomes "dog", and a page with
        // neither prefix keeps its name.
        for (const std::string_view prefix : {"zombie_", "chr_"})
            if (name.starts_with(prefix)) name.erase(0, prefix.size());
        names.push_back(name);
    }
    return names;
}

/// Where a level of the table stands against its file.
void checkAgainstFile(const Record& row, const std::string& at, const Record& schema,
                      const std::string& orderName, Faults& faults, Report& report,
                      const std::string& levelName) {
    if (row.text("file", "") != orderName)
        faults.add(at + ".file",
                   concat("is \"", row.text("file", ""), "\", but the order names \"", orderName, "\""));
    const std::string objective = schema.record("obbiettivo").text("tipo", "");
    if (row.text("objective", "") != objective)
        faults.add(at + ".objective",
                   concat("is \"", row.text("objective", ""), "\", but the level's is \"", objective, "\""));

    // Two sets, so that a kind that is absent can be told from one that is there but only dead.
    const std::set<std::string> inFile = kindsOf(schema), alive = kindsOf(schema, true);
    const std::vector<std::string> todo = row.texts("todo");
    for (const std::string& kind : row.texts("kinds")) {
        const auto holds = [&](const std::set<std::string>& kinds) {
            return std::ranges::any_of(namesInFile(kind),
                                       [&](const std::string& name) { return kinds.contains(name); });
        };
        if (util::isContained(todo, kind))
            report.missing.push_back(
                concat(levelName, ": \"", kind, "\" is planned but not in the level yet"));
        else if (!holds(inFile))
            faults.add(at + ".kinds", concat("\"", kind, "\" is nowhere in ", levelName));
        else if (!holds(alive))
            faults.add(at + ".kinds", concat("\"", kind, "\" only lies dead (\"inerme\") in ", levelName,
                                             ", so nobody can kill it there"));
    }
    const std::string text = allText(schema);
    for (const std::string& beat : row.texts("beats")) {
        // The 8 characters of "verdict " are cut off, so "verdict good" looks for
        // "valutazione#good" in the level's texts. Beats that start with neither this nor "rari "
        // are not compared with the file.
        if (beat.starts_with("verdict ") && text.find("valutazione#" + beat.substr(8)) == std::string::npos)
            faults.add(at + ".beats", concat(levelName, " never plays the ", beat));
        if (beat.starts_with("rari ") && schema.text("rari", "") != beat.substr(5))
            faults.add(at + ".beats", concat(levelName, " does not carry the keepsake ", beat.substr(5)));
    }
    for (const std::string& friendName : row.texts("friends")) {
        std::string sprite = "chr_" + friendName;
        // Index 4 is the first letter after "chr_". Only that letter is lowered: "MaryAnn" becomes
        // "chr_maryAnn".
        sprite[4] = static_cast<char>(std::tolower(sprite[4]));
        if (text.find(sprite) == std::string::npos)
            faults.add(at + ".friends", concat(levelName, " holds no \"", sprite, "\" for ", friendName));
    }
}

}  // namespace

// Goes through the rows in campaign order, first entering what each one places and then comparing
// it with its level, if `levels` has one. The order matters, because the check for kinds that come
// too early relies on what has been placed so far. What is placed nowhere is known only after the
// last row.
void checkCampaign(const std::filesystem::path& content,
                   const std::map<std::pair<int, int>, PlacedLevel>& levels, Report& report) {
    Faults faults(std::string(kFile), report.faults);
    std::ifstream file(content / kFile);
    // An absent table counts as missing and one that does not parse as a fault. Both end the check
    // here, before `checked` is raised.
    if (!file) return report.missing.push_back(std::string(kFile));
    std::ostringstream text;
    text << file.rdbuf();
    Record table;
    try {
        table = Record::parse(text.str(), std::string(kFile));
    } catch (const LevelError& error) {
        return faults.add("", error.what());
    }
    ++report.checked;

    Placements kinds("kind", faults), choices("choice point", faults), friends("friend", faults),
        beats("beat", faults);
    const std::vector<std::string> knownBeats = table.texts("beats");
    const std::vector<Record>& chapters = table.list("chapters");
    // A wrong number of chapters, or of rows below, is reported but stops nothing: the rows that
    // are there are still checked.
    if (std::ssize(chapters) != util::scnTot)
        faults.add("chapters", concat("must hold the ", util::scnTot, " chapters"));
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        const int chapter = static_cast<int>(c) + 1;
        const std::vector<Record>& rows = chapters[c].list("levels");
        if (rows.size() != 20)
            faults.add(concat("chapters[", c, "].levels"), "must hold the chapter's 20 levels");
        for (std::size_t l = 0; l < rows.size(); ++l) {
            const Record& row = rows[l];
            // The indices start at 0 and the campaign's numbers at 1, so the first row of
            // chapters[0] is "1-1". The fault about a chapter's row count names the index, those
            // about a row the campaign number.
            const int level = static_cast<int>(l) + 1;
            const std::string at = concat(chapter, '-', level);
            if (row.integer("level", 0) != level) faults.add(at + ".level", concat("must be ", level));
            // The flag must agree with the camp's table both ways: a camp that is not marked is a
            // fault, and so is a mark without a camp.
            const bool hostsCamp = util::isContained(util::livelliPossibiliCampoBase(chapter), level);
            if (row.flag("baseCamp") != hostsCamp)
                faults.add(at + ".baseCamp", hostsCamp ? "the camp's table lists this level"
                                                       : "the camp's table does not list this level");
            for (const std::string& kind : row.texts("kinds")) {
                if (!util::isContained(bestiary(), kind))
                    faults.add(at + ".kinds", concat("\"", kind, "\" has no page in the bestiary"));
                // Placed even when the bestiary lacks it, so a second use of the same unknown name
                // is reported as a repeat too.
                kinds.place(kind, at);
            }
            // Kept as text, to be matched with the ids that are turned into text after the loop. A
            // row without a number here places no choice point.
            if (row.isNumber("choice")) choices.place(row.text("choice"), at);
            for (const std::string& name : row.texts("friends")) friends.place(name, at);
            for (const std::string& beat : row.texts("beats")) {
                if (!util::isContained(knownBeats, beat))
                    faults.add(at + ".beats", concat("\"", beat, "\" is not among the beats"));
                beats.place(beat, at);
            }
            // A level that has no file yet is no fault. Its row has already been placed, so it
            // still counts for the later levels and for requireAll.
            const auto placed = levels.find({chapter, level});
            if (placed == levels.end()) continue;
            checkAgainstFile(row, at, placed->second.schema, placed->second.name, faults, report,
                             placed->second.file);
            // At this point `kinds` holds the rows up to and including this one. If "vermeTesta"
            // is placed at 3-1, a "verme" in the file of 2-3 is a fault, while one in 3-1 or later
            // is not. Names without a bestiary page are passed over, since no row is required to
            // place them.
            for (const std::string& inFile : kindsOf(placed->second.schema)) {
                const std::string page = pageOf(inFile);
                if (util::isContained(bestiary(), page) && !kinds.contains(page))
                    faults.add(at + ".kinds", concat(placed->second.file, " has \"", page,
                                                     "\", which the table brings only later"));
            }
            // Placing the choice above only shows that the table names it once; this asks whether
            // the level's own conversations hold it.
            if (row.isNumber("choice") && !placed->second.choices.contains(row.integer("choice")))
                faults.add(at + ".choice",
                           concat(placed->second.file, " has no conversation that holds choice point ",
                                  row.text("choice")));
        }
    }
    // Has to wait for the last row, since until then a name might still be placed.
    kinds.requireAll(bestiary());
    std::vector<std::string> ids;
    for (const conversazioni::ChoicePoint& point : conversazioni::scelte()) ids.push_back(concat(point.id));
    choices.requireAll(ids);
    friends.requireAll(table.texts("friends"));
    beats.requireAll(knownBeats);
}

}  // namespace mirefall::levelCheck
