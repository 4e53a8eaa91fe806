// The benchmark's report: each cost beside its floor, the ratio, the target and whether it is met.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace mirefall::bench {

/// The median of a figure over the rounds, and how far the rounds spread around it.
struct Spread {
    double median = 0, low = 0, high = 0;

    /// Of at least one value.
    static Spread of(std::vector<double> values);
};

struct Row {
    std::string what;
    Spread measured;
    Spread floor;  ///< What `measured` is told against.
    /// Each round's own score, as its cost and its floor were taken together.
    Spread score;
    std::optional<double> target;  ///< None for a figure that is only reported.
    std::string unit = "ms";
    /// A ratio, measured over floor, or else a difference; with no floor, the figure itself.
    bool isRatio = true;
    bool hasFloor = true;

    bool isMet() const { return !target || score.median <= *target; }
};

/// A row for a cost and its floor taken in the same rounds, one pair to a round. With no floor, the figure is
/// scored as it stands.
Row rowOf(std::string what, const std::vector<double>& measured, const std::vector<double>& floor,
          std::optional<double> target, bool isRatio = true, std::string unit = "ms");

void printTable(std::ostream& out, const std::vector<Row>& rows);

}  // namespace mirefall::bench
