/*
 * Polls the saved charge count and the time to the next charge ten times a second and turns them
 * into a picture, a number, a countdown and a bar. The constructor builds the parts and starts the
 * timer through `cicla`; `free` stops it, and `cicla` can start it again. With `noBarra` the
 * constructor returns early and leaves `recharge_` null, and that null is what keeps `cicla` from
 * starting the timer.
 */
#include "ui/hud/batteryWidget.h"

#include "base/base.h"
#include "ui/hud/stats.h"

namespace mirefall {

namespace {

constexpr int kRechargeSeconds = util::tempoRicaricaBatteria;
constexpr int kPictures = 10;
constexpr Millis kRefreshTime = 100ms;

// Pads both parts to two digits: 75 becomes "01:15".
std::string minutesAndSeconds(int seconds) {
    const auto twoDigits = [](int n) { return concat(n < 10 ? "0" : "", n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace

BatteryWidget::BatteryWidget(double x, double y, bool noBarra)
    : batSlots_(gameProgress::progress().batSlots) {
    const Ref<Group> face = newGroup(this);
    createButton(
        face, [this] { azione(); }, kNoGrow);
    icona = newSmartSprite("iconaBatteria.png", "go", face, x, y);
    icona->anchorY = 0.5;
    icona->setScale(2);
    label = createValueLabel(face, x + 32, y);
    showCharges();
    if (noBarra) {
        icona->play("s10");
        return;
    }

    recharge_ = newGroup(face, x, y + 22);
    recharge_->isVisible = false;  // Until there is something to count down.
    countdown_ = createValueLabel(recharge_, -24, 0, 12);
    bar_ = createLifeBar(recharge_, 0, 0, 0, {0.3, 1, 0.2}, 2, kRechargeSeconds);
    bar_->parent()->setX(12);
    bar_->parent()->setScale(0.5, 0.75);
    bar_->setWidth(0);
    // A new `LifeBar` holds 100 here, so 0 makes the stored value agree with the width just set;
    // `refresh` compares against it.
    bar_->vitaRestante = 0;
    transition(icona, {.alpha = 0.75, .time = 1s, .easing = Easing::continuousLoop, .iterations = kForever});
    cicla();
}

void BatteryWidget::cicla() {
    // A running timer is kept, so repeated calls don't stack up.
    if (refreshing_.isActive() || isRemoved() || !recharge_) return;
    label->isVisible = true;
    refreshing_ = util::makeTimer(
        kRefreshTime, [this] { refresh(); }, kForever);
    refresh();
}

void BatteryWidget::infinito() {
    free();
    label->isVisible = false;
    if (recharge_) recharge_->isVisible = false;
    icona->play("infinito");
}

void BatteryWidget::showCharges() {
    label->setText(formattaNumerone(gameProgress::progress().bat) + " x");
}

void BatteryWidget::refresh() {
    showCharges();
    const int charges = gameProgress::progress().bat;
    if (charges >= batSlots_) {
        icona->play(concat("s", kPictures));
    } else if (const std::optional<int> next = gameProgress::tmp().prossimaBatteria) {
        const int left = std::clamp(*next, 0, kRechargeSeconds);
        // Half the time left gives "s5"; with 0 left the result is 0, which is raised to "s1".
        const double picture = std::ceil(static_cast<double>(kPictures) * left / kRechargeSeconds);
        icona->play(concat("s", std::max(1.0, picture)));
        recharge_->isVisible = true;
        countdown_->setText(minutesAndSeconds(left));
        // The time left changes in whole seconds but refreshes come ten times as often, so an
        // unchanged value must not restart the bar's animation.
        if (bar_->vitaRestante != kRechargeSeconds - left) bar_->aggiorna(kRechargeSeconds - left);
    }
    (charges > 0 ? onBatteriaViva : onBatteriaMorta)();
}

void BatteryWidget::dispose() {
    // The timer captures this widget, so it stops before the handlers it calls are emptied.
    free();
    azione = onBatteriaMorta = onBatteriaViva = nullptr;
}

Ref<BatteryWidget> statoBatteria(Group* mainGrp, double x, double y, bool noBarra) {
    return newNode<BatteryWidget>(mainGrp, x, y, noBarra);
}

}  // namespace mirefall
