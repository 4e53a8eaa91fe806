#include "table.h"

#include <cstdio>

namespace mirefall::bench {
namespace {

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string amount(double value, const std::string& unit) {
    return formatted(value < 10 ? "%.3f " : "%.1f ", value) + unit;
}

}  // namespace

void printTable(std::ostream& out, const std::vector<Row>& rows) {
    out << "| on the furnished level | measured | against | ratio or difference | to reach | met |\n"
        << "|---|---|---|---|---|---|\n";
    for (const Row& row : rows) {
        const std::string score =
            row.isRatio ? formatted("%.2f ×", row.score()) : amount(row.score(), row.unit);
        const std::string target =
            row.isRatio ? formatted("at most %.4g ×", row.target) : "at most " + amount(row.target, row.unit);
        out << "| " << row.what << " | " << amount(row.measured, row.unit) << " | "
            << amount(row.floor, row.unit) << " | " << score << " | " << target << " | "
            << (row.isMet() ? "yes" : "NO") << " |\n";
    }
}

}  // namespace mirefall::bench
