#include "world/level.h"

#include <algorithm>
#include <atomic>

#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/physics/physics.h"

namespace mirefall {
namespace {

constexpr Millis kEndOfDialogueDelay = 1000ms;

struct Current {
    Level* level = nullptr;
};

struct NamedLayer {
    std::string_view name;
    Ref<Group> LevelLayers::*layer;
};

constexpr NamedLayer kWorldLayers[] = {
    {"gruppoPavimento", &LevelLayers::gruppoPavimento},
    {"gruppOggettiPiatti", &LevelLayers::gruppOggettiPiatti},
    {"gruppoPavimentoImpermeabile", &LevelLayers::gruppoPavimentoImpermeabile},
    {"gruppoOmbre", &LevelLayers::gruppoOmbre},
    {"gruppoLuciSuperiore", &LevelLayers::gruppoLuciSuperiore},
    {"gruppoTettiUnificati", &LevelLayers::gruppoTettiUnificati},
    {"gruppoTetti", &LevelLayers::gruppoTetti},
};

constexpr NamedLayer kOtherLayers[] = {
    {"mainFrame", &LevelLayers::mainFrame},
    {"grpFilmato", &LevelLayers::grpFilmato},
    {"grpPrimoPiano", &LevelLayers::grpPrimoPiano},
    {"grpTop", &LevelLayers::grpTop},
};

}  // namespace

Group* LevelLayers::layerNamed(std::string_view name) const {
    for (const NamedLayer& row : kWorldLayers)
        if (row.name == name) return this->*row.layer;
    for (const NamedLayer& row : kOtherLayers)
        if (row.name == name) return this->*row.layer;
    return nullptr;
}

Level::~Level() {
    close();
    // Modules' states point at entities, so they go first.
    while (!states_.empty()) states_.pop_back();
}

void Level::open(Group* view) {
    runState<Current>().level = this;
    util::state().aScene = this;

    contenitorediTutto = newGroup(view);
    realMainFrame = newGroup(contenitorediTutto);
    grpTop = newGroup(contenitorediTutto);
    for (Ref<Group>* layer :
         {&mainFrame, &grpBoostMain, &grpCombo, &joystickGrp, &GUI, &grpFilmato, &grpPrimoPiano, &grpChoices})
        *layer = newGroup(realMainFrame);
    inventoryGrp = newGroup(GUI);
    for (const NamedLayer& row : kWorldLayers) this->*row.layer = newGroup(mainFrame);
}

void Level::close() {
    if (std::exchange(isClosed_, true)) return;
    if (contenitorediTutto) contenitorediTutto->remove();
    for (std::size_t i = 0; i < entities_.size(); ++i)
        if (Node* picture = entities_[i]->node()) picture->remove();
    for (FrameStep& step : onFrameT_) dropFrameStep(step);

    if (Current* current = existingRunState<Current>(); current && current->level == this)
        current->level = nullptr;
    if (util::State* shared = existingRunState<util::State>(); shared && shared->aScene == this)
        shared->aScene = nullptr;
}

void Level::stopZombies() {
    for (Enemy* zombie : zombies) zombie->body().setLinearVelocity({});
}

Entity& Level::addDecor(Node* picture, int idx) {
    Entity& decor = make(picture);
    decor.idx = idx;
    decor.inerme = true;
    oggetti.push_back(&decor);
    return decor;
}

void Level::rimuoviOggetto(Entity& entity) {
    if (const auto found = std::ranges::find(oggetti, &entity); found != oggetti.end()) oggetti.erase(found);
}

Entity* Level::getOggetto(std::string_view chiave) const {
    const auto found = oggettiByChiave.find(chiave);
    return found == oggettiByChiave.end() ? nullptr : found->second;
}

std::size_t Level::nextStateSlot() {
    static std::atomic<std::size_t> slots = 0;
    return slots++;
}

FrameEntryId Level::addFrameEntry(std::function<void()> step, FrameEntry kind) {
    onFrameT_.push_back({++lastFrameEntry_, kind, false, std::move(step)});
    return lastFrameEntry_;
}

void Level::rimuoviMetodoFrame(FrameEntryId entry) {
    // Only emptied here, so that a pass that is under way skips nobody else.
    if (FrameStep* step = findFrameStep(entry)) dropFrameStep(*step);
}

void Level::sleepFrameEntry(FrameEntryId entry) {
    if (entry && entry == runningFrameEntry_) {
        isRunningAsleep_ = true;
    } else if (FrameStep* step = findFrameStep(entry); step && step->run && !step->isAsleep) {
        step->isAsleep = true;
        ++asleep_;
    }
}

void Level::wakeFrameEntry(FrameEntryId entry) {
    if (entry && entry == runningFrameEntry_) isRunningAsleep_ = false;
    if (FrameStep* step = findFrameStep(entry); step && std::exchange(step->isAsleep, false)) --asleep_;
}

void Level::wakeFrameEntries() {
    isRunningAsleep_ = false;
    if (!asleep_) return;
    for (FrameStep& step : onFrameT_)
        if (step.isAsleep) step.isAsleep = false;
    asleep_ = 0;
}

Level::FrameStep* Level::findFrameStep(FrameEntryId entry) {
    const auto found = std::ranges::lower_bound(onFrameT_, entry, {}, &FrameStep::id);
    return found != onFrameT_.end() && found->id == entry ? &*found : nullptr;
}

void Level::dropFrameStep(FrameStep& step) {
    if (std::exchange(step.isAsleep, false)) --asleep_;
    if (step.id == runningFrameEntry_ && step.run)
        isRunningDropped_ = true;
    else
        step.run = nullptr;
}

void Level::runFrameEntries() {
    std::erase_if(onFrameT_, [](const FrameStep& step) { return !step.run; });
    for (std::size_t i = 0, count = onFrameT_.size(); i < count && !isClosed_; ++i) {
        const bool isStoppable = onFrameT_[i].kind == FrameEntry::stoppable;
        // One removed during this pass is an empty slot, and an empty slot lets no dialogue end.
        if (!onFrameT_[i].run || (isStoppable && util::isPausedOrCongelato())) continue;
        FrameStep& step = onFrameT_[i];
        // A sleeping one counts as one that ran and did nothing.
        if (!step.isAsleep) {
            runningFrameEntry_ = step.id;
            step.run();
            runningFrameEntry_ = 0;
            const bool sleeps = std::exchange(isRunningAsleep_, false);
            if (std::exchange(isRunningDropped_, false)) {
                step.run = nullptr;
            } else if (sleeps) {
                step.isAsleep = true;
                ++asleep_;
            }
        }
        if (isStoppable && onTermineConversazione && !isClosed_)
            util::makeTimer(kEndOfDialogueDelay,
                            [hook = std::exchange(onTermineConversazione, nullptr)] { hook(); });
    }
}

void Level::freeze() {
    transitions::pauseAll();
    util::pauseTimers();
    pauseAllSprites(realMainFrame, true);
    soundMng::pauseAll(true);
    physics::pause();
}

void Level::unfreeze() {
    transitions::resumeAll();
    util::resumeTimers();
    pauseAllSprites(realMainFrame, false);
    soundMng::pauseAll(false);
    physics::start();
}

void Level::pauseGame() {
    util::state().isPaused = true;
    freeze();
}

void Level::resumeGame() {
    util::state().isPaused = false;
    unfreeze();
}

Level* currentLevel() {
    const Current* current = existingRunState<Current>();
    return current ? current->level : nullptr;
}

Level& level() {
    Level* running = currentLevel();
    if (!running) throw std::logic_error("no level is running");
    return *running;
}

Hero& hero() {
    Hero* ch = level().ch;
    if (!ch) throw std::logic_error("the level has no hero yet");
    return *ch;
}

}  // namespace mirefall
