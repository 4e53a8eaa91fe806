/*
 * Gathers the texts from the files that a job names and writes them as one JSON array. parseRow
 * splits each line into id, options and wording, and makeTexts collects the rows in a map by id.
 * That map finds ids used twice, even in different files, and puts the output in order of id.
 */
#include "texts/texts.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

struct Row {
    Line line;
    std::string talker, closeUp, sound, text;
};

std::string withLineBreaks(std::string text) {
    // The search resumes at the new line break, which cannot be part of another match.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// "ID [talker=KEY] [pp=PICTURE] [sound=CUE]: wording". Quotes around the wording keep blanks at its ends.
Row parseRow(const Line& line) {
    const size_t colon = line.text.find(':');
    if (colon == std::string::npos || colon == 0) line.fail("a text is written 'ID: wording'");
    // Only the part before the first colon is parsed, so the wording may hold colons itself. The
    // line number is then copied over for error messages.
    Line head = parseLines(line.text.substr(0, colon), line.file).at(0);
    head.lineNumber = line.lineNumber;
    if (head.words.size() != 1) head.fail("only the id and options may stand before the colon");
    head.allowOptions({"talker", "pp", "sound"});

    std::string text = line.text.substr(colon + 1);
    text.erase(0, text.find_first_not_of(' '));
    // The second quote must be the last character, so a wording like "Yes" or "No" keeps its
    // quotes.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1;
    if (quoted) text = text.substr(1, text.size() - 2);
    return {head, head.option("talker").value_or(""), head.option("pp").value_or(""),
            head.option("sound").value_or(""), withLineBreaks(text)};
}

}  // namespace

void makeTexts(Job& job) {
    std::map<int, Row> rows;
    for (const Line& command : job.lines()) {
        if (command.word(0) != "folder") command.fail("expected 'folder PATH'");
        for (const std::string& path : job.list(command.word(1))) {
            for (const Line& line : job.lines(path)) {
                const Row row = parseRow(line);
                // emplace keeps the earlier row when the id is taken, so the error can say where
                // that one stands.
                const auto [first, added] = rows.emplace(row.line.integer(0), row);
                if (added) continue;
                const Line& other = first->second.line;
                line.fail("text " + other.word(0) + " is already in " + other.file + ":" +
                          std::to_string(other.lineNumber));
            }
        }
    }
    auto file = nlohmann::ordered_json::array();
    for (const auto& [id, row] : rows) {
        file.push_back({{"index", id},
                        {"talkerId", row.talker},
                        {"text", row.text},
                        {"PP", row.closeUp},
                        {"suono", row.sound}});
    }
    job.write(job.folder() + job.stem() + ".json", file.dump(1) + "\n");
}

}  // namespace content
