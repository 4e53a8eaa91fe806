#include <unistd.h>

#include <cstdio>

#include "base/base.h"
#include "platform/system/run.h"
#include "platform/system/tempFolder.h"
#include "powercut/marks.h"

namespace mirefall::powercut {
namespace {

/// Straight to the pipe, in one piece, so that a kill never leaves half a line.
void tell(const std::string& line) {
    const std::string whole = line + '\n';
    if (::write(STDOUT_FILENO, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()))
        std::_Exit(2);
}

int countNamed(const std::filesystem::path& documents, std::string_view part) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(documents))
        if (entry.path().filename().string().find(part) != std::string::npos) ++count;
    return count;
}

void mark(int value) {
    gameProgress::progress().money = value;
    gameProgress::settings().volumeEff = volumeOf(value);
    gameProgress::personaggio().counter = value;
}

}  // namespace

std::string Found::line() const {
    return concat("found ", progress, ' ', volume, ' ', look, ' ', damaged, ' ', unfinished);
}

std::optional<Found> Found::fromLine(const std::string& line) {
    Found found;
    char extra = 0;
    if (std::sscanf(line.c_str(), "found %d %d %d %d %d%c", &found.progress, &found.volume, &found.look,
                    &found.damaged, &found.unfinished, &extra) != 5)
        return std::nullopt;
    return found;
}

int save(const std::string& documents, bool keepSaving) {
    const TempFolder resources;
    Run run(
        {.resources = resources.path(), .documents = documents, .quiet = true, .settings = {{"server", ""}}});
    gameProgress::loadSettings();
    gameProgress::loadPersonaggio();
    gameProgress::load();
    const Found found{.progress = gameProgress::progress().money,
                      .volume = gameProgress::settings().volumeEff,
                      .look = gameProgress::personaggio().counter,
                      .damaged = countNamed(documents, ".damaged"),
                      .unfinished = countNamed(documents, ".tmp")};
    tell(found.line());
    if (!keepSaving) return 0;
    for (int value = std::max(found.progress, kFirstMark - 1) + 1;; ++value) {
        mark(value);
        if (!gameProgress::save(true) || !gameProgress::saveSettings() || !gameProgress::savePersonaggio())
            return 1;
        tell(concat("saved ", value));
    }
}

}  // namespace mirefall::powercut
