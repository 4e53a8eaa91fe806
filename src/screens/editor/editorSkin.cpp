/*
 * Shows the chosen skin in colour between its two neighbours in black, and slides the row when an
 * arrow or a swipe steps it. Choosing an owned skin stores it, closes the carousel and runs the
 * opener's callback; one not owned leads to the shop, which reports a purchase back to the same
 * carousel. Each step builds a new row and fades out the old one, and further steps are ignored
 * until the slide ends.
 */
#include "screens/editor/editorSkin.h"

#include "base/base.h"
#include "figures/hero/heroLook.h"
#include "media/treeHelpers.h"
#include "platform/platform.h"
#include "screens/page.h"
#include "screens/shop/shop.h"
#include "ui/ui.h"

namespace mirefall::editorSkin {
namespace {

constexpr int kHeadingText = 35, kChooseText = 34, kExitText = 39;
constexpr double kNeighbour = 150, kArrowX = 300, kFigureDrop = 80, kLeastSwipe = 10;
constexpr Millis kStepTime = 250ms, kFadeOutTime = 50ms;

bool isOwned(int skin) {
    return util::isContained(gameProgress::progress().skins, skin);
}

class Carousel : public Overlay {
public:
    explicit Carousel(Action onWorn) : onWorn_(std::move(onWorn)) {
        const Ref<Shape> paper =
            addPageBackdrop(this, {.path = "lib/img/scenes/menu/foglio.png", .scale = 4}, 0.85);
        const Ref<Label> heading = createResizedLabel(this, kHeadingText, screen::centerX,
                                                      screen::centerY - 150, Align::center, 14, {}, 200);
        heading->isOutlined = true;
        heading->setScale(2);

        const int worn = gameProgress::personaggio().skin;
        // Opens at the skin being worn. With none on, or a number outside 1 to 6, it starts at the
        // first.
        current_ = worn >= 1 && worn <= kSkins ? worn : 1;
        trio_ = buildTrio(0);

        addSwipeArea(paper->contentWidth() * paper->xScale);
        createButton(
            createNewImage("lib/img/GUI/arrowL.png", screen::centerX - kArrowX, screen::centerY, this),
            [this] { step(1); })
            ->node()
            ->setScale(1.5);
        createButton(
            createNewImage("lib/img/GUI/arrowR.png", screen::centerX + kArrowX, screen::centerY, this),
            [this] { step(-1); })
            ->node()
            ->setScale(1.5);
        createCoolButtonMenu(
            kChooseText, [this] { choose(); }, screen::maxX - 130, screen::maxY - 30, this);
        createCoolButtonMenu(
            kExitText,
            [this] {
                // Takes the skin off in memory without writing the character to storage. `onWorn_`
                // does not run on this way out.
                gameProgress::personaggio().skin = 0;
                close();
            },
            screen::minX + 130, screen::maxY - 30, this);
    }

    int current() const { return current_; }

private:
    /// The current skin in colour between its neighbours in black, `offset` off the centre.
    Ref<Group> buildTrio(double offset) {
        const Ref<Group> trio = newGroup(this, offset, 0);
        // The skin before goes on the right and the one after on the left: with skin 1 current, 6
        // stands on the right and 2 on the left. The current skin is added last, so it lies over
        // its neighbours.
        for (const auto& [by, x] : {std::pair{-1, kNeighbour}, {1, -kNeighbour}, {0, 0.0}}) {
            const Ref<SmartSprite> figure =
                newSmartSprite(concat("skins/", wrap(current_, by), ".png"), "run", trio, screen::centerX + x,
                               screen::centerY + kFigureDrop, {}, personaggi::kHeroSpriteData);
            figure->setScale(2);
            if (by != 0) setFillColor(figure, kBlack);
        }
        return trio;
    }

    void step(int by) {
        // `sliding_` stays set until the new row has arrived, so quick presses are dropped, not
        // queued.
        if (sliding_) return;
        sliding_ = true;
        // Must change before `buildTrio`, which draws the row around `current_`.
        current_ = wrap(current_, by);
        // The left arrow brings the next skin in from the left, so the row moves right.
        const double shift = by > 0 ? kNeighbour : -kNeighbour;
        // For a step of 1 the shift is 150: the new row starts at -150, its middle figure where
        // the old left neighbour stood, and moves to 0 while the old row moves to 150.
        const Ref<Group> old = std::exchange(trio_, buildTrio(-shift));
        transition(old, {.x = shift, .time = kStepTime}, [old] { old->remove(); });
        transition(old, {.alpha = 0, .time = kFadeOutTime});
        trio_->alpha = 0;
        transition(trio_, {.x = 0, .alpha = 1, .time = kStepTime}, [this] { sliding_ = false; });
    }

    void addSwipeArea(double width) {
        const Ref<Shape> area = newRect(this, screen::centerX, screen::centerY, width, screen::height);
        area->isVisible = false;
        // An invisible area is used for touches only. It goes to the back so that the arrows and
        // buttons above it get theirs first.
        area->isHitTestable = true;
        area->toBack();
        area->onTouch.add([this](const TouchEvent& event) {
            if (event.phase != TouchPhase::moved) {
                swipeStart_.reset();
            } else if (!swipeStart_) {
                // The swipe is measured from the first move, not from where the finger went down.
                // From 300, a move to 310 is too short, while 311 steps as the left arrow does.
                // The start is then forgotten, so a long drag can step again.
                swipeStart_ = event.x;
            } else if (std::abs(event.x - *swipeStart_) > kLeastSwipe) {
                step(event.x < *swipeStart_ ? -1 : 1);
                swipeStart_.reset();
            }
            return true;
        });
    }

    void choose() {
        if (isOwned(current_)) return wear(current_);
        // Keeps the carousel alive while the timer and then the shop hold on to it.
        const Ref<Carousel> self(this);
        util::makeTimer(1ms, [self](TimerEvent) {
            // The shop passes the skin that was bought, which need not be the one shown here, and
            // that skin is put on.
            shop::onSkinComprata() = [self](int skin) { self->wear(skin); };
            shop::show({.soloSkins = true});
        });
    }

    void wear(int skin) {
        // Checks ownership again because the call may come from the shop, and does nothing once
        // the carousel is closing.
        if (!isOwned(skin) || isClosing()) return;
        gameProgress::personaggio().skin = skin;
        gameProgress::savePersonaggio();
        // Copied before `close`, so that the call does not depend on the carousel's members
        // afterwards.
        const Action worn = onWorn_;
        close();
        if (worn) worn();
    }

    Action onWorn_;
    Ref<Group> trio_;
    int current_ = 1;
    bool sliding_ = false;
    std::optional<double> swipeStart_;
};

}  // namespace

// In C++ the remainder of a negative number is negative, so 6 is added before the second
// remainder. From 1 by -1: (0 - 1 + 6) % 6 + 1 = 6. From 6 by 1: (5 + 1 + 6) % 6 + 1 = 1.
int wrap(int skin, int by) {
    return (skin - 1 + by % kSkins + kSkins) % kSkins + 1;
}

void show(Action onWorn) {
    newNode<Carousel>(nullptr, std::move(onWorn))->slideIn();
}

}  // namespace mirefall::editorSkin
