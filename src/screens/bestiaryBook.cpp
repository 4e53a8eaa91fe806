/*
 * Shows the bestiary as a book whose sheets turn about a spine in the middle of the screen. Each
 * sheet carries one entry on its front and one on its back, and sheets are built only when a turn
 * needs them. A turn narrows the sheet to almost nothing, swaps the visible side and widens it
 * again towards the other half. After each turn settle updates the arrows and reveals the new
 * entries on the open pages.
 */
#include "screens/bestiaryBook.h"

#include "base/base.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/platform.h"
#include "screens/page.h"
#include "story/diario.h"
#include "ui/ui.h"

namespace mirefall::diario {
namespace {

constexpr int kIntroTitle = 45, kIntroText = 46;
constexpr double kPageSize = 320, kPortraitBox = 100, kInkAlpha = 0.75, kPaperTint = 0.8;
constexpr double kLeastSwipe = 10, kArrowInset = 50;
constexpr Millis kHalfTurn = 250ms;

/// One side of a sheet. It may be blank.
struct Side {
    Ref<Group> group;
    Ref<SmartSprite> unrevealed;  ///< A new entry, while it is a silhouette.
};

struct Sheet {
    Ref<Container> node;
    Ref<Shape> paper;
    Side front, back;
};

// The portrait is first fitted to the box and then scaled by the entry, where a dir of -1 mirrors
// it. The offsets and scale2 go to its layers, so they leave the portrait's own position and scale
// free for reveal.
void drawEntry(Side& side, const Mostro& entry) {
    const Ref<SmartSprite> portrait = newSmartSprite(entry.fileName(), {}, side.group, 0, -10);
    if (portrait->isSeq(entry.metodo)) portrait->setSequence(entry.metodo);
    portrait->pause();
    portrait->setSize(kPortraitBox, kPortraitBox);
    portrait->anchorY = 0.5;
    portrait->setScale(entry.scale * entry.dir, entry.scale);
    portrait->alpha = kInkAlpha;
    for (Node* layer : portrait->children()) {
        layer->translate(entry.offset.x, entry.offset.y);
        layer->setScale(entry.scale2);
    }
    // The erase both tests and clears the mark, so an entry is drawn as a silhouette only once.
    if (!gameProgress::settings().nuoviZombieSbloccati.erase(std::string(entry.img))) return;
    setFillColor(portrait, kBlack);
    portrait->alpha = 0.5;
    side.unrevealed = portrait;
}

// Takes its own reference, which keeps the portrait alive during the half second's wait. The final
// scale is read before doubling, sign included: a portrait at -1.5 and 1.5 starts at -3 and 3 and
// springs back mirrored as before.
Task reveal(Ref<SmartSprite> portrait) {
    if (!portrait) co_return;
    co_await transition(portrait, {.time = 500ms});
    createEffect(portrait->parent(), "boostOn")->setPosition(portrait->position());
    soundMng::effetto("stella1").play(0.5);
    portrait->toFront();
    setFillColor(portrait, kWhite);
    portrait->alpha = 1;
    const double xScale = portrait->xScale, yScale = portrait->yScale;
    portrait->rotation = 15;
    portrait->setScale(2 * xScale, 2 * yScale);
    transition(
        portrait,
        {.xScale = xScale, .yScale = yScale, .rotation = 0, .time = 2000ms, .easing = Easing::outElastic});
}

class Book : public Overlay {
public:
    Book() {
        const Ref<Shape> cover = addPageBackdrop(this, {"lib/img/scenes/diarioFronte.png"}, 0.65);
        const std::string intro = txtMng::getStory(kIntroTitle) + "\n\n" + txtMng::getStory(kIntroText);
        createOutlinedText(this, intro, screen::centerX - 170, screen::centerY, 16, 240)->testo->anchorY =
            0.5;
        pile_ = newGroup(this, screen::centerX, screen::centerY);
        addSheet();
        addSwipeArea(cover->contentWidth());
        left_ = addArrow("lib/img/GUI/arrowL.png", screen::minX + kArrowInset, -1);
        right_ = addArrow("lib/img/GUI/arrowR.png", screen::maxX - kArrowInset, 1);
        addPageExit(this);
        settle();
    }

private:
    /// The next sheet goes under the others.
    void addSheet() {
        Sheet sheet;
        sheet.node = newContainer(pile_, kPageSize, kPageSize);
        // The left edge sits on the spine, so scaling x from 1 to -1 carries the sheet from the
        // right half to the left.
        sheet.node->anchorX = 0;
        sheet.node->toBack();
        sheet.paper = createNewImage("lib/img/scenes/diarioPagina.png", 0, 0, sheet.node);
        sheet.paper->setScale(2);
        sheet.paper->setFillColor(Color::grey(kPaperTint));

        // Sheet 3 holds entries 6 and 7. With an odd count the last back stays blank.
        std::size_t entry = 2 * sheets_.size();
        for (Side* side : {&sheet.front, &sheet.back}) {
            side->group = newGroup(sheet.node);
            if (entry < entries_.size()) drawEntry(*side, *entries_[entry++]);
        }
        // Mirrored in advance, so that it reads the right way round once the turned sheet has an x
        // scale of -1.
        sheet.back.group->xScale = -1;
        sheet.back.group->isVisible = false;
        sheets_.push_back(std::move(sheet));
    }

