// Measures the game on a furnished level against bare physics and bare drawing, and prints the table.
// Each measurement runs in a process of its own, so that the resident memory of one is not another's.
//
//     benchmark [--frames N] [--rounds N]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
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

constexpr int kPhysicsFrames = 3000, kChurnFew = 5, kChurnMany = 100;
constexpr int kZombies = 100, kManyZombies = 400;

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

/// The figures of one part, on standard output.
int runPart(const std::vector<std::string>& arguments) {
    const auto number = [&](std::size_t i) { return std::stoi(arguments.at(i)); };
    const std::string& name = arguments.at(0);
    if (name == "physics") {
        std::cout << mean(physicsFloor(number(1))) << '\n';
    } else if (name == "drawing") {
        const std::vector<double> times = drawingFloor(number(1), number(2), number(3));
        std::cout << mean(times) << ' ' << residentMegabytes() << '\n';
    } else if (name == "level") {
        const LevelCosts costs = measureLevel(arguments.at(1), number(2), number(3), number(4));
        const Measurement& frames = costs.frames;
        std::cout << costs.build.cpuMs << ' ' << frames.logicCpuMs << ' ' << frames.logicCpuP99Ms << ' '
                  << frames.drawMs << ' ' << frames.rssMb << ' ' << costs.build.wallMs << ' '
                  << frames.logicMs << ' ' << frames.logicP99Ms << '\n';
    } else if (name == "level-file") {
        std::cout << furnishedLevel(number(1));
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

/// Each figure's median over the rounds.
std::vector<double> medians(const std::vector<std::vector<double>>& rounds) {
    std::vector<double> figures;
    for (std::size_t i = 0; i < rounds.front().size(); ++i) {
        std::vector<double> values;
        for (const std::vector<double>& round : rounds) values.push_back(round.at(i));
        std::ranges::sort(values);
        figures.push_back(values[values.size() / 2]);
    }
    return figures;
}

/// The machine is shared, so each part runs `rounds` times, the parts taking turns, and the medians count.
std::vector<std::vector<double>> inTurns(const std::vector<std::string>& parts, int rounds) {
    std::vector<std::vector<std::vector<double>>> figures(parts.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t i = 0; i < parts.size(); ++i) figures[i].push_back(inProcessOfItsOwn(parts[i]));
    std::vector<std::vector<double>> result;
    for (const auto& part : figures) result.push_back(medians(part));
    return result;
}

int runAll(int frames, int rounds) {
    const TempFolder folder;
    const auto writeLevel = [&](int zombies) {
        const auto file = folder.path() / ("furnished" + std::to_string(zombies) + ".json");
        std::ofstream(file) << furnishedLevel(zombies);
        return file.string();
    };
    const std::string level = writeLevel(kZombies), crowded = writeLevel(kManyZombies);
    const std::string count = " " + std::to_string(frames);

    const auto figures = inTurns(
        {
            "physics " + std::to_string(kPhysicsFrames),
            "drawing " + sized(kSmall) + count,
            "drawing " + sized(kLarge) + count,
            "level " + level + " " + sized(kSmall) + count,
            "level " + level + " " + sized(kLarge) + count,
            "level " + crowded + " " + sized(kSmall) + count,
        },
        rounds);
    const double physics = figures[0].at(0);
    const auto &smallFloor = figures[1], &largeFloor = figures[2], &small = figures[3], &large = figures[4],
               &many = figures[5];
    // One long run: what matters is what builds up.
    const auto churn = inProcessOfItsOwn("churn " + level + " " + std::to_string(kChurnFew) + " " +
                                         std::to_string(kChurnMany));

    std::cout << "Floors: physics " << physics << " ms a frame; drawing " << smallFloor.at(0) << " ms at "
              << sizeName(kSmall) << ", " << largeFloor.at(0) << " ms at " << sizeName(kLarge)
              << "; the drawing floor's process holds " << smallFloor.at(1) << " MB.\n"
              << "Medians of " << rounds << " rounds of " << frames << " frames of " << kZombies
              << " zombies hunting the hero among " << kFurnishedObjects << " objects. Logic and building\n"
              << "are the processor time of the game's thread; by the wall clock they took " << small.at(6)
              << " ms a frame, " << small.at(7) << " ms in the 99th percentile, and " << small.at(5)
              << " ms.\n\n";
    printTable(std::cout, {
                              {"logic per frame, mean", small.at(1), physics, 4},
                              {"logic per frame, 99th percentile", small.at(2), physics, 15},
                              {"drawing at " + sizeName(kSmall), small.at(3), smallFloor.at(0), 1.5},
                              {"drawing at " + sizeName(kLarge), large.at(3), largeFloor.at(0), 1.5},
                              {"logic with 400 zombies, against 100", many.at(1), small.at(1), 5},
                              {"building the level", small.at(0), physics, 1000},
                              {"resident memory, against the drawing floor's process", small.at(4),
                               smallFloor.at(1), 100, false, "MB"},
                              {"memory after entering and leaving 100 times, against 5", churn.at(1),
                               churn.at(0), 5, false, "MB"},
                          });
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
