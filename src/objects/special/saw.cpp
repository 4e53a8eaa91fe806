// The saw: after a dialogue, eight taps saw off the bitten arm in a close-up.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "objects/action.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "ui/buttons/button.h"
#include "ui/buttons/vibration.h"
#include "ui/popups/sceneServices.h"
#include "world/inventory.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::special {
namespace {

constexpr std::string_view kSaw = "sega";
constexpr int kStreaks = 4;

/// One tap's move: the saw goes in 500 ms; the hand, when it moves, in its own time.
struct Stroke {
    // A strength of 0 means that the vibration is called without one.
    Vibration vibration;
    int strength;
    // Left empty, a value is passed on unset: the second stroke gives a turn and a y for the saw
    // but no x.
    std::optional<double> sawRotation, sawX, sawY;
    // Empty means that the hand stays still, and the three hand values below are then not read.
    std::optional<Millis> handTime;
    double handTurn = 0, handX = 0, handY = 0;
    bool bleeds = false;
};

// One row per tap, in order. Targets are absolute, not added to the last position: the third tap
// takes the saw to x -50, y 30 at 90 degrees, wherever it was before.
constexpr Stroke kStrokes[] = {
    {Vibration::selection, 0, 45, {}, {}},
    {Vibration::impact, 1, 75, {}, 0},
    {Vibration::impact, 1, 90, -50, 30, {}, 0, 0, 0, true},
    {Vibration::impact, 1, 85, -150, 50, 1500ms, 1, -1, 1, true},
    {Vibration::impact, 1, 95, -50, 70, {}, 0, 0, 0, true},
    {Vibration::impact, 2, 90, -150, 90, 1500ms, 5, -5, 5, true},
    {Vibration::impact, 3, 95, -70, 140, 1500ms, 10, -10, 10, true},
    {Vibration::impact, 1, 90, -200, 300, 500ms, 15, -15, 15, true},
};
// Taken from the table, so a row added there adds a tap without further changes.
constexpr int kStrokeCount = std::size(kStrokes);

class Saw {
public:
    explicit Saw(Ostacolo& place) : place_(place) {
        place.def.set("reagisci", std::string(kSaw));
        place.offerAction([this] { press(); });
        place.defineAction("amputato", [this] { cut(); });
    }

private:
    // The saw stays in the inventory until the cut, so that leaving the close-up early loses nothing.
    void press() {
        // Without the saw there is just a dialogue. With it, the close-up waits for the other
        // dialogue to call back.
        if (!inventory::isInInventory(kSaw)) return converseFrozen(1351, 1353, &place_);
        converseFrozen(1353, 1358, &place_, [this] { open(); });
    }

    void open() {
        const std::string folder = "scenes/puzzles/";
        closeUp_.open();
        scene_ = newGroup(closeUp_.group());
        const Ref<Picture> background = closeUp_.add(folder + "sega_bg", {}, 1);
        scene_->insert(background);
        hand_ = closeUp_.add(folder + "sega_1", {}, 1);
        saw_ = closeUp_.add(folder + "sega_3", {-100, 50}, 1);
        streaks_ = newGroup(closeUp_.group());
        // The streaks are 4 wide and 4 apart, at x -36, -32, -28 and -24, so they join into one
        // band. Anchored at the top, they grow downwards.
        for (int i = 0; i < kStreaks; ++i) {
            const Ref<Shape> streak = newRect(streaks_, -36 + 4 * i, 50, 4, 20, {0.5, 0, 0.1});
            streak->setAnchor(0.5, 0);
        }
        blood_ = createEffect(closeUp_.group(), "blood",
                              {{"sourcePositionVariancex", 5},
                               {"sourcePositionVariancey", 30},
                               {"maxParticles", 500},
                               {"startParticleSize", 20}});
        blood_->setPosition(-40, 80);
        // The effect is made stopped; stroke() starts it from the fourth tap on.
        blood_->stopEffect();
        const Ref<Picture> arm = closeUp_.add(folder + "sega_2", {}, 1);
        // Insertion order is drawing order, so the arm covers the saw, the streaks and the blood.
        // The background went in first and must stay the first child, because finish() finds the
        // button through it.
        for (Node* piece : std::initializer_list<Node*>{hand_, saw_, streaks_, blood_, arm})
            scene_->insert(piece);

        // Leaving early and coming back starts the sawing over.
        step_ = 0;
        background->isHitTestable = true;
        createButton(
            background, [this] { stroke(); }, kNoGrow);
        // Fits the background to the screen's height: 400 high on a screen of 600 gives a scale of
        // 1.5. The test avoids dividing by zero when the picture has no height.
        if (background->height() > 0) scene_->setScale(screen::height / background->height());
        // This needs the scaled width, so it has to come after setScale().
        closeUp_.darkenEdges(
            *newRect(closeUp_.group(), 0, 0, background->width() * scene_->xScale, screen::height, kClear));
        closeUp_.addExit();
    }

    void stroke() {
        // Taps that still arrive after the last stroke are ignored, which also keeps the index
        // inside the table.
        if (step_ >= kStrokeCount) return;
        // step_ is raised here, so the tests below count this tap too: 3 means the third tap, not
        // the fourth.
        const Stroke& move = kStrokes[step_++];
        move.strength ? vibra(move.vibration, move.strength) : vibra(move.vibration);
        transition(saw_, {.x = move.sawX, .y = move.sawY, .rotation = move.sawRotation, .time = 500ms});
        if (move.handTime)
            transition(hand_,
                       {.x = move.handX, .y = move.handY, .rotation = move.handTurn, .time = *move.handTime});
        if (step_ == 3) bleedDown();
        if (step_ >= 4) blood_->playEffect();
        if (move.bleeds) {
            sangueSpread();
            soundMng::effetto("sega").play();
        }
        if (step_ == kStrokeCount) finish();
    }

    void bleedDown() {
        // The streaks take 250, 500, 750 and 1000 ms, so that they run down out of step with each
        // other.
        for (int i = 0; i < streaks_->numChildren(); ++i)
            transition(streaks_->children()[i],
                       {.y = 100, .height = 100, .time = Millis(250 * (i + 1)), .iterations = kForever});
    }

    // The button is paused first, so that no tap counts during the pause and the zoom. The cut
    // itself then goes through the named action that the constructor defined.
    Task finish() {
        if (Button* button = buttonOf(scene_->children().front())) button->paused = true;
        co_await util::makeTimer(1s);
        co_await transition(closeUp_.group(), {.scale = 5, .time = 250ms});
        place_.invoke("amputato");
    }

    void cut() {
        closeUp_.close();
        // The saw is used up only here, after the last stroke, and the place loses its action with
        // it.
        inventory::rimuovi(kSaw);
        clearAction(place_);
        place_.onDone();
        converseFrozen(1359, 1362, &place_);
    }

    Ostacolo& place_;
    CloseUp closeUp_;
    Ref<Group> scene_, streaks_;
    Ref<Picture> hand_, saw_;
    Ref<Effect> blood_;
    int step_ = 0;
};

}  // namespace

void sega(Ostacolo& place) {
    place.attach<Saw>();
}

}  // namespace mirefall::special
