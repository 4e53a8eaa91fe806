// The line-based form that all sources share: words split at blanks, `key=value` options, `#` comments.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A fault in a source. Its message reads "file:line: what is wrong".
struct SourceError : std::runtime_error {
    SourceError(const std::string& file, int line, const std::string& what);
};

struct Option {
    std::string key;
    std::string value;
};

// One line that is neither blank nor a comment. Blanks within "quotes" or (brackets) do not split a word,
// and a comment begins at a `#` that stands alone as a word or opens the line.
struct Line {
    std::string file;
    int lineNumber = 0;
    int indent = 0;
    std::string text;                // as written, without the blanks around it
    std::vector<std::string> words;  // the command is words[0]; options are not among them
    std::vector<Option> options;

    [[noreturn]] void fail(const std::string& what) const;

    // These fail when the word is missing or of the wrong form.
    const std::string& word(size_t index) const;
    double number(size_t index) const;
    int integer(size_t index) const;
    double toNumber(std::string_view value) const;

    bool hasWord(std::string_view wanted) const;
    std::optional<std::string> option(std::string_view key) const;
    double numberOption(std::string_view key, double fallback) const;
    // Fails on any other option, so that a misspelt one is not silently ignored.
    void allowOptions(const std::vector<std::string_view>& keys) const;
};

using Lines = std::vector<Line>;

// A line with the lines indented under it.
struct Block {
    Line line;
    std::vector<Block> children;
};

Lines parseLines(std::string_view text, const std::string& file);
std::vector<Block> nest(const Lines& lines);

std::vector<std::string> split(std::string_view text, char separator);
std::optional<double> parseNumber(std::string_view text);

}  // namespace content
