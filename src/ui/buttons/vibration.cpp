/*
 * Turns one call into a short run of device pulses on a timer, and on the simulator also shows a
 * note that fades away.
 */
#include "ui/buttons/vibration.h"

#include "base/base.h"
#include "platform/platform.h"
#include "ui/text/label.h"

namespace mirefall {

namespace {

constexpr Millis kPulseGap = 50ms, kNoteTime = 3s;
// Indexed by the value of `Vibration`, so the order must match the enum's.
constexpr std::array kTypeNames{"selection", "impact", "notification"};
constexpr std::array kStrengths{"light", "medium", "heavy"};

}  // namespace

void vibra(Vibration tipo, std::optional<int> count) {
    if (!gameProgress::settings().vibra || count.value_or(1) < 1) return;

    const std::string type = kTypeNames[static_cast<int>(tipo)];
    std::string strength;
    if (count)
        strength = concat(*count);
    else if (tipo == Vibration::impact)
        strength = randomOf(kStrengths);
    // A count of 3 gives 6 pulses, 50 ms apart; no count gives 2, both with the strength chosen
    // above.
    util::makeTimer(
        kPulseGap, [=] { device::vibrate(type, strength); }, 2 * count.value_or(1));

    if (util::isSimulator()) {
        const auto note = createOutlinedText(nullptr, "vibrating (" + type + ")", screen::centerX, 10, 12);
        transitionAndRemove(note, {.alpha = 0, .delay = kNoteTime});
    }
}

}  // namespace mirefall