    Ref<Node> addArrow(std::string_view path, double x, int direction) {
        Ref<Node> arrow = createNewImage(path, x, screen::centerY, this);
        createButton(arrow, [this, direction] { turn(direction); });
        return arrow;
    }

    void addSwipeArea(double width) {
        const Ref<Shape> area = newRect(this, screen::centerX, screen::centerY, width, screen::height);
        area->isVisible = false;
        area->isHitTestable = true;
        // The first movement sets the start, and a drag of more than 10 from there turns the page,
        // leftwards for the next one. Any other phase forgets the start.
        area->onTouch.add([this](const TouchEvent& event) {
            if (event.phase != TouchPhase::moved) {
                swipeStart_.reset();
            } else if (!swipeStart_) {
                swipeStart_ = event.x;
            } else if (std::abs(event.x - *swipeStart_) > kLeastSwipe) {
                turn(event.x < *swipeStart_ ? 1 : -1);
                swipeStart_.reset();
            }
            return true;
        });
    }

    // With 5 entries current_ goes up to 2, since 2 * 3 exceeds 5. With 4 it also reaches 2, where
    // the last entry lies on the left beside a blank page.
    bool canTurn(int direction) const {
        return direction < 0 ? current_ > 0 : 2 * (current_ + 1) <= entries_.size();
    }

    // Requests during a turn are dropped, not queued. The flag is set before the first wait and
    // cleared before settle.
    Task turn(int direction) {
        if (isTurning_ || !canTurn(direction)) co_return;
        isTurning_ = true;
        const bool isForward = direction > 0;
        // A sheet must already lie beneath the one that lifts, and settle reads sheets_[current_]
        // afterwards.
        if (isForward && current_ + 1 == sheets_.size()) addSheet();
        // Forward takes the current sheet and then counts up; backward counts down first. From
        // current_ 2, forward turns sheet 2 and backward sheet 1. The copy holds the nodes through
        // the waits.
        const Sheet sheet = sheets_[isForward ? current_++ : --current_];
        sheet.node->toFront();
        soundMng::effetto("pagina").play();
        transitionFill(
            sheet.paper,
            {.r = 0.5, .g = 0.5, .b = 0.5, .time = 2 * kHalfTurn, .easing = Easing::continuousLoop});

        // The sides change places while the sheet is edge-on, so the swap is not seen.
        co_await transition(sheet.node, {.xScale = 0.001, .time = kHalfTurn});
        sheet.front.group->isVisible = !isForward;
        sheet.back.group->isVisible = isForward;
        co_await transition(sheet.node, {.xScale = -direction, .time = kHalfTurn});
        isTurning_ = false;
        settle();
    }

    /// With the pages at rest.
    void settle() {
        left_->isVisible = canTurn(-1);
        right_->isVisible = canTurn(1);
        // The open pages are the front of the current sheet and the back of the one before it.
        // Exchanging with null makes each reveal happen once, however often the player returns.
        reveal(std::exchange(sheets_[current_].front.unrevealed, nullptr));
        if (current_ > 0) reveal(std::exchange(sheets_[current_ - 1].back.unrevealed, nullptr));
    }

    std::vector<const Mostro*> entries_ = entries();
    std::vector<Sheet> sheets_;
    std::size_t current_ = 0;  ///< The sheet on top of the right half.
    Ref<Group> pile_;
    Ref<Node> left_, right_;
    std::optional<double> swipeStart_;
    bool isTurning_ = false;
};

}  // namespace

Ref<Overlay> show(Group* parent) {
    Ref<Overlay> book = newNode<Book>(parent);
    book->slideIn();
    return book;
}

}  // namespace mirefall::diario
