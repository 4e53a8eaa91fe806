/*
 * Runs the game from script lines and turns whatever goes wrong into a PilotFailure. The
 * constructor checks the options, prepares the folders and the loopback server, and starts the
 * game; execute then finds each line's command by its first word. Frames run through step, which
 * until, touch and tap build on. Trouble inside the game is only noted when it happens, and
 * failOnTrouble throws it after the frame or the command. restart replaces the Run but keeps the
 * options, the saves and the server.
 */
#include "pilot/pilot.h"

#include "app/entry.h"
#include "base/base.h"
#include "loopback/loopbackServer.h"
#include "pilot/commands/commands.h"
#include "platform/system/files.h"

namespace mirefall {
namespace {

/// The level of an event, entered as the events popup enters it.
void enterEvent(int evento, const std::optional<gameProgress::LevelFile>& level) {
    // The mode and the substitute level are set before the scene is asked for, so that they are in
    // place when the level is built.
    util::State& mode = util::state();
    mode.isEvento = true;
    mode.evento = evento;
    mode.descrizioneEvento = txtMng::getStory(evento);
    if (level) gameProgress::substituteEventLevel(evento, *level);
    Progress& progress = gameProgress::progress();
    progress.currLvl = std::max(progress.currLvl, 1);
    scenes::gotoScene(kLevelScene);
}

std::string eventKeys() {
    std::string keys;
    for (const util::EventKind& kind : util::desEventi)
        keys += concat(keys.empty() ? "" : ", ", kind.descrizione);
    return keys;
}

/// Reads the file now, so that a wrong name fails before the game has loaded.
Action enteringLevel(const std::filesystem::path& file, std::optional<int> survival,
                     std::optional<int> baseCamp, const std::string& event) {
    std::optional<gameProgress::LevelFile> level;
    if (!file.empty()) {
        const auto json = files::read(file);
        if (!json) throw PilotFailure(concat("the level file ", file, " cannot be read"));
        level = gameProgress::LevelFile{file, *json};
    }
    if (!event.empty()) {
        // An id of 0 stands for a key that no event has.
        const int evento = util::eventoId(event);
        if (evento == 0) throw PilotFailure(concat("--event takes one of ", eventKeys()));
        if (survival || baseCamp) throw PilotFailure("--event goes with neither --survival nor --base-camp");
        // Captured by value, because the action runs after this function has returned.
        return [evento, level] { enterEvent(evento, level); };
    }
    if (survival && baseCamp) throw PilotFailure("--survival and --base-camp do not go together");
    // An empty action leaves the game to open its usual first scene.
    if (!level && !survival && !baseCamp) return {};
    return [level, survival, baseCamp] {
        Progress& progress = gameProgress::progress();
        // A survival round has its own scene and level in the progress, sopScn and sopLvl, so
        // currLvl stays as the saves have it.
        if (survival) {
            progress.sop = *survival;
            util::state().isSopravvivenza = true;
            if (level) gameProgress::substituteLevel(progress.sopScn, progress.sopLvl, *level);
        } else {
            // Raises a level of 0 to 1 and leaves a higher one alone.
            progress.currLvl = std::max(progress.currLvl, 1);
            if (level) gameProgress::substituteLevel(progress.currScn, progress.currLvl, *level);
        }
        if (baseCamp) {
            // Today's mission, drawn for the level about to be entered.
            CampoBase& mission = gameProgress::settings().campoBase;
            // Survival was refused together with a mission, so currLvl has already been raised
            // above, and the mission gets the very numbers of the level that is entered.
            mission.tipo = *baseCamp;
            mission.scn = progress.currScn;
            mission.lvl = progress.currLvl;
            mission.done = false;
        }
        scenes::gotoScene(kLevelScene);
    };
}

/// A "#" inside a word, as in a typed password, starts no comment.
std::string_view withoutComment(std::string_view line) {
    // "10 20 # there" is cut to "10 20 ", and a line that begins with # becomes empty, which
    // execute skips. The result points into the caller's line.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

}  // namespace

Pilot::Pilot(const PilotOptions& options, std::ostream& out) : out_(out), options_(options) {
    if (options_.resources.empty()) options_.resources = app::builtResources();
    if (!std::filesystem::is_directory(options_.resources))
        throw PilotFailure(concat("the resource folder ", options_.resources, " does not exist"));
    // documents_ owns the new folder, which therefore lasts through restarts and goes when the
    // pilot does.
    if (options_.documents.empty()) options_.documents = documents_.emplace().path();
    if (options_.survival && *options_.survival < 1) throw PilotFailure("--survival takes a count from 1");
    constexpr int kMissionKinds = 4;
    if (options_.baseCamp && (*options_.baseCamp < 1 || *options_.baseCamp > kMissionKinds))
        throw PilotFailure("--base-camp takes a mission kind from 1 to 4");
    if (options_.loopback) {
        constexpr int kNotFound = 404;
        loopback_ = std::make_unique<LoopbackServer>();
        // Given before the game starts, so that its first requests already find an answer.
        loopback_->answerWith({.body = "{}", .status = kNotFound});
        options_.server = loopback_->address();
    }
    start(enteringLevel(options_.level, options_.survival, options_.baseCamp, options_.event));
}

// Members go in reverse order of declaration, so the game ends while its server and its folder of
// saves still exist. Keep run_ declared after both.
Pilot::~Pilot() = default;

void Pilot::start(Action firstScene) {
    run_.emplace(RunOptions{
        .resources = options_.resources,
        .documents = options_.documents,
        .quiet = options_.quiet,
        .width = options_.width,
        .height = options_.height,
        .seed = options_.seed,
        .date = options_.date,
        .device = {.isSimulator = options_.simulator,
                   .uiLanguage = "en-GB",
                   .localeLanguage = "en",
                   .country = "GB"},
        .deepLink = options_.link,
        .settings = {{"server", options_.server}},
    });
    // Added before app::start, so that trouble during start-up is noted as well.
    logEvents().missing.add([this](std::string_view kind, std::string_view name) {
        noteTrouble(concat("the game asked for the missing ", kind, " \"", name, "\""));
    });
    logEvents().unhandledError.add([this](std::string_view error, std::string_view stack) {
        noteTrouble(concat("unhandled error ", stack, ": ", error));
        return false;
    });
    app::start(std::move(firstScene));
}

void Pilot::restart() {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    run_.reset();
    // The date is kept in the options, so days add up: two restarts bring the game two days on.
    options_.date += kDay;
    // The level options count for the first start only; from here on the game opens as usual.
    start({});
}

void Pilot::execute(std::string_view line) {
    Arguments arguments(withoutComment(line));
    if (arguments.isEmpty()) return;
    const std::string name = arguments.word();
    const CommandTable table = allCommands();
    const auto command = table.find(name);
    if (command == table.end()) throw PilotFailure(concat("there is no command \"", name, "\""));
    command->second(*this, arguments);
    // Only the command knows how many words it takes, so the end of the line can be checked only
    // once it has run.
    arguments.end();
    // A command that runs no frame may cause trouble too, and this pins it to its own line.
    failOnTrouble();
}

void Pilot::play(std::istream& script) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            execute(line);
        } catch (const std::exception& failure) {
            throw PilotFailure(concat("line ", number, " (", line, "): ", failure.what()));
        }
    }
}

