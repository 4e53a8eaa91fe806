// The game in a window.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "app/entry.h"
#include "platform/system/run.h"

namespace mirefall {
namespace {

/// Empty when the environment names no home.
std::filesystem::path usualDocuments() {
    // A relative or empty value is passed over, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "mirefall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/mirefall";
    // play refuses an empty path, so the user must then give --documents.
    return {};
}

void addSetting(RunOptions& options, const std::string& setting) {
    // Splits at the first equals sign, so a value may contain more of them: "a=b=c" sets "a" to
    // "b=c". A name given twice keeps the later value.
    const auto equals = setting.find('=');
    // This is a kind of CLI::ParseError, so main reports it as a usage error with exit code 2.
    if (equals == std::string::npos) throw CLI::ValidationError("takes NAME=VALUE");
    options.settings[setting.substr(0, equals)] = setting.substr(equals + 1);
}

// The parser keeps references into `options`, which must therefore stay in place until parsing is
// over. What is not given on the command line keeps the value it had before.
void declareOptions(CLI::App& command, RunOptions& options) {
    command.set_version_flag("--version", MIREFALL_VERSION, "Print the version and exit");
    command.add_option("link", options.deepLink, "A link to open the game with, such as mirefall://events");
    command.add_option("--documents", options.documents, "Where saves go (default: $XDG_DATA_HOME/mirefall)")
        ->type_name("DIR");
    command
        .add_option("--resources", options.resources,
                    "The resource folder (default: the one beside the program)")
        ->type_name("DIR");
    command.add_flag("--simulator", options.device.isSimulator,
                     "For developers: plain saves, loose resource files and no loading stages");
    // Set through a function, so that the "server" entry exists only when the option was given.
    command
        .add_option_function<std::string>(
            "--server", [&options](const std::string& url) { options.settings["server"] = url; },
            "The game server's address (default: $MIREFALL_SERVER; with none the game plays offline)")
        ->type_name("URL");
    command
        .add_option("--set",
                    "An outside address, such as storeAndroid=https://...; may be repeated. The environment "
                    "can give it too, as MIREFALL_STORE_ANDROID")
        ->type_name("NAME=VALUE")
        ->take_all()
        ->each([&options](const std::string& setting) { addSetting(options, setting); });
    command.footer("The mouse is a finger, Escape goes back and F11 switches to full screen.");
}

int play(RunOptions options) {
    // With an error code the check does not throw: a folder that is missing or cannot be examined
    // ends in the message below.
    if (std::error_code ignored; !std::filesystem::is_directory(options.resources, ignored))
        throw StartupError("The resource folder \"" + options.resources.string() + "\" does not exist.");
    if (options.documents.empty())
        throw StartupError("There is no home folder for saves; give one with --documents.");
    // The options are moved away here, so the checks have to come before. The run must exist
    // before app::start, which sets up the current one.
    Run run(std::move(options));
    app::start();
    return run.play();
}

}  // namespace
}  // namespace mirefall

int main(int argc, char** argv) {
    using namespace mirefall;
    // These are the defaults, filled in before parsing so that the command line can override them.
    RunOptions options{.resources = app::builtResources(),
                       .documents = usualDocuments(),
                       .headless = false,
                       .width = 1600,
                       .height = 800,
                       .seed = static_cast<std::uint64_t>(std::time(nullptr)),
                       .device = device::detect(),
                       .title = "Mirefall"};
    CLI::App command("Mirefall: sneak past the zombies, or fight them.", "mirefall");
    declareOptions(command, options);
    // The order of the handlers matters: CLI::Success, thrown for --help and --version, is itself
    // a ParseError, and that in turn is a std::exception. Taken in another order, a request for
    // help would be reported as an error.
    try {
        command.parse(argc, argv);
        return play(std::move(options));
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << " (see --help).\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
