// Seven valves on a sewer wall: the open ones' values move a gauge until they add up to its goal.
#include <numeric>

#include "base/util/timers.h"
#include "media/decor/ambient.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "platform/core/log.h"
#include "ui/buttons/button.h"
#include "world/level.h"

namespace mirefall::special {
namespace {

constexpr int kValves = 7;
constexpr double kFirstX = -300, kStepX = 96, kOddY = -38, kEvenY = -108;
constexpr double kOpen = 180, kNeedleSpan = 90;
constexpr Millis kTurn = 500ms, kSolvedPause = 1s;

/// Whether some of the values add up to the goal.
bool canReach(const std::vector<double>& values, double goal) {
    const std::size_t count = values.size();
    for (unsigned subset = 1; subset < (1u << count); ++subset) {
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (subset & (1u << i)) sum += values[i];
        if (sum == goal) return true;
    }
    return false;
}

class Valves {
public:
    explicit Valves(Ostacolo& valves) : object_(valves) {
        const Record& entry = valves.def;
        values_ = entry.numbers("vals");
        goal_ = entry.number("goal", 0);
        // The count is tested first, so canReach() runs with exactly seven values, which keeps its
        // shifts and its number of subsets small.
        isSolvable_ = values_.size() == kValves && goal_ != 0 && canReach(values_, goal_);
        if (!isSolvable_)
            print(entry.source(),
                  ": the valves' \"vals\" cannot add up to their \"goal\"; they can only be left");
        // open() reads one value for each valve, so a short list is filled up with zeros and a
        // long one is cut.
        values_.resize(kValves, 0);
        valves.offerAction([this] { open(); });
    }

private:
    void open() {
        const std::string folder = "scenes/primipiani/";
        // The pictures are made anew with all valves shut, so the sum and the flags must start
        // afresh too.
        total_ = 0;
        isMoving_ = isSolved_ = false;
        closeUp_.open();
        closeUp_.add(folder + "fognaBg");
        const Ref<Picture> wall = closeUp_.add(folder + "muroFogna");
        transition(wall,
                   {.xScale = 2.01, .time = 200ms, .easing = Easing::continuousLoop, .iterations = kForever});
        needle_ = closeUp_.add(folder + "fognaFreccia", {-1, 58});
        // The needle turns about a point near its right end, not about its middle.
        needle_->setAnchor(0.9, 0.5);
        for (int i = 1; i <= kValves; ++i) {
            const Ref<Picture> valve =
                closeUp_.add(folder + "fognaRubinetto", {kFirstX + kStepX * (i - 1), i % 2 ? kOddY : kEvenY});
            valve->setAnchor(0.8, 0.5);
            createButton(
                valve, [this, valve = valve.get(), value = values_[i - 1]] { turn(*valve, value); }, kNoGrow);
        }
        constexpr double kWaterBelow = 110;
        createEffect(closeUp_.group(), "acqua",
                     {{"maxParticles", 5},
                      {"startColorRed", 1},
                      {"startColorGreen", 1},
                      {"startColorBlue", 1},
                      {"startParticleSize", 1}})
            ->setPosition(0, kWaterBelow);
        imgLoader::waterDrops(closeUp_.group());
        closeUp_.addExit();
    }

    Task turn(Picture& valve, double value) {
        // One valve moves at a time. A tap during a turn, or after the solution, is dropped.
        if (isMoving_ || isSolved_) co_return;
        isMoving_ = true;
        soundMng::effetto("rubinetto").play();
        // The picture's rotation is the sole record of whether a valve is open: 0 is shut and 180
        // open.
        const bool opens = valve.rotation == 0;
        co_await transition(&valve, {.rotation = opens ? kOpen : 0, .time = kTurn});
        // The player may have left during the turn. isMoving_ then stays set, which does no harm
        // because open() clears it.
        if (!closeUp_.isOpen()) co_return;
        const double change = opens ? value : -value;
        total_ += change;
        // A goal of 0 would send the needle off the dial.
        const double turn = goal_ != 0 ? change * kNeedleSpan / goal_ : 0;
        // The needle stands at 90 degrees when the sum meets the goal. With a goal of 20, opening
        // a valve of 5 turns it by 22.5 degrees and shutting that valve turns it back.
        co_await transition(needle_, {.rotation = needle_->rotation + turn, .time = kTurn});
        isMoving_ = false;
        // Faulty data, logged at the start, stays unsolved even where the zeros put in for missing values add
        // up.
        if (!isSolvable_ || total_ != goal_) co_return;
        isSolved_ = true;
        // Leaves the needle on its goal for a moment before the close-up goes.
        co_await util::makeTimer(kSolvedPause);
        object_.onDone();
        closeUp_.close();
        object_.rimuoviAzione();
        clearAction(object_);
        // The commands run after the close-up is closed and the action is gone, so they start from
        // the plain level.
        object_.runEntryCommands();
    }

    Ostacolo& object_;
    std::vector<double> values_;
    double goal_ = 0, total_ = 0;
    CloseUp closeUp_;
    Ref<Picture> needle_;
    bool isSolvable_ = false, isMoving_ = false, isSolved_ = false;
};

}  // namespace

void rubinetti(Ostacolo& valves) {
    valves.attach<Valves>();
}

}  // namespace mirefall::special
