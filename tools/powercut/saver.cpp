/*
 * Loads whatever the folder holds, reports it in one "found" line, then writes rising marks until
 * the process dies, with a "saved" line after each complete round. The marks travel through the
 * game's global state: the loads fill it, and each round overwrites it before saving. A "saved"
 * line is printed only once all four writes have reported success, so a kill can leave files one
 * mark past the last line.
 */
#include <unistd.h>

#include <cstdio>

#include "base/base.h"
#include "platform/display/capture.h"
#include "platform/system/files.h"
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

constexpr std::string_view kPicture = "1_1.jpg";

/// Big enough that writing it takes a while, with the mark in every pixel.
Pixels pictureOf(int value) {
    constexpr int kSide = 128;
    Pixels picture{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    // The cast keeps the low eight bits: mark 1000 starts with 232, 208, 184, 255, and mark 1001
    // with 233, 210, 187, 255.
    for (std::size_t i = 0; i < picture.rgba.size(); ++i)
        picture.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (value + i / 4) * (i % 4 + 1));
    return picture;
}

/// Which of the marks near `near` the picture is: the encoder is the same each time, so its bytes are too.
int pictureMark(const std::filesystem::path& documents, int near) {
    const std::optional<std::string> found = files::read(documents / kPicture);
    if (!found) return -1;
    const TempFolder scratch;
    // A kill before the picture's turn leaves it one behind the progress, such as 1004 beside
    // 1005.
    for (int value = near - 1; value <= near + 1; ++value)
        if (pictureOf(value).save(scratch.path() / kPicture) &&
            files::read(scratch.path() / kPicture) == found)
            return value;
    return -1;
}

bool mark(int value, const std::filesystem::path& documents) {
    gameProgress::progress().money = value;
    gameProgress::settings().volumeEff = volumeOf(value);
    gameProgress::personaggio().counter = value;
    // The picture comes last, and the first failure skips the remaining files.
    return gameProgress::save(true) && gameProgress::saveSettings() && gameProgress::savePersonaggio() &&
           pictureOf(value).save(documents / kPicture);
}

}  // namespace

std::string Found::line() const {
    return concat("found ", progress, ' ', volume, ' ', look, ' ', picture, ' ', damaged, ' ', unfinished);
}

std::optional<Found> Found::fromLine(const std::string& line) {
    Found found;
    char extra = 0;
    // The trailing %c catches leftovers: a seventh conversion makes the count 7, so even a line
    // that still has its newline is rejected.
    if (std::sscanf(line.c_str(), "found %d %d %d %d %d %d%c", &found.progress, &found.volume, &found.look,
                    &found.picture, &found.damaged, &found.unfinished, &extra) != 6)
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
    // Counted after the loads, so the numbers include whatever loading did to the folder.
    const Found found{.progress = gameProgress::progress().money,
                      .volume = gameProgress::settings().volumeEff,
                      .look = gameProgress::personaggio().counter,
                      .picture = pictureMark(documents, gameProgress::progress().money),
                      .damaged = countNamed(documents, ".damaged"),
                      .unfinished = countNamed(documents, ".tmp")};
    tell(found.line());
    if (!keepSaving) return 0;
    // Progress 0 starts at 1000, and progress 1005 continues at 1006, so a restart doesn't reuse
    // the mark it found.
    for (int value = std::max(found.progress, kFirstMark - 1) + 1;; ++value) {
        if (!mark(value, documents)) return 1;
        tell(concat("saved ", value));
    }
}

}  // namespace mirefall::powercut
