/*
 * Splits text into lines, words and options, and can nest the lines by indent. `parseLines` trims
 * each line and hands it to `splitWords`; `nest` then builds a tree of copies. A Line carries its
 * file and number, so its accessors can answer a missing or malformed value with a SourceError
 * that points at the place. Values stay text until a caller asks for a number.
 */
#include "core/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace content {
namespace {

// Counting "\r" as a blank keeps Windows line endings out of the last word.
constexpr std::string_view kBlanks = " \t\r";

bool isBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

bool isOptionKey(std::string_view word) {
    return !word.empty() &&
           std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void splitWords(Line& line) {
    const std::string& text = line.text;
    for (size_t at = 0; at < text.size();) {
        if (isBlank(text[at])) {
            ++at;
            continue;
        }
        // A `#` joined to other text is part of a word, so the colour "#a0522d" survives.
        if (text[at] == '#' && (at + 1 == text.size() || isBlank(text[at + 1]))) return;
        std::string word, key;
        bool quoted = false;
        // Quotes are dropped and brackets kept: `at=(1, 2) "old oak"` gives the option `at` with
        // the value "(1, 2)", and the word "old oak".
        for (int depth = 0; at < text.size() && (quoted || depth > 0 || !isBlank(text[at])); ++at) {
            const char c = text[at];
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && c == '=' && depth == 0 && key.empty() && isOptionKey(word)) {
                // Only the first `=` splits, and only after a plain key: `a=b=c` is the option `a`
                // with "b=c", while `x.y=1` stays a word.
                key.swap(word);
            } else {
                if (!quoted) depth += (c == '(') - (c == ')');
                word += c;
            }
        }
        if (key.empty())
            line.words.push_back(word);
        else
            line.options.push_back({key, word});
    }
}

// Takes lines while they are indented deeper than the parent. `at` is shared by the whole
// recursion, so a call goes on where the inner one stopped. Indents 0, 2, 4, 2 give one root with
// two children, the first of which has a child of its own.
std::vector<Block> nestFrom(const Lines& lines, size_t& at, int parentIndent) {
    std::vector<Block> blocks;
    while (at < lines.size() && lines[at].indent > parentIndent) {
        const Line& line = lines[at++];
        blocks.push_back({line, nestFrom(lines, at, line.indent)});
    }
    return blocks;
}

}  // namespace

SourceError::SourceError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}

void Line::fail(const std::string& what) const {
    throw SourceError(file, lineNumber, what);
}

const std::string& Line::word(size_t index) const {
    if (index >= words.size()) fail("value " + std::to_string(index) + " is missing in '" + text + "'");
    return words[index];
}

double Line::toNumber(std::string_view value) const {
    const auto parsed = parseNumber(value);
    if (!parsed) fail("'" + std::string(value) + "' is not a number");
    return *parsed;
}

double Line::number(size_t index) const {
    return toNumber(word(index));
}

int Line::integer(size_t index) const {
    const double value = number(index);
    // Tested before the cast, which is undefined for a double that an int cannot hold. "3.0"
    // passes, "3.5" does not.
    if (value != std::floor(value) || std::abs(value) > 1e9)
        fail("'" + word(index) + "' is not a whole number");
    return static_cast<int>(value);
}

bool Line::hasWord(std::string_view wanted) const {
    // The command itself does not count as a match. The empty test keeps `begin() + 1` within the
    // vector.
    return !words.empty() && std::find(words.begin() + 1, words.end(), wanted) != words.end();
}

std::optional<std::string> Line::option(std::string_view key) const {
    // When a key is given twice, the first one counts.
    const auto found = std::ranges::find(options, key, &Option::key);
    if (found == options.end()) return std::nullopt;
    return found->value;
}

double Line::numberOption(std::string_view key, double fallback) const {
    const auto value = option(key);
    return value ? toNumber(*value) : fallback;
}

void Line::allowOptions(const std::vector<std::string_view>& keys) const {
    for (const Option& given : options) {
        if (std::ranges::find(keys, given.key) == keys.end()) fail("unknown option '" + given.key + "'");
    }
}

Lines parseLines(std::string_view text, const std::string& file) {
    Lines lines;
    int lineNumber = 0;
    for (const std::string& raw : split(text, '\n')) {
        // Skipped lines are counted too, so that messages match the file.
        ++lineNumber;
        const size_t first = raw.find_first_not_of(kBlanks);
        if (first == std::string::npos || raw[first] == '#') continue;
        Line& line = lines.emplace_back();
        line.file = file;
        line.lineNumber = lineNumber;
        // A tab counts as one column, like a space.
        line.indent = static_cast<int>(first);
        line.text = raw.substr(first, raw.find_last_not_of(kBlanks) + 1 - first);
        splitWords(line);
    }
    return lines;
}

std::vector<Block> nest(const Lines& lines) {
    size_t at = 0;
    // -1 is below any real indent, so unindented lines become roots.
    return nestFrom(lines, at, -1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The `<=` yields the piece after the last separator: "a,b," split at commas gives "a", "b"
    // and "", and empty text gives one empty piece.
    for (size_t from = 0; from <= text.size();) {
        const size_t to = std::min(text.find(separator, from), text.size());
        pieces.emplace_back(text.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    // `from_chars` accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "3px" is refused. `from_chars` also reads "inf" and
    // "nan", which the last test keeps out.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace content