void Pilot::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The own server answers every request by the next frame, so that a script plays the same each time.
        if (loopback_) awaitAnswers();
        if (beforeStep_) beforeStep_();
        run_->step();
        if (afterStep_) afterStep_();
        // Checked after the hook, so whoever watches the steps also sees the frame that failed.
        failOnTrouble();
    }
}

std::vector<LoopbackServer::Request>& Pilot::requests() {
    // New requests go behind those not yet taken, which keeps the oldest first. The caller gets
    // the list itself and can remove what it takes.
    if (loopback_) std::ranges::move(loopback_->takeRequests(), std::back_inserter(requests_));
    return requests_;
}

void Pilot::watchSteps(Action before, Action after) {
    beforeStep_ = std::move(before);
    afterStep_ = std::move(after);
}

void Pilot::until(std::string_view what, const Hook<bool()>& condition, int limit) {
    // The condition is tested before the first frame, so one that already holds costs none. With a
    // limit of 2 it is tested three times, the last time after the second frame.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == limit)
            throw PilotFailure(concat("gave up waiting for ", what, " after ", limit, " frames"));
        step();
    }
}

void Pilot::touch(TouchPhase phase, int finger, Vec2 position) {
    run_->touch(phase, finger, position);
    step();
}

void Pilot::tap(Vec2 position) {
    // Each phase gets a frame of its own, so a tap takes two frames.
    touch(TouchPhase::began, kTapFinger, position);
    touch(TouchPhase::ended, kTapFinger, position);
}

void Pilot::noteTrouble(std::string trouble) {
    // The first trouble is kept, since later ones may only follow from it. It is not cleared, so
    // every later step fails with it too.
    if (!trouble_) trouble_ = std::move(trouble);
}

void Pilot::failOnTrouble() const {
    if (trouble_) throw PilotFailure(*trouble_);
}

}  // namespace mirefall
