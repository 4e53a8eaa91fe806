/*
 * Builds and tears down the running level's display groups, publishes the level through the run
 * state, and drives its per-frame steps. `open` must come before anything that calls `level()`,
 * and `close` withdraws the level again. Frame steps and their marks lie in two parallel lists,
 * which change together; removal during a pass only empties a step, and the next pass compacts
 * both lists before it calls anything.
 */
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

// `open` creates these groups in this order, so the rows set the stacking inside `mainFrame` as
// well as serving the lookup by name.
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
    // A sibling of `realMainFrame`, not a child, so it stays above everything in there and
    // `freeze` does not reach its sprites.
    grpTop = newGroup(contenitorediTutto);
    for (Ref<Group>* layer :
         {&mainFrame, &grpBoostMain, &grpCombo, &joystickGrp, &GUI, &grpFilmato, &grpPrimoPiano, &grpChoices})
        *layer = newGroup(realMainFrame);
    inventoryGrp = newGroup(GUI);
    for (const NamedLayer& row : kWorldLayers) this->*row.layer = newGroup(mainFrame);
}

void Level::close() {
    // The destructor calls this too, so a level that was closed earlier passes through here twice;
    // the second call does nothing.
    if (std::exchange(isClosed_, true)) return;
    if (contenitorediTutto) contenitorediTutto->remove();
    for (std::size_t i = 0; i < entities_.size(); ++i)
        if (Node* picture = entities_[i]->node()) picture->remove();
    for (std::size_t i = 0; i < onFrameT_.size(); ++i) dropFrameStep(i);

    // Cleared only while it still names this level, so that closing an old level late cannot
    // unseat one opened since.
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

// `state<T>()` keeps the number in a static, so a type has the same slot in every level and draws
// it once per run of the program.
std::size_t Level::nextStateSlot() {
    static std::atomic<std::size_t> slots = 0;
    return slots++;
}

// Ids only grow and steps are only appended, which keeps the list sorted for the binary search in
// `findFrameStep`. The first id is 1, leaving 0 to mean none.
FrameEntryId Level::addFrameEntry(std::function<void()> step, FrameEntry kind) {
    frameMarks_.push_back({.isStoppable = kind == FrameEntry::stoppable, .isEmpty = !step});
    onFrameT_.push_back({++lastFrameEntry_, std::move(step)});
    return lastFrameEntry_;
}

void Level::rimuoviMetodoFrame(FrameEntryId entry) {
    // Only emptied here, so that a pass that is under way skips nobody else.
    if (const auto index = findFrameStep(entry)) dropFrameStep(*index);
}

void Level::sleepFrameEntry(FrameEntryId entry) {
    // The running step is only noted here and put to sleep after its call returns, so a wake later
    // in the same call cancels the sleep.
    if (entry && entry == runningFrameEntry_) {
        isRunningAsleep_ = true;
    } else if (const auto index = findFrameStep(entry)) {
        FrameMark& mark = frameMarks_[*index];
        // Without this return, putting a sleeping entry to sleep twice would count it twice in
        // `asleep_`.
        if (mark.isEmpty || mark.isAsleep) return;
        mark.isAsleep = true;
        ++asleep_;
    }
}

void Level::wakeFrameEntry(FrameEntryId entry) {
    if (entry && entry == runningFrameEntry_) isRunningAsleep_ = false;
    if (const auto index = findFrameStep(entry); index && frameMarks_[*index].isAsleep) {
        frameMarks_[*index].isAsleep = false;
        --asleep_;
    }
}

void Level::wakeFrameEntries() {
    isRunningAsleep_ = false;
    if (!asleep_) return;
    for (FrameMark& mark : frameMarks_) mark.isAsleep = false;
    asleep_ = 0;
}

std::optional<std::size_t> Level::findFrameStep(FrameEntryId entry) const {
    const auto found = std::ranges::lower_bound(onFrameT_, entry, {}, &FrameStep::id);
    if (found == onFrameT_.end() || found->id != entry) return std::nullopt;
    return static_cast<std::size_t>(found - onFrameT_.begin());
}

void Level::dropFrameStep(std::size_t index) {
    FrameMark& mark = frameMarks_[index];
    // An emptied step must not stay in the `asleep_` count, since `wakeFrameEntries` relies on
    // zero meaning that there is nothing to wake.
    if (mark.isAsleep) {
        mark.isAsleep = false;
        --asleep_;
    }
    FrameStep& step = onFrameT_[index];
    // Emptying a `std::function` during its own call would destroy the captures it is still using,
    // so the running step is just flagged.
    if (step.id == runningFrameEntry_ && !mark.isEmpty) {
        isRunningDropped_ = true;
    } else {
        step.run = nullptr;
        mark.isEmpty = true;
    }
}

// Moves the kept steps forward in place: with step 1 of 0 to 3 empty, steps 2 and 3 move to 1 and
// 2. Indexes shift, so this must not happen in the middle of a pass.
void Level::dropEmptyFrameSteps() {
    if (std::ranges::none_of(frameMarks_, [](FrameMark mark) { return mark.isEmpty; })) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < onFrameT_.size(); ++i) {
        if (frameMarks_[i].isEmpty) continue;
        if (kept != i) {
            onFrameT_[kept] = std::move(onFrameT_[i]);
            frameMarks_[kept] = frameMarks_[i];
        }
        ++kept;
    }
    onFrameT_.resize(kept);
    frameMarks_.resize(kept);
}

void Level::runFrameEntries() {
    dropEmptyFrameSteps();
    // `count` is fixed beforehand, so steps added during the pass wait for the next frame.
    // `isClosed_` is read before each step because the one before may have closed the level.
    for (std::size_t i = 0, count = onFrameT_.size(); i < count && !isClosed_; ++i) {
        // A copy, because a step that adds entries can reallocate `frameMarks_` and leave a
        // reference dangling.
        const FrameMark mark = frameMarks_[i];
        // One removed during this pass is an empty slot, and an empty slot lets no dialogue end.
        if (mark.isEmpty || (mark.isStoppable && util::isPausedOrCongelato())) continue;
        // A sleeping one counts as one that ran and did nothing.
        if (!mark.isAsleep) {
            FrameStep& step = onFrameT_[i];
            runningFrameEntry_ = step.id;
            step.run();
            runningFrameEntry_ = 0;
            // Both flags are reset after every call, so neither carries over to the next step.
            // Removal wins when a step asked for both.
            const bool sleeps = std::exchange(isRunningAsleep_, false);
            // The call may have added steps, and with them moved the marks.
            if (std::exchange(isRunningDropped_, false)) {
                step.run = nullptr;
                frameMarks_[i].isEmpty = true;
            } else if (sleeps) {
                frameMarks_[i].isAsleep = true;
                ++asleep_;
            }
        }
        // Only a stoppable step that got past the pause check arrives here. The hook is moved out
        // as the timer is made, so later steps of the pass do not start a second one.
        if (mark.isStoppable && onTermineConversazione && !isClosed_)
            util::makeTimer(kEndOfDialogueDelay,
                            [hook = std::exchange(onTermineConversazione, nullptr)] { hook(); });
    }
}

// Leaves `isPaused` alone, so this by itself does not hold back stoppable frame steps on account
// of that flag; `pauseGame` sets it as well.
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
