// Checks the level files against the rules that the game, survival and the base camp take for granted, so
// that a slip shows in the tests, naming the file and the key, and not in somebody's evening.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "world/record.h"

namespace mirefall::levelCheck {

struct Fault {
    std::string file, key, problem;
};

/// What one check of the content found.
struct Report {
    std::vector<Fault> faults;
    /// The files the game will ask for that nobody has written yet. They fail nothing.
    std::vector<std::string> missing;
    int checked = 0;  ///< Level and order files read.
};

/// Where a level stands in the game.
struct Place {
    /// Level 0 is the chapter's tutorial, -1 one that the order does not name yet; an event has neither.
    int chapter = 0, level = 0;
    bool isEvent = false;
    bool isTutorial() const { return !isEvent && level == 0; }
};

/// Collects the faults of one file.
class Faults {
public:
    explicit Faults(std::string file, std::vector<Fault>& into) : file_(std::move(file)), into_(into) {}
    void add(std::string key, std::string problem) {
        into_.push_back({file_, std::move(key), std::move(problem)});
        ++count_;
    }
    int count() const { return count_; }

private:
    std::string file_;
    std::vector<Fault>& into_;
    int count_ = 0;
};

/// The English texts and what the campaign plans, which several rules read.
struct Context {
    std::set<int> texts;
};

/// A level as the campaign table sees it.
struct PlacedLevel {
    Record schema;
    std::string name, file;  ///< As the order file names it; its path in the content.
    std::set<int> choices;   ///< The choice points that its conversations hold.
};

/// Reads `content` (the project's content folder): every order file, level and event level that exists.
Report checkContent(const std::filesystem::path& content);

/// The rules of one level file.
void checkLevel(const Record& schema, const Place& place, const Context& context, Faults& faults);

// The rules, by subject.
void checkRequiredKeys(const Record& schema, Faults& faults);
void checkStory(const Record& schema, const Place& place, const Context& context, Faults& faults);
void checkPlacement(const Record& schema, Faults& faults);

/// The campaign table against the bestiary, the choice points and the levels written so far.
void checkCampaign(const std::filesystem::path& content,
                   const std::map<std::pair<int, int>, PlacedLevel>& levels, Report& report);

/// The choice points that stand inside a conversation of the level, after its first line.
std::set<int> choicesHeld(const Record& schema);

/// The ids of every `content/texts/en/*.txt`.
std::set<int> readTexts(const std::filesystem::path& folder);

/// Every entry of the lists that hold things, with groups replaced by their clones.
std::vector<Record> expandedEntries(const Record& schema, std::string_view list);

}  // namespace mirefall::levelCheck
