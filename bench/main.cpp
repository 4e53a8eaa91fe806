// Measures the game on a furnished level against bare physics and bare drawing, and prints the table.
// Each measurement runs in a process of its own, so that the resident memory of one is not another's.
//
//     benchmark [--frames N] [--rounds N]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "floors.h"
#include "furnishedLevel.h"
#include "gameCosts.h"
#include "platform/system/tempFolder.h"
#include "table.h"

namespace mirefall::bench {
namespace {

constexpr int kFloorFrames = 3000, kChurnFew = 5, kChurnMany = 100;
constexpr int kZombies = 100;
/// Logic per frame should grow with the zombies along a straight line.
constexpr int kCrowds[] = {200, 400, 500};
constexpr double kMostDeparturePercent = 10;

struct Size {
    int width, height;
};
constexpr Size kSmall{800, 400}, kLarge{1600, 800};

/// Runs one part in a new process and reads back the figures that it prints.
std::vector<double> inProcessOfItsOwn(const std::string& arguments) {
    std::cerr << "measuring " << arguments << std::endl;
    // Through a shell, for which /proc/self/exe would be the shell.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    FILE* part = popen(("'" + self + "' part " + arguments).c_str(), "r");
    if (!part) throw std::runtime_error("no process can be started");
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, part)) output += buffer;
    if (pclose(part) != 0) throw std::runtime_error("the part \"" + arguments + "\" failed");
    std::istringstream numbers(output);
    std::vector<double> figures;
    for (double figure; numbers >> figure;) figures.push_back(figure);
    return figures;
}

/// What a level part prints, in this order.
enum LevelFigure {
    kBuildCpu,
    kFloor,
    kLogicCpu,
    kLogicCpuP99,
    kDraw,
    kMemory,
    kBuildWall,
    kLogicWall,
    kLogicWallP99,
    kDrawingFloor  ///< Zero unless the part took the drawing floor in turns.
};

/// The figures of one part, on standard output.
int runPart(const std::vector<std::string>& arguments) {
    const auto number = [&](std::size_t i) { return std::stoi(arguments.at(i)); };
    const std::string& name = arguments.at(0);
    if (name == "physics") {
        std::cout << mean(PhysicsFloor().run(number(1))) << '\n';
    } else if (name == "drawing") {
        const std::vector<double> times = drawingFloor(number(1), number(2), number(3));
        std::cout << mean(times) << ' ' << residentMegabytes() << '\n';
    } else if (name == "level") {
        const int drawingFloorFrames = arguments.size() > 6 ? number(6) : 0;
        const LevelCosts costs =
            measureLevel(arguments.at(1), number(2), number(3), number(4), number(5), drawingFloorFrames);
        const Measurement& frames = costs.frames;
        std::cout << costs.build.cpuMs << ' ' << costs.floorMs << ' ' << frames.logicCpuMs << ' '
                  << frames.logicCpuP99Ms << ' ' << frames.drawMs << ' ' << frames.rssMb << ' '
                  << costs.build.wallMs << ' ' << frames.logicMs << ' ' << frames.logicP99Ms << ' '
                  << costs.drawingFloorMs << '\n';
    } else if (name == "level-file") {
        std::cout << furnishedLevel(number(1));
    } else if (name == "state") {
        std::cout << huntState(arguments.at(1), number(2));
    } else if (name == "hunt") {
        const double sweep = arguments.size() > 3 ? std::stod(arguments[3]) : 0;
        std::cout << huntState(arguments.at(1), number(2), false, sweep);
    } else if (name == "churn") {
        const Churn churn = measureChurn(arguments.at(1), number(2), number(3));
        std::cout << churn.afterFewMb << ' ' << churn.afterManyMb << '\n';
    } else {
        throw std::runtime_error("there is no part \"" + name + "\"");
    }
    return 0;
}

std::string sized(Size size) {
    return std::to_string(size.width) + " " + std::to_string(size.height);
}

std::string sizeName(Size size) {
    return std::to_string(size.width) + " × " + std::to_string(size.height);
}

/// The figures of one part, a list for each round.
using Rounds = std::vector<std::vector<double>>;

/// The machine is shared, so each part runs `rounds` times, the parts taking turns.
std::vector<Rounds> inTurns(const std::vector<std::string>& parts, int rounds) {
    std::vector<Rounds> figures(parts.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < parts.size(); ++i) figures[i].push_back(inProcessOfItsOwn(parts[i]));
    return figures;
}

