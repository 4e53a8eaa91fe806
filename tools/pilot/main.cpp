/*
 * Turns the command line into PilotOptions and a script, then plays the script through a Pilot.
 * declareOptions ties each option to a field, so parsing writes straight into what play later
 * hands over. Failures travel as exceptions up to main, which prints the message to standard error
 * and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>

#include "pilot/pilot.h"

namespace mirefall {
namespace {

void setSize(PilotOptions& options, const std::string& size) {
    constexpr int kLargestPixels = 8192;
    char extra = 0;
    // The last %c is there to stay unmatched: "800x400" fills two fields and passes, "800x400px"
    // fills three and "800" only one, and both are refused. Five digits at most keep each number
    // within an int until the range is checked.
    if (std::sscanf(size.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) != 2 ||
        std::min(options.width, options.height) < 2 ||
        std::max(options.width, options.height) > kLargestPixels)
        throw CLI::ValidationError("--size takes WIDTHxHEIGHT, such as 800x400");
}

// The parser keeps references to options and script, so both must outlive the parsing.
void declareOptions(CLI::App& command, PilotOptions& options, std::string& script) {
    command.add_option("script", script, "A file of commands, or - for standard input")->required();
    command.add_option("--seed", options.seed, "Of the random generator (default: 1)");
    command.add_option("--date", options.date, "Seconds since 1970 at the start (default: 15 June 2024)");
    command.add_option("--documents", options.documents,
                       "The folder of the saves (default: a new empty one)");
    command.add_option("--resources", options.resources, "The resource folder (default: the built one)");
    command.add_option("--server", options.server, "The game server's address (default: none)");
    command.add_option("--link", options.link, "A link to open the game with");
    command.add_option("--level", options.level, "A level file to enter in place of the first scene");
    command.add_option(
        "--survival", options.survival,
        "Enter the level (the --level one, or survival's next) as a round of that survival count");
    command.add_option("--base-camp", options.baseCamp,
                       "Enter the story level (the --level one, or the saves' next) as today's base-camp "
                       "mission of that kind, 1 to 4 (3 hides a survivor)");
    command.add_option("--event", options.event,
                       "Enter the level (the --level one, or the event's own) as the event of that key, such "
                       "as Halloween");
    command.add_option_function<std::string>(
        "--size", [&options](const std::string& size) { setSize(options, size); },
        "Of the picture in pixels (default: 800x400)");
    command.add_flag("--simulator", options.simulator, "Run as the simulator rather than as a device");
    command.add_flag("--quiet", options.quiet, "Leave out the game's log");
    // The exclusion looks --server up by name, so that option has to be declared before this one.
    command
        .add_flag(
            "--loopback", options.loopback,
            "Talk to a game server of the pilot's own, which answers as the script's answer commands say")
        ->excludes(command.get_option("--server"));
}

void play(const PilotOptions& options, const std::string& script) {
    if (script == "-") return Pilot(options).play(std::cin);
    // The script is opened before the Pilot is made, so a wrong name fails without starting the
    // game.
    std::ifstream file(script);
    // A directory may open as a stream that yields no lines, and would then pass for an empty
    // script.
    if (!file || std::filesystem::is_directory(script))
        throw PilotFailure("the script \"" + script + "\" cannot be read");
    Pilot(options).play(file);
}

}  // namespace
}  // namespace mirefall

int main(int argc, char** argv) {
    mirefall::PilotOptions options;
    std::string script;
    CLI::App command("Plays Mirefall with no window, from a script. docs/pilot.md lists the commands.",
                     "pilot");
    mirefall::declareOptions(command, options, script);
    try {
        command.parse(argc, argv);
        mirefall::play(options, script);
        return 0;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. Success derives from std::exception, so
        // this handler must stand before the general one, or help would end as an error with
        // status 1.
        return command.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "pilot: " << error.what() << '\n';
        return 1;
    }
}
