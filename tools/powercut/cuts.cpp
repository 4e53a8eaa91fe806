/*
 * Starts the saver, lets it report at least one finished save, kills it after a random delay and
 * lets the next start tell what it found on disk. The saver speaks through a pipe: first a line
 * with its findings, then a "saved N" line for each save. The last N read before one start is what
 * the next is checked against, so the rounds must run in order on the same folder.
 */
#include "powercut/cuts.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/system/files.h"
#include "platform/system/tempFolder.h"
#include "powercut/marks.h"

extern char** environ;

namespace mirefall::powercut {
namespace {

/// The saver as a child, with its standard output on a pipe.
class Saver {
public:
    Saver(const std::filesystem::path& program, const std::filesystem::path& documents, bool keepSaving) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe for the saver");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const std::string programText = program.string(), documentsText = documents.string();
        const char* mode = keepSaving ? "save" : "look";
        char* arguments[] = {const_cast<char*>(programText.c_str()), const_cast<char*>(mode),
                             const_cast<char*>(documentsText.c_str()), nullptr};
        const int error = posix_spawn(&pid_, programText.c_str(), &actions, nullptr, arguments, environ);
        // The parent gives up its copy of the write end as well. While it stayed open, `read`
        // would wait for more instead of reporting the end of the output after the child's death.
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output_ = ends[0];
        if (error != 0) throw std::runtime_error(concat("the saver ", program, " cannot be started"));
    }
    ~Saver() {
        // Still set when an exception leaves the round early, so no child outlives its `Saver`.
        if (pid_ > 0) kill();
        ::close(output_);
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    /// Empty at the end of the output.
    std::string line() {
        for (;;) {
            // One read can bring several lines or part of one; what follows the line break stays
            // in the buffer for the next call.
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char block[4096];
            const ssize_t count = ::read(output_, block, sizeof block);
            if (count < 0 && errno == EINTR) continue;
            // A last line without its line break is dropped. A kill that cut "saved 12" down to
            // "saved 1" must not count as save 1.
            if (count <= 0) return {};
            buffer_.append(block, count);
        }
    }

    /// Gives the status that `waitpid` reports.
    int kill() {
        ::kill(pid_, SIGKILL);
        return wait();
    }
    int wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // The child is reaped and its number may be given to another process, so the destructor
        // must not signal it.
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffer_;
};

Found readFound(Saver& saver) {
    const std::string line = saver.line();
    const std::optional<Found> found = Found::fromLine(line);
    if (!found) throw CutFailure(concat("the saver did not start: \"", line, "\""));
    return *found;
}

bool isOneOf(int value, int old, int next) {
    return value == old || value == next;
}

/// After `saved` was written whole, the start must find it or the one after it, in every file.
void check(const Found& found, int saved, const std::filesystem::path& documents) {
    // Each file is judged alone, since the kill can fall between two of them. After save 7,
    // progress 8 beside picture 7 passes, while a 6 or a 9 in either fails.
    const bool isSound = found.damaged == 0 && isOneOf(found.progress, saved, saved + 1) &&
                         isOneOf(found.look, saved, saved + 1) && isOneOf(found.picture, saved, saved + 1) &&
                         isOneOf(found.volume, volumeOf(saved), volumeOf(saved + 1));
    if (isSound) return;
    std::string files;
    for (const auto& entry : std::filesystem::directory_iterator(documents))
        files += concat("\n  ", entry.path().filename(), ": ",
                        files::read(entry.path()).value_or("(unreadable)").substr(0, 100));
    throw CutFailure(
        concat("after save ", saved, " the start found \"", found.line(), "\"; the folder holds:", files));
}

}  // namespace

CutReport cut(const CutOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const TempFolder documents;
    std::mt19937_64 random(options.seed);
    std::uniform_int_distribution delay(0, options.longestDelayMicros);
    CutReport report;
    // Empty until a round has finished a save, so what the very first start finds is not checked.
    std::optional<int> saved;
    for (; report.kills < options.kills; ++report.kills) {
        Saver saver(options.saver, documents.path(), true);
        const Found found = readFound(saver);
        if (saved) {
            check(found, *saved, documents.path());
            // Progress alone decides old or new; the check has already ruled out anything but
            // `saved` and the one after it.
            ++(found.progress == *saved ? report.foundOld : report.foundNew);
            // Adds one for the kill, however many unfinished files it left.
            report.midWrite += found.unfinished > 0;
        }
        const int wait = delay(random);
        // Waiting for this line before the delay ensures that the round has a finished save. An
        // empty line, the end of the output, fails the test below too.
        const std::string first = saver.line();
        if (!first.starts_with("saved ")) throw CutFailure(concat("the saver stopped: \"", first, "\""));
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        const int status = saver.kill();
        // A child that had already exited keeps its own exit status despite the late signal, which
        // tells the two cases apart.
        if (!WIFSIGNALED(status)) throw CutFailure("the saver stopped by itself: a save failed");
        // The pipe keeps what was written before the kill, so it is read to its end and the last
        // number wins: "saved 12" without its first six characters gives 12. Stopping earlier
        // would leave `saved` too low, and the next check would reject newer files.
        for (std::string line = first; !line.empty(); line = saver.line()) saved = std::stoi(line.substr(6));
    }
    // The last kill has no later round to check it, so one more start only looks and ends by
    // itself.
    Saver last(options.saver, documents.path(), false);
    const Found found = readFound(last);
    last.wait();
    if (saved) {
        check(found, *saved, documents.path());
        ++(found.progress == *saved ? report.foundOld : report.foundNew);
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

}  // namespace mirefall::powercut
