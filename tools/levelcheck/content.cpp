// Finds the files the game asks for: each chapter's order file and the levels it names, the tutorial and
// the event levels.
#include <fstream>
#include <regex>
#include <sstream>

#include "base/base.h"
#include "core/job.h"
#include "level/levelSource.h"
#include "levelcheck/levelCheck.h"

namespace mirefall::levelCheck {
namespace {

namespace fs = std::filesystem;

// Sets both how many names an order may hold and how many of them checkChapter gives a place.
constexpr int kLevelsInChapter = 20;
constexpr int kUnplaced = -1;
// Both ends count: the loop in checkContent asks for six files, 620.json to 625.json.
constexpr int kFirstEvent = 620, kLastEvent = 625;
const fs::path kLevelsFolder = "lib/src/scenes/livelli";

// Opened as binary so that the bytes arrive as they stand on disk. None means the file would not
// open; an empty file gives an empty string instead.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Forward slashes on any platform. The name is also the prefix by which checkLevelFile picks its
// own lines out of the log, so both have to be built here.
std::string nameOf(const fs::path& content, const fs::path& file) {
    return fs::relative(file, content).generic_string();
}

/// A level file, or the level file that a level source makes.
std::optional<std::string> readLevel(const fs::path& content, const fs::path& file) {
    if (file.extension() != ".level") return readFile(file);
    content::Job job(content, nameOf(content, file));
    try {
        return content::compileLevel(job.lines());
    } catch (const std::runtime_error& error) {
        // checkLevelFile catches LevelError, so a level source that does not compile becomes a
        // fault of that file and the run goes on.
        throw LevelError(error.what());
    }
}

using Placed = std::map<std::pair<int, int>, PlacedLevel>;

/// The level as it was read, for the campaign table; none when it could not be read.
std::optional<Record> checkLevelFile(const fs::path& content, const fs::path& file, const Place& place,
                                     const Context& context, Report& report) {
    const std::string name = nameOf(content, file);
    Faults faults(name, report.faults);
    // Counted before the read, so a file that fails to parse is in the total too.
    ++report.checked;
    // A value of the wrong type is logged, naming the file, by whatever reads it with a fallback.
    const ListenerId complaints = logEvents().printed.add([&](std::string_view line) {
        // Cuts the name and the two characters after it, because Faults stores the file name
        // itself. Lines that start with another name are passed over.
        if (line.starts_with(name + ": ")) faults.add("", std::string(line.substr(name.size() + 2)));
    });
    std::optional<Record> schema;
    try {
        schema = Record::parse(*readLevel(content, file), name);
        checkLevel(*schema, place, context, faults);
    } catch (const LevelError& error) {
        faults.add("", error.what());
        // A level that threw this far is not handed on. One that merely broke rules still is, so
        // the campaign table sees it despite its faults.
        schema.reset();
    }
    // The listener holds references to name and faults, which end with this function, so it must
    // be gone before the return.
    logEvents().printed.remove(complaints);
    return schema;
}

/// The names of the chapter's levels, in order; empty when the file cannot be read.
std::vector<std::string> readOrder(const fs::path& file, const std::string& name, Faults& faults) {
    const auto text = readFile(file);
    Record order;
    try {
        // The file is a bare list, so it is wrapped in an object to give texts() a key to read:
        // ["a", "b"] becomes {"names": ["a", "b"]}.
        order = Record::parse(concat(R"({"names": )", *text, "}"), name);
    } catch (const LevelError&) {
        faults.add("", "is not a JSON list of level names");
        return {};
    }
    std::vector<std::string> names = order.texts("names");
    if (names.size() > kLevelsInChapter)
        faults.add("", concat("names ", names.size(), " levels; a chapter has ", kLevelsInChapter));
    // insert() reports false for a name already there, so a, b, a gives one fault at [2]. The
    // repeated name stays in the result, since its position decides the level number.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!seen.insert(names[i]).second)
            faults.add(concat('[', i, ']'), concat("names \"", names[i], "\" twice"));
    return names;
}

void checkChapter(const fs::path& content, int chapter, const Context& context, Report& report,
                  Placed& placed) {
    const fs::path folder = content / kLevelsFolder / std::to_string(chapter);
    const fs::path orderFile = folder / "_ordine.json";
    // Without an order the chapter ends here, tutorial included, and counts as not written yet,
    // which fails nothing.
    if (!fs::exists(orderFile)) {
        report.missing.push_back(concat(nameOf(content, orderFile), " (the whole chapter)"));
        return;
    }
    const std::string orderName = nameOf(content, orderFile);
    Faults faults(orderName, report.faults);
    ++report.checked;
    const std::vector<std::string> names = readOrder(orderFile, orderName, faults);
    for (std::size_t i = 0; i < names.size() && i < kLevelsInChapter; ++i) {
        // The .json file wins when both exist. With neither, the path stays on .json and the test
        // below reports the name.
        fs::path file = folder / (names[i] + ".json");
        if (!fs::exists(file) && fs::exists(folder / (names[i] + ".level")))
            file = folder / (names[i] + ".level");
        // Positions start at 0 and levels at 1, because 0 stands for the tutorial: names[19] is
        // level 20.
        const int level = static_cast<int>(i) + 1;
        if (!fs::exists(file)) {
            faults.add(concat('[', i, ']'), concat("names \"", names[i], "\", which has no file"));
            continue;
        }
        if (const auto schema = checkLevelFile(content, file, {chapter, level}, context, report))
            placed[{chapter, level}] = {*schema, names[i], nameOf(content, file), choicesHeld(*schema)};
    }
    // A short order is no fault. With 17 names the line reads "levels 18 to 20".
    if (names.size() < kLevelsInChapter)
        report.missing.push_back(concat(orderName, ": levels ", names.size() + 1, " to ", kLevelsInChapter,
                                        " of chapter ", chapter, " are not named yet"));
    if (const fs::path tutorial = folder / "tutorial.json"; fs::exists(tutorial))
        checkLevelFile(content, tutorial, {chapter, 0}, context, report);
    // A level written before its place in the order is checked by every rule that does not ask where it
    // stands.
    std::vector<fs::path> unplaced;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        const fs::path& path = file.path();
        const std::string stem = path.stem().string();
        if ((path.extension() == ".json" || path.extension() == ".level") && stem != "_ordine" &&
            stem != "tutorial" && !util::isContained(names, stem))
            unplaced.push_back(path);
    }
    // A directory is walked in no fixed order; sorting keeps the report the same from run to run.
    std::ranges::sort(unplaced);
    for (const fs::path& file : unplaced)
        checkLevelFile(content, file, {chapter, kUnplaced}, context, report);
}

}  // namespace

