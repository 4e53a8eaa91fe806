/*
 * Writes log lines to standard output and to listeners, and turns an exception being handled into
 * a log line, an event and, when no listener swallows it, the run's fatal error. The listeners,
 * that error and two flags against reentry share one `Log` in the run's state.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/guard.h"
#include "platform/core/runState.h"
#include "platform/system/run.h"

namespace mirefall {
namespace {

struct Log {
    LogEvents events;
    std::optional<std::string> fatalError;
    bool isPrinting = false, isReporting = false;
};

/// Holds a flag up for a scope, so that a listener cannot call itself without end.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag rather than restoring it, so both users first check that it is down.
    ~Busy() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

std::string detail::join(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    std::string text;
    text.reserve(length);
    for (const std::string_view piece : pieces) text += piece;
    return text;
}

LogEvents& logEvents() {
    return runState<Log>().events;
}

void printLine(std::string_view line) {
    if (!runOptions().quiet) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    Log& log = runState<Log>();
    // A line printed by a listener is still written out, but not announced again.
    if (log.isPrinting) return;
    const Busy busy(log.isPrinting);
    log.events.printed(line);
}

void reportMissing(std::string_view kind, std::string_view name) {
    print("WARNING: there is no ", kind, " \"", name, "\"");
    logEvents().missing(kind, name);
}

std::string describeCurrentException() {
    try {
        // Rethrowing recovers the type, so this must run inside a handler: with no exception being
        // handled it ends the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void reportCurrentException(std::string_view where) {
    const std::string error = describeCurrentException();
    const std::string stack = concat("in ", where);
    Log& log = runState<Log>();
    bool isSwallowed = false;
    if (!log.isReporting) {
        const Busy busy(log.isReporting);
        try {
            print("ERROR: ", error, " (", stack, ")");
            isSwallowed = log.events.unhandledError(error, stack);
        } catch (...) {
            // A listener that fails has swallowed nothing, which ends the run below.
        }
    }
    // An error reported while another is being reported skips the listeners and lands here. Only
    // the first is kept, as in "bad index (in a timer)".
    if (!isSwallowed && !log.fatalError) log.fatalError = concat(error, " (", stack, ")");
}

const std::optional<std::string>& fatalError() {
    return runState<Log>().fatalError;
}

}  // namespace mirefall
