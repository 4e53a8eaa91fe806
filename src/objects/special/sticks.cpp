// Eight upright sticks, each with a slice of one picture, to be slid into line: then the writing shows.
#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "ui/buttons/dragger.h"
#include "world/level.h"

namespace mirefall::special {
namespace {

constexpr int kSticks = 8;
constexpr double kBoxW = 800, kBoxH = 200, kSqueeze = 600 / screen::width;
constexpr double kStickW = 100, kStickH = 1000, kFirstX = -450, kStepY = 25, kFirstY = -125;
// Limits for the sticks' y while they are dragged, passed to each dragger.
constexpr double kTopLimit = screen::centerY - 251, kBottomLimit = screen::centerY + 151;
// Less than the 25 between two neighbouring starting heights, so sticks one step apart do not yet
// count as level.
constexpr double kInLine = 20;
constexpr Millis kCheckEvery = 30ms;

class Sticks {
public:
    explicit Sticks(Ostacolo& sticks) : object_(sticks) {
        sticks.offerAction([this] { open(); });
    }

private:
    void open() {
        const std::string folder = "scenes/puzzles/";
        isDone_ = false;
        closeUp_.open();
        closeUp_.add(folder + "legnetti_bg");
        closeUp_.add(folder + "legnetti_bg2", {}, 1)->xScale = kSqueeze;
        const Ref<Container> sticksBox = box(), writingBox = box();
        writingBox->isVisible = false;

        sticks_.clear();
        writing_.clear();
        // Heights run from 1 to 8, so a stick starts between y -100 (-125 + 25) and y 75 (-125 +
        // 200).
        const std::vector<int> heights = util::random(1, kSticks, kSticks);
        for (int i = 1; i <= kSticks; ++i) {
            const Vec2 at{kFirstX + kStickW * i, kFirstY + kStepY * heights[i - 1]};
            sticks_.push_back(slice(sticksBox, folder + "legnetti_pz1", i, at));
            // Each strip of the writing starts at the same place as its stick, in a hidden box of
            // the same size and squeeze, so that the two match when the writing appears.
            writing_.push_back(slice(writingBox, folder + "scritta", i, at));
            Shape& stick = *sticks_.back();
            // The same x is given as both limits, so a stick slides up and down only.
            const Ref<Dragger> dragger = createDragger(&stick, &stick, at.x, at.x, kTopLimit, kBottomLimit);
            dragger->onTouchBegan = [] { soundMng::effetto("incastro").play(0.5); };
        }
        writingBox_ = writingBox;
        exit_ = closeUp_.addExit([this] { stop(); });
        check_ = util::makeTimer(
            kCheckEvery, [this] { checkLine(); }, kForever);
        // exchange() returns the old value while it sets the new one: the hand shows at the first
        // opening, and the saved setting keeps it away afterwards.
        if (!std::exchange(gameProgress::settings().puzzle, true)) {
            gameProgress::saveSettings();
            showHand();
        }
    }

    Ref<Container> box() const {
        const Ref<Container> made = newNode<Container>(closeUp_.group(), kBoxW, kBoxH);
        made->xScale = kSqueeze;
        return made;
    }

    static Ref<Shape> slice(Container* in, const std::string& picture, int i, Vec2 at) {
        const Ref<Shape> made = newRect(in, at.x, at.y, kStickW, kStickH);
        assets().imagePaint(made, util::getImagePath(picture));
        // The picture is stretched to eight times the slice's width and shifted so that slice i
        // shows its own eighth. Slice 1 gets an offset of -0.4375 and slice 8 one of 0.4375.
        made->fill.scaleX = kSticks;
        made->fill.x = -0.5 + (i - 0.5) / kSticks;
        made->isHitTestable = true;
        return made;
    }

    void checkLine() {
        if (isDone_ || sticks_.empty()) return;
        // Every stick is measured against the first, not against its neighbour, so small
        // differences cannot add up along the row. With the first at y 100, the others must lie
        // between 80 and 120, both ends excluded.
        const double lineY = sticks_.front()->localToContent().y;
        int inLine = 1;
        while (inLine < kSticks && std::abs(sticks_[inLine]->localToContent().y - lineY) < kInLine) ++inLine;
        if (inLine == kSticks) solve();
    }

    Task solve() {
        // Set before anything else, because the timer goes on calling checkLine() during the waits
        // below.
        isDone_ = true;
        soundMng::effetto("tasto").free();
        soundMng::effetto("portaAperta").play();
        // The sticks' own y is used here, not the screen's, because it is set on children of the
        // two boxes.
        const double lineY = sticks_.front()->y();
        for (const Ref<Shape>& stick : sticks_) {
            // A stick may still be under the player's finger; without its touch handlers it cannot
            // be dragged away from the transition.
            stick->isHitTestable = false;
            stick->onTouch.clear();
            transition(stick, {.y = lineY, .time = 200ms}, [stick = stick.get()] {
                transitionFill(stick, {.r = 0.3, .g = 0.3, .b = 0.3, .time = 1500ms});
            });
        }
        for (const Ref<Shape>& strip : writing_) strip->setY(lineY);
        // Leaving is blocked from here on, so that the fades and the steps after them run to their
        // end.
        exit_->isVisible = false;
        writingBox_->isVisible = true;
        writingBox_->alpha = 0;
        co_await transition(writingBox_, {.alpha = 1, .time = 4s});
        const Ref<Shape> black = newRect(closeUp_.group(), 0, 0, screen::width, screen::height, kBlack);
        black->alpha = 0;
        co_await transition(black, {.alpha = 1, .time = 3s});
        object_.onDone();
        closeUp_.close();
        // The exit button, whose callback normally does this, was not pressed, so the timer is
        // stopped here.
        stop();
        object_.rimuoviBody();
        level().rimuoviOggetto(object_);
        object_.nascosto();
        clearAction(object_);
        soundMng::effetto("portiera2").play(0.5);
        // The entry's commands come last, when the close-up is closed and the piece is out of the
        // level.
        object_.runEntryCommands();
    }

    void stop() {
        check_.cancel();
        discard(hand_);
    }

    Task showHand() {
        constexpr Millis kPressing = 400ms;  // the hand's "giu"
        hand_ = newSmartSprite("manoTutorial.png", "giu", closeUp_.group(), -100, 25);
        hand_->setScale(2);
        hand_->setAnchor(0.2, 0.8);
        // A reference of its own keeps the sprite alive through the waits, even if stop() discards
        // hand_ in the meantime.
        const Ref<SmartSprite> hand = hand_;
        co_await util::makeTimer(kPressing);
        // The three moves add up to zero: from y 25 to -75, down to 125 and back to 25.
        for (const auto& [animation, by, time] : {std::tuple{"muoviSu", -100.0, 1000ms},
                                                  {"muoviGiu", 200.0, 2000ms},
                                                  {"muoviSu", -100.0, 1000ms}}) {
            hand->play(animation);
            co_await transition(hand, {.y = hand->y() + by, .time = time});
        }
        hand->isVisible = false;
    }

    Ostacolo& object_;
    CloseUp closeUp_;
    std::vector<Ref<Shape>> sticks_, writing_;
    Ref<Container> writingBox_;
    Ref<MenuButton> exit_;
    Ref<SmartSprite> hand_;
    Timer check_;
    bool isDone_ = false;
};

}  // namespace

void puzzle(Ostacolo& sticks) {
    sticks.attach<Sticks>();
}

}  // namespace mirefall::special
