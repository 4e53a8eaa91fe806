// A combination padlock with four number wheels, turned with a finger.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "world/level.h"

namespace mirefall::special {
namespace {

constexpr int kWheels = 4, kDigits = 10;
constexpr double kWheelX[kWheels] = {-120, -40, 40, 120};
constexpr double kTile = 60, kViewW = 80, kBackingW = 68;
// Past these the wheel comes round again.
constexpr double kWrapAbove = 60, kWrapTo = -600, kWrapBelow = -601, kWrapUpTo = 59;
constexpr Millis kSnap = 200ms, kCheckEvery = 500ms;

/// The picture of the keypad's set that shows a digit: 11 is the 0.
int tileOf(int digit) {
    return digit == 0 ? 11 : digit;
}

/// One wheel: its content's position is 0 with the 0 showing, and −60 a digit further on.
class Wheel {
public:
    Wheel(Group* in, double x) {
        const Ref<Shape> backing = newRect(in, x, 0, kBackingW, kTile, kBlack);
        backing->alpha = 0.25;
        view_ = newNode<Container>(in, kViewW, kTile);
        view_->setPosition(x, 0);
        // The container measures from its middle, so this shift puts the strip's origin at the top
        // left corner of the view. Tile n then has its middle at 30 + 60n down the strip.
        content_ = newGroup(view_, -kViewW / 2, -kTile / 2);
        for (int digit = 0; digit < kDigits; ++digit) {
            const Ref<Picture> tile = createNewImage(util::getImagePath(concat("scenes/tel/", tileOf(digit))),
                                                     kViewW / 2, kTile / 2 + kTile * digit, content_);
            tile->setSize(kTile, kTile);
        }
        view_->onTouch.add([this](const TouchEvent& event) {
            handle(event);
            return true;
        });
    }

    /// The digit in view; 10 is the blank past the 9.
    int shown() const { return static_cast<int>(std::lround(position() / -kTile)); }

private:
    // Undoes the half tile of shift: with the 3 in view the content's y is -210 and the position
    // -180.
    double position() const { return content_->y() + kTile / 2; }
    void moveTo(double position) { content_->setY(position - kTile / 2); }

    void handle(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            // With the focus set, the wheel keeps getting the touch when the finger slides off it.
            // The snap is cancelled so that it does not pull against the finger.
            setTouchFocus(view_, event.id);
            transitions::cancel(content_);
            grabbedAt_ = position() - event.y;
            return;
        }
        if (event.phase == TouchPhase::moved) {
            double to = event.y + grabbedAt_;
            // Both ends of the range show an empty view, one before the 0 and one after the 9, so
            // the jump between them is hard to see. Neither target lies past the other limit, so
            // one jump cannot set off the next.
            if (to > kWrapAbove) to = kWrapTo;
            if (to < kWrapBelow) to = kWrapUpTo;
            // Takes hold afresh after a jump. With the finger at 100 and the wheel sent to -600,
            // the grip becomes -700, and a finger at 105 gives -595 instead of jumping back.
            grabbedAt_ = to - event.y;
            moveTo(to);
            SoundEffect& clicks = soundMng::effetto("tasto");
            // The click loops for as long as the wheel is turned, so it is started only when it is
            // not playing yet.
            if (!clicks.isPlaying()) clicks.play(1, kForever);
            return;
        }
        releaseTouchFocus(view_);
        soundMng::effetto("tasto").free();
        // Settles on the nearest place: -200 is 3.33 digits, so the 3 slides to a y of -210. From
        // 45 it settles on the blank before the 0, where `shown` gives -1, which matches no digit.
        transition(content_, {.y = -kTile * shown() - kTile / 2, .time = kSnap});
    }

    Ref<Container> view_;
    Ref<Group> content_;
    double grabbedAt_ = 0;
};

class CombinationLock {
public:
    explicit CombinationLock(Ostacolo& padlock) : object_(padlock) {
        for (const double digit : padlock.def.numbers("goal")) goal_.push_back(static_cast<int>(digit));
        const bool isValid = goal_.size() == kWheels && std::ranges::all_of(goal_, [](int digit) {
                                 return digit >= 0 && digit < kDigits;
                             });
        // A bad goal is only logged. The action is offered all the same, so the close-up can still
        // be opened.
        if (!isValid)
            print(padlock.def.source(), ": the padlock's \"goal\" is not four digits; it can only be left");
        padlock.offerAction([this] { open(); });
    }

private:
    void open() {
        closeUp_.open();
        closeUp_.addFillingHeight("scenes/primipiani/lucchetto");
        const Ref<Picture> dark = closeUp_.add("oggetti/buio", {}, 1);
        dark->setSize(screen::width, screen::height);
        wheels_.clear();
        // Each wheel's touch listener holds its `this`, so the wheels are allocated singly and
        // keep their addresses while the vector grows.
        for (const double x : kWheelX) wheels_.push_back(std::make_unique<Wheel>(closeUp_.group(), x));
        closeUp_.addExit([this] { check_.cancel(); });
        // The wheels are polled, not checked on release, so the right digits count even while a
        // finger is still on a wheel.
        check_ = util::makeTimer(
            kCheckEvery, [this] { checkWheels(); }, kForever);
    }

    void checkWheels() {
        // A goal that is too short never matches, because a wheel without a digit to compare with
        // ends the check.
        for (std::size_t i = 0; i < wheels_.size(); ++i)
            if (i >= goal_.size() || wheels_[i]->shown() != goal_[i]) return;
        // The timer goes first, so that the lock cannot open twice. The click is silenced here
        // because a finger may still be turning a wheel that is about to vanish. The entry's
        // commands come last, when the level is thawed and the padlock is gone from it.
        check_.cancel();
        soundMng::effetto("tasto").free();
        soundMng::effetto("portaAperta").play();
        object_.onDone();
        closeUp_.close();
        object_.rimuoviBody();
        level().rimuoviOggetto(object_);
        object_.nascosto();
        clearAction(object_);
        object_.runEntryCommands();
    }

    Ostacolo& object_;
    std::vector<int> goal_;
    CloseUp closeUp_;
    std::vector<std::unique_ptr<Wheel>> wheels_;
    Timer check_;
};

}  // namespace

void lucchetto(Ostacolo& padlock) {
    padlock.attach<CombinationLock>();
}

}  // namespace mirefall::special
