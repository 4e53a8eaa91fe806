/*
 * Plays the logo intro, from the name drawn in squares to its destruction. play builds the squares
 * and the floor and lets the colours run until close is called; then the name opens for its
 * blinking extra letter and a television drops, whose first collision sets off the blast and the
 * final fade. The list of squares is shared by all these steps and is emptied only at the end. The
 * callback given to play runs last, when the group has been removed and physics stopped.
 */
#include "app/splash.h"

#include "base/base.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "ui/popups/loading.h"

namespace mirefall {
namespace {

constexpr char kEmptyCell = ' ', kBreakableCell = '+';
constexpr std::string_view kName[] = {
    "####  ##  ####  ++++ ###  #     ##  ### ",
    " ##  #  # ####    +  ###  #    #  # #  #",
    " ##  #### #  #   +   #  # #    #  # ### ",
    " ##  #  # #  #  ++++ ###  ####  ##  #  #",
};
constexpr int kSquaresPerCell = 2;
// Four strings of 40 characters make 8 rows and 80 columns of squares. The width is taken from the
// first string, so the others must be just as long, or the grid would read past their end.
constexpr int kRows = std::size(kName) * kSquaresPerCell, kColumns = kName[0].size() * kSquaresPerCell;
constexpr double kSquareUnits = 5, kPitchUnits = 7;
// Half the name's size is 280 by 28 units: 80 and 8 squares at a pitch of 7, halved.
constexpr Vec2 kTopLeft = screen::center - Vec2{kColumns, kRows} * kPitchUnits / 2;
/// Only every third square has a body, which keeps the blast cheap.
constexpr int kSquaresPerBody = 3;

constexpr double kHuePerFrame = 0.005, kShadePerColumn = 0.01;
constexpr Vec2 kGravity{0, 9.8};
constexpr Vec2 kTelevisionStart{screen::centerX + 100, screen::minY - 200};
constexpr double kTelevisionWidth = 95, kTelevisionHeight = 62;
constexpr int kSplinters = 10;
constexpr Vec2 kBlastCentre = screen::center + Vec2{100, -100};
constexpr double kBlastImpulse = 0.3;
constexpr Millis kOpeningTime = 300ms;

/// At full saturation and value.
Color colorOfHue(double hue) {
    // The three channels follow the same clamped wave, shifted against each other. Hue 0 gives 2,
    // 0 and 0 before clamping, which is red; hue 1/3 gives 0, 2 and 0, which is green.
    const auto channel = [hue](double shift) {
        return std::clamp(std::abs(std::fmod(hue * 6 + shift, 6) - 3) - 1, 0.0, 1.0);
    };
    return {channel(0), channel(4), channel(2)};
}

void throwSplinter(Group* group, Vec2 from) {
    const int width = 2 * randomInt(2, 5), height = 5 * randomInt(2, 5), side = randomSign();
    const auto splinter = newRect(group, from.x + side * 5 * randomInt(10), from.y, width, height);
    splinter->alpha = 0.5;
    splinter->path.x1 = randomInt(5);
    splinter->path.x3 = randomInt(5);
    splinter->path.y4 = randomInt(5);
    // `side` is used again here, so that a splinter mostly flies on outwards from where it
    // started; the other branch lets some come down near the middle.
    const double x = oneIn(5) ? from.x + randomInt(-20, 20) : splinter->x() + side * 5 * randomInt(3, 10);
    transitionAndRemove(splinter, {.x = x,
                                   .y = from.y + 10 * randomInt(3, 10),
                                   .rotation = randomInt(360),
                                   .alpha = 0,
                                   .time = 10ms * randomInt(5, 10)});
}

class Intro {
public:
    Ref<Group> play(Action onEnd) {
        onEnd_ = std::move(onEnd);
        // Physics must be running before the squares and the floor are given bodies.
        physics::start();
        physics::setGravity(kGravity);
        group_ = newGroup(nullptr);
        addSquares();
        addFloor();
        // The listener holds `this` and goes through the squares on each frame; blowApart removes
        // it, well before fadeOut empties the list.
        colourCycle_ = frameEvents().enterFrame.add([this] { cycleColours(); });
        showLoading(true);
        group_->alpha = 0;
        transition(group_, {.alpha = 1, .time = 1s});
        return group_;
    }