std::set<int> readTexts(const fs::path& folder) {
    // The number must open the line, after spaces at most, and be followed by a space or colon:
    // "120: Hello" gives 120, "120a" gives nothing.
    static const std::regex kRow(R"(^\s*(\d+)[\s:])");
    std::set<int> ids;
    // directory_iterator would throw on a folder that is not there; this gives an empty set
    // instead.
    if (!fs::is_directory(folder)) return ids;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".txt") continue;
        std::ifstream lines(file.path());
        // The match points into line, so the id is taken before the next getline overwrites it.
        std::smatch match;
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, match, kRow)) ids.insert(std::stoi(match[1]));
    }
    return ids;
}

void checkLevel(const Record& schema, const Place& place, const Context& context, Faults& faults) {
    // Stands outside the try below, so a LevelError from here goes up to checkLevelFile. The count
    // tested next covers whatever was added to this file's faults, complaints from the log
    // included.
    checkRequiredKeys(schema, faults);
    // The other rules read the shape that these keys give.
    if (faults.count() > 0) return;
    // An error in the story rules skips the placement rules but keeps the faults found so far, and
    // the caller still gets its level.
    try {
        checkStory(schema, place, context, faults);
        checkPlacement(schema, faults);
    } catch (const LevelError& error) {
        faults.add("", error.what());
    }
}

Report checkContent(const fs::path& content) {
    const Context context{.texts = readTexts(content / "texts/en")};
    Report report;
    Placed placed;
    for (int chapter = 1; chapter <= util::scnTot; ++chapter)
        checkChapter(content, chapter, context, report, placed);
    for (int event = kFirstEvent; event <= kLastEvent; ++event) {
        const fs::path file = content / kLevelsFolder / "eventi" / concat(event, ".json");
        if (fs::exists(file))
            checkLevelFile(content, file, {.isEvent = true}, context, report);
        else
            report.missing.push_back(nameOf(content, file));
    }
    // Comes last because it needs the levels that the chapter loop has gathered in placed.
    checkCampaign(content, placed, report);
    return report;
}

}  // namespace mirefall::levelCheck