/// One figure of each round.
std::vector<double> each(const Rounds& rounds, std::size_t figure) {
    std::vector<double> values;
    for (const std::vector<double>& round : rounds) values.push_back(round.at(figure));
    return values;
}

/// The least-squares line through the points: its slope and its value at each x.
struct Line {
    double slope = 0;
    std::vector<double> fitted;
};

Line lineThrough(const std::vector<double>& x, const std::vector<double>& y) {
    const double meanX = mean(x), meanY = mean(y);
    double across = 0, spread = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        across += (x[i] - meanX) * (y[i] - meanY);
        spread += (x[i] - meanX) * (x[i] - meanX);
    }
    Line line{across / spread, {}};
    for (const double xi : x) line.fitted.push_back(meanY + line.slope * (xi - meanX));
    return line;
}

/// How far the point farthest from the line lies off it, as a share of the line's value there.
double farthestOff(const std::vector<double>& counts, const std::vector<double>& logic) {
    const Line line = lineThrough(counts, logic);
    double worst = 0;
    for (std::size_t i = 0; i < logic.size(); ++i)
        worst = std::max(worst, std::abs(logic[i] - line.fitted[i]) / line.fitted[i] * 100);
    return worst;
}

/// Rows for logic against the number of zombies: each round's slope, and how far the worst point lies off
/// the line. Each point comes from a process of its own, and the load of the machine moves each alike with
/// the physics floor beside it, which does the same work at every crowd; so the line is fitted to each
/// level's logic over its own floor, as every ratio in the table is taken. Each level's logic also swings
/// from one stretch of frames to the next as the renderer's threads come and go on the game's core, so the
/// line that is scored goes through the medians of the rounds, as every other row's figure is a median,
/// and each round's own line gives the spread.
std::vector<Row> growthRows(const std::vector<const Rounds*>& levels, const std::vector<double>& counts) {
    const auto overFloor = [](const std::vector<double>& figures) {
        return figures.at(kLogicCpu) / figures.at(kFloor);
    };
    std::vector<double> slopes, floors, departures;
    for (std::size_t round = 0; round < levels.front()->size(); ++round) {
        std::vector<double> logic, floor, ratios;
        for (const Rounds* level : levels) {
            logic.push_back(level->at(round).at(kLogicCpu));
            floor.push_back(level->at(round).at(kFloor));
            ratios.push_back(overFloor(level->at(round)));
        }
        slopes.push_back(lineThrough(counts, logic).slope * 100);
        floors.push_back(mean(floor));
        departures.push_back(farthestOff(counts, ratios));
    }
    std::vector<double> medians;
    for (const Rounds* level : levels) {
        std::vector<double> ratios;
        for (const std::vector<double>& round : *level) ratios.push_back(overFloor(round));
        medians.push_back(Spread::of(ratios).median);
    }
    Row straight = rowOf(
        "farthest that the medians of logic over its floor at 100, 200, 400 and 500 zombies lie off "
        "their straight line (spread: each round's own line)",
        departures, {}, kMostDeparturePercent, false, "%");
    straight.measured.median = straight.score.median = farthestOff(counts, medians);
    return {rowOf("growth of logic per 100 more zombies", slopes, floors, std::nullopt), std::move(straight)};
}