    void close() {
        // Once the intro's group is gone, a call does nothing.
        if (!isLive(group_)) return;
        hideLoading();
        soundMng::effetto("tamb").play(0.5);
        soundMng::effetto("scarica2").play(0.5);
        openName();
        // The extra letter has stood at alpha 0 since it was built. It now blinks ten times and is
        // then hidden for good; the callback holds its own reference to the shape, so it does not
        // depend on the list.
        for (const Square& square : squares_) {
            if (!square.isBreakable) continue;
            transition(square.shape,
                       {.alpha = 1, .time = 200ms, .easing = Easing::continuousLoop, .iterations = 10},
                       [shape = square.shape] { shape->isVisible = false; });
        }
        dropTelevision();
    }

private:
    struct Square {
        Ref<Shape> shape;
        int column;  ///< Counts on each frame, which makes the dark band travel.
        bool isBreakable;
        int gridColumn;  ///< Where it stands in the name, from 0.
    };

    void addSquares() {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Each character is read for two rows and two columns, so it becomes a block of 2
                // by 2 squares.
                const char cell = kName[row / kSquaresPerCell][column / kSquaresPerCell];
                if (cell == kEmptyCell) continue;
                // The half steps give the centre of a square. With a pitch of 7 and squares of 5,
                // a gap of 2 units is left.
                const Vec2 centre = kTopLeft + Vec2{column + 0.5, row + 0.5} * kPitchUnits;
                const auto shape = newRect(group_, centre.x, centre.y, kSquareUnits, kSquareUnits);
                squares_.push_back({shape, column + 1, cell == kBreakableCell, column});
                if (cell == kBreakableCell) shape->alpha = 0;
                // Counted after adding, so the third, sixth and ninth squares get bodies.
                if (squares_.size() % kSquaresPerBody == 0)
                    shape->body().create(
                        {.type = BodyType::staticBody, .density = 1, .friction = 0.5, .bounce = 0.5});
            }
        }
        // Needs the complete list, because it measures the outer edges of both halves.
        closeUpName();
    }

    /// While the extra letter is unseen, the name would read with a hole in it: the letters before it and
    /// those after it close up into one word in the middle of the screen, and open to let it in at the end.
    void closeUpName() {
        int firstBreakable = kColumns, lastBreakable = -1;
        for (const Square& square : squares_)
            if (square.isBreakable)
                firstBreakable = std::min(firstBreakable, square.gridColumn),
                lastBreakable = std::max(lastBreakable, square.gridColumn);
        // A name without an extra letter stays where it is, with both shifts at 0.
        if (lastBreakable < 0) return;
        double leftStart = screen::maxX, leftEnd = screen::minX, rightStart = screen::maxX,
               rightEnd = screen::minX;
        for (const Square& square : squares_) {
            const double x = square.shape->x();
            if (square.gridColumn < firstBreakable)
                leftStart = std::min(leftStart, x), leftEnd = std::max(leftEnd, x);
            else if (square.gridColumn > lastBreakable)
                rightStart = std::min(rightStart, x), rightEnd = std::max(rightEnd, x);
        }
        // As between any two letters: one empty cell, two drawn columns, and a step to the next square.
        const double closing = rightStart - leftEnd - (kSquaresPerCell + 1) * kPitchUnits;
        // Twice the distance from the middle of the name to the middle of the screen. The two
        // shifts must differ by `closing` and add up to this, which is what the next two lines
        // solve.
        const double offCentre = 2 * screen::centerX - leftStart - rightEnd;
        // Here the left part ends in column 27 and the right one starts in column 42: 15 steps of
        // 7 less the 21 to be kept make 84. The name is centred already, so the halves move by 42
        // and -42.
        leftShift_ = (closing + offCentre) / 2;
        rightShift_ = -(closing - offCentre) / 2;
        firstBreakable_ = firstBreakable;
        lastBreakable_ = lastBreakable;
        for (Square& square : squares_) square.shape->translate(shiftOf(square), 0);
    }

    // Goes by gridColumn, since `column` changes on each frame. The extra letter's squares do not
    // shift.
    double shiftOf(const Square& square) const {
        return square.gridColumn < firstBreakable_  ? leftShift_
               : square.gridColumn > lastBreakable_ ? rightShift_
                                                    : 0;
    }

    void openName() {
        for (const Square& square : squares_)
            if (const double shift = shiftOf(square); shift != 0)
                transition(square.shape, {.x = square.shape->x() - shift, .time = kOpeningTime});
    }

    void addFloor() {
        constexpr double kThickness = 40;
        // The upper edge lies 8 * 5 = 40 units below the top of the name; half the thickness is
        // added because y is the centre.
        const double y = kTopLeft.y + kRows * kSquareUnits + kThickness / 2;
        const auto floor = newRect(group_, screen::centerX, y, screen::width + 100, kThickness);
        floor->isVisible = false;
        floor->body().create({.type = BodyType::staticBody, .friction = 0.8});
    }

