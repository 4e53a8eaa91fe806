// The benchmark's report: each cost beside its floor, the ratio, the target and whether it is met.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace mirefall::bench {

struct Row {
    std::string what;
    double measured = 0;
    double floor = 0;  ///< What `measured` is told against.
    double target = 0;
    /// A ratio, measured over floor, or else a difference in megabytes.
    bool isRatio = true;
    std::string unit = "ms";

    double score() const { return isRatio ? measured / floor : measured - floor; }
    bool isMet() const { return score() <= target; }
};

void printTable(std::ostream& out, const std::vector<Row>& rows);

}  // namespace mirefall::bench