int runAll(int frames, int rounds) {
    const TempFolder folder;
    const auto writeLevel = [&](int zombies) {
        const auto file = folder.path() / ("furnished" + std::to_string(zombies) + ".json");
        std::ofstream(file) << furnishedLevel(zombies);
        return file.string();
    };
    const std::string level = writeLevel(kZombies);
    const std::string count = " " + std::to_string(frames);
    const auto levelPart = [&](const std::string& file, Size size) {
        return "level " + file + " " + sized(size) + count + " " + std::to_string(kFloorFrames);
    };
    // Drawing is told against the drawing floor taken in turns with the game's frames, in a process apart
    // from the one whose logic and memory are measured, as the floor has a context and memory of its own.
    // The floor's own process stands for a process that draws and does nothing else, for memory.
    const auto drawingPart = [&](Size size) { return levelPart(level, size) + count; };
    std::vector<std::string> parts = {
        "drawing " + sized(kSmall) + count,
        levelPart(level, kSmall),
        drawingPart(kSmall),
        drawingPart(kLarge),
    };
    for (const int crowd : kCrowds) parts.push_back(levelPart(writeLevel(crowd), kSmall));
    const std::vector<Rounds> figures = inTurns(parts, rounds);
    const Rounds &floorProcess = figures[0], &small = figures[1], &smallDrawn = figures[2],
                 &largeDrawn = figures[3];
    // One long run: what matters is what builds up.
    const auto churn = inProcessOfItsOwn("churn " + level + " " + std::to_string(kChurnFew) + " " +
                                         std::to_string(kChurnMany));

    const auto median = [](const Rounds& part, std::size_t figure) {
        return Spread::of(each(part, figure)).median;
    };
    std::cout << "Floors, taken in turns with the game's frames: physics " << median(small, kFloor)
              << " ms a frame; drawing " << median(smallDrawn, kDrawingFloor) << " ms at " << sizeName(kSmall)
              << ", " << median(largeDrawn, kDrawingFloor) << " ms at " << sizeName(kLarge)
              << ". The drawing floor's own process holds " << median(floorProcess, 1) << " MB.\n"
              << "Medians of " << rounds << " rounds of " << frames << " frames of " << kZombies
              << " zombies hunting the hero among " << kFurnishedObjects << " objects. Logic and building\n"
              << "are the processor time of the game's thread; by the wall clock they took "
              << median(small, kLogicWall) << " ms a frame, " << median(small, kLogicWallP99)
              << " ms in the 99th percentile, and " << median(small, kBuildWall) << " ms.\n\n";

    std::vector<Row> rows = {
        rowOf("logic per frame, mean", each(small, kLogicCpu), each(small, kFloor), 3),
        rowOf("logic per frame, 99th percentile", each(small, kLogicCpuP99), each(small, kFloor), 10),
        rowOf("drawing at " + sizeName(kSmall), each(smallDrawn, kDraw), each(smallDrawn, kDrawingFloor),
              1.2),
        rowOf("drawing at " + sizeName(kLarge), each(largeDrawn, kDraw), each(largeDrawn, kDrawingFloor),
              1.2),
        rowOf("building the level", each(small, kBuildCpu), each(small, kFloor), 800),
    };
    std::vector<const Rounds*> levels = {&small};
    std::vector<double> counts = {kZombies};
    for (std::size_t i = 0; i < std::size(kCrowds); ++i) {
        const Rounds& crowded = figures[4 + i];
        rows.push_back(rowOf("logic per frame with " + std::to_string(kCrowds[i]) + " zombies",
                             each(crowded, kLogicCpu), each(crowded, kFloor), std::nullopt));
        levels.push_back(&crowded);
        counts.push_back(kCrowds[i]);
    }
    for (Row& row : growthRows(levels, counts)) rows.push_back(std::move(row));
    rows.push_back(rowOf("resident memory, against the drawing floor's process", each(small, kMemory),
                         each(floorProcess, 1), 100, false, "MB"));
    rows.push_back(rowOf("memory after entering and leaving 100 times, against 5", {churn.at(1)},
                         {churn.at(0)}, 5, false, "MB"));
    printTable(std::cout, rows);
    return 0;
}

}  // namespace
}  // namespace mirefall::bench

int main(int argc, char** argv) {
    using namespace mirefall::bench;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (!arguments.empty() && arguments[0] == "part")
            return runPart({arguments.begin() + 1, arguments.end()});
        int frames = 600, rounds = 3;
        for (std::size_t i = 0; i < arguments.size(); i += 2) {
            if (i + 1 < arguments.size() && arguments[i] == "--frames") {
                frames = std::stoi(arguments[i + 1]);
            } else if (i + 1 < arguments.size() && arguments[i] == "--rounds") {
                rounds = std::stoi(arguments[i + 1]);
            } else {
                std::cerr << "Usage: benchmark [--frames N] [--rounds N]\n";
                return 2;
            }
        }
        if (frames < 1 || rounds < 1)
            throw std::runtime_error("there must be at least one frame and one round");
        return runAll(frames, rounds);
    } catch (const std::exception& failure) {
        std::cerr << "The benchmark stopped: " << failure.what() << '\n';
        return 1;
    }
}