    void cycleColours() {
        // A full round of the hues takes 200 frames.
        hue_ = std::fmod(hue_ + kHuePerFrame, 1);
        const Color full = colorOfHue(hue_);
        for (Square& square : squares_) {
            const double shade = kShadePerColumn * square.column;
            const double r = full.r - shade, g = full.g - shade, b = full.b - shade;
            // The extra letter has its channels rotated, so that it stands out: where the rest is
            // red, it is blue.
            square.shape->setFillColor(square.isBreakable ? Color{g, b, r} : Color{r, g, b});
            // Runs from 1 to 80 and back to 1, so the darkness, up to 0.8, moves on by one column
            // per frame.
            square.column = square.column % kColumns + 1;
        }
    }

    Ref<Shape> addToTelevision(std::string_view picture) {
        const auto shape = newRect(television_, 0, 0, kTelevisionWidth, kTelevisionHeight);
        assets().imagePaint(shape, picture);
        return shape;
    }

    void dropTelevision() {
        television_ = newGroup(group_, kTelevisionStart.x, kTelevisionStart.y);
        casing_ = addToTelevision("lib/img/oggetti/tv.png");
        television_->rotation = 5;
        television_->body().create({.shapes = {BodyBox{0, 0, kTelevisionWidth / 2, kTelevisionHeight / 2}},
                                    .density = 1000,
                                    .friction = 1.5,
                                    .bounce = 0.01});
        television_->onCollision.add([this](const CollisionEvent&) {
            // The listeners are removed at the first touch, so that later bounces do not set off
            // the blast again.
            television_->onCollision.clear();
            breakTelevision();
            // blowApart and fadeOut are coroutines that nobody waits for here, so they run side by
            // side. The fade lasts about three seconds, by which time the blast has long been
            // dealt with.
            blowApart();
            fadeOut();
        });
    }

    void breakTelevision() {
        for (const char* key : {"tv", "esplosione", "oggettoPesanteCade", "crashVetro"})
            soundMng::effetto(key).play(0.5);
        soundMng::effetto("tamb").forceFree();
        addToTelevision("lib/img/scenes/pavimenti/buco2.png");
        casing_->setFillColor(Color::grey(0.5));
        for (int i = 0; i < kSplinters; ++i) throwSplinter(group_, television_->position());
        soundMng::effetto("oggettoPesanteCade").play(0.25);
        transition(television_, {.alpha = 0, .time = 5s});
        for (const char* name : {"fumo", "esplosione"}) {
            const auto effect = createEffect(television_, name);
            effect->setPosition(0, 20);
            effect->setAbsolutePosition(group_);  // The smoke trails behind as the television tumbles.
        }
    }

    Task blowApart() {
        frameEvents().enterFrame.remove(colourCycle_);
        // The rest runs a moment later, outside the collision handler that called it; the bodies
        // are not changed until then.
        co_await timers::start(1ms);
        for (const Square& square : squares_) {
            Body& body = square.shape->body();
            // A square may still be sliding from openName, and that transition would go on setting
            // its x against the physics.
            if (shiftOf(square) != 0) transitions::cancel(square.shape);
            if (!body.exists()) {
                // Squares without a body, about two in three, just vanish, and the others fly.
                square.shape->isVisible = false;
                continue;
            }
            const Vec2 away = square.shape->position() - kBlastCentre;
            body.setType(BodyType::dynamic);
            // Dividing by the length makes the push nearly the same for all squares: 100 units
            // away it is 0.3 * 100 / 100.1, just under 0.3. The added 0.1 avoids a division by
            // zero at the centre.
            body.applyLinearImpulse(away * kBlastImpulse / (away.length() + 0.1));
            square.shape->alpha = 0.5;
        }
    }

    Task fadeOut() {
        co_await transition(group_, {.alpha = 0, .time = 1s, .delay = 2s});
        // When the run is being aborted, the clearing up and the callback are both skipped.
        if (util::state().abort) co_return;
        // The shapes go before physics stops, as some of them still have bodies.
        group_->remove();
        squares_.clear();
        physics::setGravity({});
        physics::stop();
        co_await timers::start(1ms);
        // Stays last: the loader's callback cancels all transitions and timers and enters the next
        // scene, so no step of the intro may still be waiting.
        onEnd_();
    }

    Action onEnd_;
    Ref<Group> group_, television_;
    Ref<Shape> casing_;
    std::vector<Square> squares_;
    int firstBreakable_ = kColumns, lastBreakable_ = -1;
    double leftShift_ = 0, rightShift_ = 0;
    double hue_ = 0;
    ListenerId colourCycle_ = 0;
};

}  // namespace

Ref<Group> splash::play(Action cb) {
    return runState<Intro>().play(std::move(cb));
}

void splash::animazione() {
    runState<Intro>().close();
}

}  // namespace mirefall
