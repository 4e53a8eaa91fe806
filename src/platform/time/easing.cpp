/*
 * Maps a transition's progress from 0 to 1 onto an eased value, which may leave that range on the
 * way. The ends are settled before any curve is evaluated, so formulas that only come close there
 * still start and finish exactly.
 */
#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr double kPi = std::numbers::pi;

double inBack(double t) {
    constexpr double kOvershoot = 1.70158;
    // Negative at first: at t = 0.5 this is about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double inElastic(double t) {
    constexpr double kPeriod = 0.3;
    // The quarter-period shift puts a peak at t = 1, where the value is exactly 1.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

/// A fall and three ever smaller hops, each a parabola of the same steepness.
double outBounce(double t) {
    // The fall is 1 wide and the hops 1, 0.5 and 0.25, 2.75 in all.
    const double x = t * 2.75;
    const auto hop = [x](double middle, double halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5, 0.5) : x < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

double inOutPower(double t, int power) {
    // The second half mirrors the first: squared, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

double ease(Easing easing, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return easing == Easing::continuousLoop ? 0 : 1;
    switch (easing) {
        case Easing::linear: return t;
        case Easing::continuousLoop: return 1 - std::abs(2 * t - 1);
        case Easing::inSine: return 1 - std::cos(t * kPi / 2);
        case Easing::outSine: return std::sin(t * kPi / 2);
        case Easing::inOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Easing::inQuad: return t * t;
        case Easing::outQuad: return t * (2 - t);
        case Easing::inOutQuad: return inOutPower(t, 2);
        case Easing::inCubic: return t * t * t;
        case Easing::outCubic: return 1 - std::pow(1 - t, 3);
        case Easing::inOutCubic: return inOutPower(t, 3);
        case Easing::inExpo: return std::exp2(10 * (t - 1));
        case Easing::outExpo: return 1 - std::exp2(-10 * t);
        case Easing::inBack: return inBack(t);
        // An "out" curve is its "in" curve turned half round, so it overshoots 1 near the end.
        case Easing::outBack: return 1 - inBack(1 - t);
        case Easing::inElastic: return inElastic(t);
        case Easing::outElastic: return 1 - inElastic(1 - t);
        case Easing::outBounce: return outBounce(t);
    }
    return t;
}

}  // namespace mirefall
