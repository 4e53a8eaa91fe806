#include "pilot/pilot.h"

#include "app/entry.h"
#include "base/base.h"
#include "pilot/commands/commands.h"
#include "platform/system/files.h"

namespace mirefall {
namespace {

/// Reads the file now, so that a wrong name fails before the game has loaded.
Action enteringLevel(const std::filesystem::path& file) {
    const auto json = files::read(file);
    if (!json) throw PilotFailure(concat("the level file ", file, " cannot be read"));
    return [level = gameProgress::LevelFile{file, *json}] {
        Progress& progress = gameProgress::progress();
        progress.currLvl = std::max(progress.currLvl, 1);
        gameProgress::substituteLevel(progress.currScn, progress.currLvl, level);
        scenes::gotoScene(kLevelScene);
    };
}

/// A "#" inside a word, as in a typed password, starts no comment.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

}  // namespace

Pilot::Pilot(const PilotOptions& options, std::ostream& out) : out_(out) {
    const auto resources = options.resources.empty() ? app::builtResources() : options.resources;
    if (!std::filesystem::is_directory(resources))
        throw PilotFailure(concat("the resource folder ", resources, " does not exist"));
    run_.emplace(RunOptions{
        .resources = resources,
        .documents = options.documents.empty() ? documents_.emplace().path() : options.documents,
        .quiet = options.quiet,
        .width = options.width,
        .height = options.height,
        .seed = options.seed,
        .date = options.date,
        .device = {.isSimulator = options.simulator,
                   .uiLanguage = "en-GB",
                   .localeLanguage = "en",
                   .country = "GB"},
        .deepLink = options.link,
        .settings = {{"server", options.server}},
    });
    logEvents().missing.add([this](std::string_view kind, std::string_view name) {
        noteTrouble(concat("the game asked for the missing ", kind, " \"", name, "\""));
    });
    logEvents().unhandledError.add([this](std::string_view error, std::string_view stack) {
        noteTrouble(concat("unhandled error ", stack, ": ", error));
        return false;
    });
    app::start(options.level.empty() ? Action() : enteringLevel(options.level));
}

void Pilot::execute(std::string_view line) {
    Arguments arguments(withoutComment(line));
    if (arguments.isEmpty()) return;
    const std::string name = arguments.word();
    const CommandTable table = allCommands();
    const auto command = table.find(name);
    if (command == table.end()) throw PilotFailure(concat("there is no command \"", name, "\""));
    command->second(*this, arguments);
    arguments.end();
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
        run_->step();
        failOnTrouble();
    }
}

void Pilot::until(std::string_view what, const Hook<bool()>& condition, int limit) {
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
    touch(TouchPhase::began, kTapFinger, position);
    touch(TouchPhase::ended, kTapFinger, position);
}

void Pilot::noteTrouble(std::string trouble) {
    if (!trouble_) trouble_ = std::move(trouble);
}

void Pilot::failOnTrouble() const {
    if (trouble_) throw PilotFailure(*trouble_);
}

}  // namespace mirefall
