/*
 * Reduces the figures of many rounds to rows and writes them as a Markdown table. rowOf pairs each
 * cost with the floor of the same round, scores the pair, and keeps the median and extremes of
 * costs, floors and scores; printTable then writes those in the row's unit or as a ratio.
 */
#include "table.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace mirefall::bench {
namespace {

std::string formatted(const char* format, double value) {
    char text[32];
    // A longer text is cut to 31 characters and still ends in a null.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string amount(double value, const std::string& unit) {
    // 9.5 gives "9.500 ms" and 12.34 gives "12.3 ms"; the absolute value lets negative differences
    // follow the same rule.
    return formatted(std::abs(value) < 10 ? "%.3f " : "%.1f ", value) + unit;
}

std::string scoreText(const Row& row, double value) {
    return row.isRatio ? formatted("%.2f ×", value) : amount(value, row.unit);
}

}  // namespace

Spread Spread::of(std::vector<double> values) {
    if (values.empty()) throw std::runtime_error("a figure was measured in no round");
    std::ranges::sort(values);
    // Of five values this takes the third; of four it takes index 2, the upper of the middle two.
    return {values[values.size() / 2], values.front(), values.back()};
}

Row rowOf(std::string what, const std::vector<double>& measured, const std::vector<double>& floor,
          std::optional<double> target, bool isRatio, std::string unit) {
    // Without a floor the score is the cost itself, and the row counts as no ratio whatever the
    // caller passed, so that it prints with its unit.
    if (floor.empty())
        return {std::move(what), Spread::of(measured), {},    Spread::of(measured),
                target,          std::move(unit),      false, false};
    std::vector<double> scores;
    // Only rounds that have both figures are scored. A cost of 6 over a floor of 4 scores 1.5 as a
    // ratio, or 2 as a difference.
    for (std::size_t i = 0; i < measured.size() && i < floor.size(); ++i)
        scores.push_back(isRatio ? measured[i] / floor[i] : measured[i] - floor[i]);
    return {
        std::move(what), Spread::of(measured), Spread::of(floor), Spread::of(scores), target, std::move(unit),
        isRatio};
}

void printTable(std::ostream& out, const std::vector<Row>& rows) {
    out << "| on the furnished level | measured | against | ratio or difference | rounds spread over | to "
           "reach "
           "| met |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const Row& row : rows) {
        const std::string target = !row.target ? ""
                                               : "at most " + (row.isRatio ? formatted("%.4g ×", *row.target)
                                                                           : amount(*row.target, row.unit));
        out << "| " << row.what << " | " << amount(row.measured.median, row.unit) << " | "
            << (row.hasFloor ? amount(row.floor.median, row.unit) : "") << " | "
            << scoreText(row, row.score.median) << " | " << scoreText(row, row.score.low) << " to "
            << scoreText(row, row.score.high) << " | " << target << " | "
            << (!row.target   ? ""
                : row.isMet() ? "yes"
                              : "NO")
            << " |\n";
    }
}

}  // namespace mirefall::bench
