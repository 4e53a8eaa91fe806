/*
 * Turns the first unhandled error of a run into one report for the game server. `errorHandler`
 * stops the keeping of log lines, then joins the player's progress, the lines kept so far, the
 * place in the game, the device and the error text, and posts the result outside the simulator.
 * Later errors are answered at once without a report.
 */
#include "base/log/crashReport.h"

#include "base/log/logs.h"
#include "base/save/gameProgress.h"
#include "base/server/tambAPI.h"
#include "base/util/helpers.h"
#include "base/util/state.h"
#include "platform/core/log.h"

namespace mirefall {
namespace {

struct Crashes {
    bool hasSeenOne = false;
};

/// The folder that the program runs from can name its user, and tells the reader nothing.
std::string cleanPaths(std::string text) {
    std::error_code ignored;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // An unreadable link gives an empty folder, and without this test every '/' would be cut from
    // the text. With the program at /opt/game/app, "/opt/game/lib/a:3" becomes "lib/a:3".
    if (!folder.has_relative_path()) return text;
    return util::replaceAll(std::move(text), folder.string() + '/', "");
}

std::string wherePlayerIs() {
    const Progress& progress = gameProgress::progress();
    if (util::state().isOnMenu) return "MENU";
    if (util::state().isEvento) return "EVENTO";
    if (util::state().isSopravvivenza)
        return concat("(sopravvivenza) ", progress.sopScn, '/', progress.sopLvl);
    return concat(progress.currScn, '/', progress.currLvl);
}

std::string deviceLine() {
    const DeviceInfo& info = device::info();
    const std::optional<double> memory = util::getRAM();
    const char* platform = info.isDesktop ? "linux" : util::isIos() ? "ios" : "android";
    return concat("RAM: ", memory ? concat(*memory) : "", ", ", platform, ", arc:", info.architecture,
                  ", V:", info.appVersion);
}

}  // namespace

bool errorHandler(std::string_view error, std::string_view stack) {
    // The flag is set before any work, so an error raised while reporting cannot start a second
    // report.
    if (std::exchange(runState<Crashes>().hasSeenOne, true)) return true;
    // Lines printed from here on would push older ones out of the 50 that the report quotes.
    util::removePrintHook();
    if (!gameProgress::serverSettings().mandaLogs) return false;

    const std::string message = cleanPaths(stack.empty() ? std::string(error) : concat(error, '\n', stack));
    const std::string report = concat(gameProgress::progress().toJson(), "\n\n--------\n\n", util::getLogs(),
                                      "\n\nLiv:", wherePlayerIs(), "\n\n", deviceLine(), "\n\n", message);
    if (!util::isSimulator()) tambAPI::postErrorLog(report);
    return true;
}

void installErrorHandler() {
    logEvents().unhandledError.add(errorHandler);
}

}  // namespace mirefall
