/*
 * Draws a small monitor driven by two timers. Once a second `tick` reads the source, launches a
 * beat and refreshes the colour and the label; every 10 ms `drawTrail` looks at the moving dot and
 * leaves fading line pieces behind it. The two meet in `dot_`, whose visibility tells the trail
 * whether to draw, and in `color_`, which the pieces take. `dispose` stops both timers, since
 * their callbacks use this object.
 */
#include "ui/hud/heartbeat.h"

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"

namespace mirefall {

namespace {

constexpr double kHalfSide = 16, kCell = 8, kBeatHeight = 14;
constexpr Vec2 kRest{-kHalfSide, 4};
constexpr Color kHealthy{0, 1, 0};

// Infection overrides the state of health, so it is tested first. Between full and nearly dead, 3
// of 10 gives a share of 0.3 and the colour {0.7, 0.3, 0}. The tests before the division leave
// only a `vitaMax` above 1, so it can't divide by zero.
Color colorOf(const HeartReading& hero) {
    if (hero.infetto) return {0, 0.5, 1};
    if (hero.vita >= hero.vitaMax) return kHealthy;
    if (hero.vita <= 1) return {1, 0, 0};
    const double share = hero.vita / hero.vitaMax;
    return {1 - share, share, 0};
}

}  // namespace

Heartbeat::Heartbeat(Hook<HeartReading()> source)
    : source_(std::move(source)), color_(kHealthy), lastPoint_(kRest) {
    newRect(this, 0, 0, 2 * kHalfSide, 2 * kHalfSide, kBlack.withAlpha(0.35));
    grid_ = newGroup(this);
    grid_->alpha = 0.25;
    for (double place = -kHalfSide; place <= kHalfSide; place += kCell) {
        newRect(grid_, place, 0, 1, 2 * kHalfSide + 1, color_);
        newRect(grid_, 0, place, 2 * kHalfSide + 1, 1, color_);
    }
    dot_ = newRect(this, kRest.x, kRest.y, 2, 2);
    dot_->isVisible = false;
    label = createOutlinedText(this, "", kHalfSide, -kHalfSide - 8, 12, 0, 0, Align::right);
    label->testo->setAnchor(1, 0.5);

    ticking_ = util::makeTimer(
        1s, [this](TimerEvent event) { tick(event.count); }, kForever);
}

void Heartbeat::tick(int count) {
    if (count == 1)
        trailing_ = util::makeTimer(
            10ms, [this](TimerEvent run) { drawTrail(run.count); }, kForever);

    const HeartReading hero = source_();
    // The record starts at 0, so the first reading with a positive maximum pulses the label too;
    // after that only a higher maximum does.
    if (hero.vitaMax > largestMax_) {
        largestMax_ = hero.vitaMax;
        transition(label->testo, {.scale = 3, .time = 750ms, .easing = Easing::continuousLoop});
    }
    beat(count % 2 == 0);

    color_ = colorOf(hero);
    setFillColor(grid_, color_);
    label->setFillColor(color_);
    label->setText(concat(util::roundToDecimalPlaces(std::max(hero.vita, 0.0)), "/", hero.vitaMax));
}

void Heartbeat::beat(bool isShown) {
    // The last beat may still be moving the dot: its fall ends at 100 + 200 + 750 = 1050 ms, past
    // the next tick.
    transitions::cancel(dot_);
    dot_->setPosition(kRest);
    dot_->isVisible = isShown;
    transition(dot_, {.x = kHalfSide, .time = 1s});
    transition(dot_, {.y = kRest.y - kBeatHeight, .time = 200ms, .delay = 100ms},
               [this] { transition(dot_, {.y = kRest.y, .time = 750ms, .easing = Easing::outElastic}); });
}

void Heartbeat::drawTrail(int count) {
    if (!dot_->isVisible) {
        // On hidden beats the start point returns to rest, so the next trail doesn't open with a
        // line from where the last one ended.
        lastPoint_ = kRest;
    } else if (count % 2 == 0) {
        const Ref<Line> line = newLine(this, lastPoint_, dot_->position());
        line->setStroke(color_, 1.5);
        transitionAndRemove(line, {.alpha = 0});
        lastPoint_ = dot_->position();
    }
}

void Heartbeat::dispose() {
    ticking_.cancel();
    trailing_.cancel();
    source_ = nullptr;
}

Ref<Heartbeat> ecg(double x, double y, Group* parent, Hook<HeartReading()> source) {
    Ref<Heartbeat> monitor = newNode<Heartbeat>(parent, std::move(source));
    monitor->setPosition(x, y);
    return monitor;
}

}  // namespace mirefall
