// A command's words and options, read as numbers, paints and a style in the light of the current variables.
#pragma once

#include "picture/scope.h"
#include "picture/style.h"

namespace content::picture {

class Arguments {
public:
    Arguments(const Line& line, const Scope& scope, const Palette& palette);

    // Positions count from 0, after the command, and leave out flags such as `bevel`.
    size_t count() const { return values_.size(); }
    void expect(size_t least, size_t most, std::string_view form) const;
    const std::string& word(size_t position) const;
    double number(size_t position) const { return scope_.number(word(position), line_); }
    int cell(size_t position) const;
    Box box(size_t position) const {
        return {cell(position), cell(position + 1), cell(position + 2), cell(position + 3)};
    }
    // All positions but the last, as pairs.
    std::vector<Point> points() const;
    Paint lastPaint() const { return paint(word(count() - 1)); }

    bool flag(std::string_view name) const { return line_.hasWord(name); }
    double option(std::string_view key, double fallback) const;
    Paint paint(const std::string& word) const;
    // Fails on an option that is neither a style's nor one of `others`.
    Style style(std::vector<std::string_view> others = {}) const;

    const Line& line() const { return line_; }

private:
    std::optional<Direction> direction(std::string_view key) const;
    void readTexture(Style& style) const;

    const Line& line_;
    const Scope& scope_;
    const Palette& palette_;
    std::vector<const std::string*> values_;
};

int nearestCell(double value);

}  // namespace content::picture
