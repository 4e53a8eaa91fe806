// powercut [--kills N] [--seed N]: kills the save code at random moments while it writes, and checks
// that every next start finds the old save or the new one. See docs/reliability.md.
#include <CLI/CLI.hpp>
#include <iostream>

#include "powercut/cuts.h"
#include "powercut/marks.h"

int main(int argc, char** argv) {
    namespace powercut = mirefall::powercut;
    // The program is its own saver: "save DIR" and "look DIR" are how the cuts start it.
    if (argc == 3 && (std::string_view(argv[1]) == "save" || std::string_view(argv[1]) == "look"))
        return powercut::save(argv[2], std::string_view(argv[1]) == "save");

    powercut::CutOptions options;
    CLI::App command("Kills the save code while it writes, and checks what the next start finds.",
                     "powercut");
    command.add_option("--kills", options.kills, "How many times (default: 20)");
    command.add_option("--seed", options.seed, "Of the moments of the kills (default: 1)");
    try {
        command.parse(argc, argv);
        options.saver = std::filesystem::read_symlink("/proc/self/exe");
        const powercut::CutReport report = powercut::cut(options);
        std::cout << "POWERCUT {\"kills\":" << report.kills << ",\"foundOld\":" << report.foundOld
                  << ",\"foundNew\":" << report.foundNew << ",\"midWrite\":" << report.midWrite
                  << ",\"seconds\":" << report.seconds << "}\n";
        return 0;
    } catch (const CLI::Error& error) {
        return command.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "powercut: " << error.what() << '\n';
        return 1;
    }
}
