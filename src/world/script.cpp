/*
 * Runs the commands that level data carries as text. doOnEnd checks a command against the limits
 * kept in Nesting, then tells its kind from its form: a fixed name, a sound, a counter, a delayed
 * call or a plain call to entities. Counters lead back into doOnEnd, and entity methods may, so
 * the nesting is kept in the run state and not in a local.
 */
#include "world/script.h"

#include <algorithm>
#include <map>

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/animations.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr std::size_t kMaxParameters = 4;
constexpr int kBonusExperience = 10;
constexpr double kMaxLoops = 1e6;
/// Commands may set off others through the objects they call. A level whose commands do so without end
/// would overflow the stack, or branch into more calls than the game could make.
constexpr int kDeepestNesting = 32, kMostCommandsAtOnce = 1000;

struct Counters {
    std::map<std::string, int, std::less<>> bySlot;
};

/// The commands that one command has set off, itself among them.
struct Nesting {
    int depth = 0;  ///< Under way now.
    int count = 0;
    bool isStopped = false;
};

/// Counts a command as under way until it ends, even by throwing.
class Nested {
public:
    explicit Nested(Nesting& nesting) : nesting_(nesting) { ++nesting_.depth; }
    ~Nested() { --nesting_.depth; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

private:
    Nesting& nesting_;
};

/// False, with one line in the log, once the commands have gone too deep or too many.
bool mayRun(Nesting& nesting, std::string_view command) {
    // Nothing is under way, so this command is an outermost one and the old count and stop no
    // longer apply.
    if (nesting.depth == 0) nesting = {};
    if (nesting.isStopped) return false;
    // With 32 under way the next is refused, and so is the 1001st since the outermost began. The
    // stop holds until that one ends, so the rest are refused without further log lines.
    if (nesting.depth < kDeepestNesting && ++nesting.count <= kMostCommandsAtOnce) return true;
    nesting.isStopped = true;
    print("ERROR: the level's commands set each other off without end; stopped at ", command);
    return false;
}

struct LevelCommand {
    std::string_view name;
    void (*run)();
};

constexpr LevelCommand kLevelCommands[] = {
    {"gameOver",
     [] {
         hero().vita = 0;
         level().gameOver();
     }},
    {"expPlus", [] { upgrade(Counter::exp, kBonusExperience); }},
    {"fadeOutAndIn",
     [] {
         congela();
         hero().smartStay();
         animations::fadeOutAndIn(1000ms, [] { scongela(); });
     }},
    {"prigioneOff", [] { level().prigioneOff(); }},
    {"musicaZombie", [] { soundMng::playMusic("zombies", 1000ms); }},
};

void reportMalformed(std::string_view command) {
    print("malformed level command: ", command);
}

/// ">key>volume>loops>noRewind"
void playSound(std::string_view command) {
    const ScriptArgs fields{util::mysplit(command, ">")};
    if (fields.values.empty()) return reportMalformed(command);
    const int loops = static_cast<int>(std::clamp<double>(fields.number(2), kForever, kMaxLoops));
    soundMng::effetto(fields.text(0)).play(fields.number(1, 1), loops, fields.values.size() > 3);
}

/// "counter=slot=target=command"
void count(std::string_view command) {
    const ScriptArgs fields{util::mysplit(command, "=")};
    if (fields.values.size() < 4) return reportMalformed(command);
    // A new slot starts at 0, so its first command makes it 1. The match is exact: with a target
    // of 3 the third command sets off the fourth field, and later ones do not.
    const int value = ++level().state<Counters>().bySlot[fields.text(1)];
    print("contatore ", fields.text(1), " ", value, " ", fields.text(2), " ", fields.text(3));
    if (value == fields.number(2)) doOnEnd(fields.text(3));
}

/// "key.method#parameter#parameter"
void call(std::string_view text, std::optional<Millis> delay) {
    const std::vector<std::string> halves = util::mysplit(text, ".");
    std::vector<std::string> words = util::mysplit(halves.size() > 1 ? halves[1] : "", "#");
    if (words.empty()) return reportMalformed(text);
    // key is a reference into halves, but method is a copy, and has to be, because the next line
    // erases that word.
    const std::string &key = halves[0], method = words.front();
    words.erase(words.begin());
    words.resize(std::min(words.size(), kMaxParameters));
    const ScriptArgs args{std::move(words)};

    // A method may add objects or take them out.
    for (Entity* entity : std::vector(level().oggetti)) {
        // After a match by tag the loop goes on to further entities; a match by chiave alone ends
        // it.
        const bool byTag = entity->tag == key;
        if (!byTag && entity->chiave != key) continue;
        // Captures by value, since a timer runs it after this function has returned. The entity
        // may have left the level by then, or through an earlier call in this loop, hence the
        // check.
        const auto invoke = [entity, method, args] {
            if (entity->exists()) entity->tryInvoke(method, args);
        };
        if (delay)
            util::makeTimer(*delay, invoke);
        else
            invoke();
        if (!byTag) return;
    }
}

/// "label=delay=call"
void callLater(std::string_view command) {
    // The label is not read: "a=500=door.open" calls open on door after 500 ms. A delay of 0 still
    // goes through a timer.
    const std::vector<std::string> fields = util::mysplit(command, "=");
    if (fields.size() == 1) return call(fields[0], std::nullopt);
    const auto delay = fields.size() >= 3 ? util::toNumber(fields[1]) : std::nullopt;
    if (!delay) return reportMalformed(command);
    call(fields[2], Millis(*delay));
}

}  // namespace

std::string ScriptArgs::text(std::size_t index) const {
    return index < values.size() ? values[index] : std::string();
}

double ScriptArgs::number(std::size_t index, double fallback) const {
    return util::toNumber(text(index)).value_or(fallback);
}

void doOnEnd(std::string_view command) {
    if (!currentLevel()) return;
    Nesting& nesting = runState<Nesting>();
    if (!mayRun(nesting, command)) return;
    const Nested nested(nesting);
    print("onEnd ", command);
    // The order matters: a counter command contains "=" as well, so it must be recognised before
    // that sign is taken to mean a delayed call.
    for (const LevelCommand& known : kLevelCommands)
        if (known.name == command) return known.run();
    if (command.starts_with('>')) return playSound(command);
    if (command.starts_with("counter")) return count(command);
    if (command.find('=') != std::string_view::npos) return callLater(command);
    call(command, std::nullopt);
}

void runCommands(std::string_view commands) {
    // When no command is under way, each entry is an outermost one and starts a fresh count.
    for (const std::string& command : util::mysplit(commands, ",")) doOnEnd(command);
}

}  // namespace mirefall
