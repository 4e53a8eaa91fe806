#include "pilot/wander/randomInput.h"

#include <array>

#include "pilot/screenTexts.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/input/dispatch.h"
#include "platform/input/textField.h"
#include "platform/system/device.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr std::array<std::string_view, 21> kKeys{
    "back", "space", "enter", "tab", "leftShift", "up", "down", "left", "right", "deleteBack", "e",
    "f",    "h",     "o",     "i",   "z",         "w",  "s",    "a",    "d",     "k"};

/// Pilot commands that play by touches, so that the play gets into fights, containers, doors and endings.
constexpr std::array<std::string_view, 9> kGoals{"pickup",        "fight",         "throw-at nearest",
                                                 "act",           "skip-dialogue", "choose 1",
                                                 "fight hunters", "exit",          "choose 2"};

/// Printable, a "#", a line break and letters of two bytes and of four.
constexpr std::array<std::string_view, 8> kTyped{"a", "Z", "7", " ", "#", "\n", "è", "🧟"};

}  // namespace

RandomInput::RandomInput(Frames& frames, WanderReport& report, std::uint64_t seed)
    : frames_(frames), report_(report), random_(seed) {}

int RandomInput::between(int low, int high) {
    return std::uniform_int_distribution(low, high)(random_);
}

bool RandomInput::chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

/// A little beyond the edges too, where a real finger can land on a wider screen.
Vec2 RandomInput::anywhere() {
    constexpr double kBeyond = 20;
    return {std::uniform_real_distribution(screen::minX - kBeyond, screen::maxX + kBeyond)(random_),
            std::uniform_real_distribution(screen::minY - kBeyond, screen::maxY + kBeyond)(random_)};
}

void RandomInput::act() {
    // Weights: touches come most often, a new start of the game seldom.
    using Action = void (RandomInput::*)();
    static constexpr std::pair<int, Action> kActions[]{
        {30, &RandomInput::tapAnywhere},
        {25, &RandomInput::tapAText},
        {20, &RandomInput::drag},
        {10, &RandomInput::stickAndTaps},
        {12, &RandomInput::pressKey},
        {5, &RandomInput::holdKey},
        {3, &RandomInput::typeText},
        {2, &RandomInput::wheel},
        {2, &RandomInput::shake},
        {1, &RandomInput::memoryWarning},
        {3, &RandomInput::suspendAndResume},
        {15, &RandomInput::pause},
        {3, &RandomInput::playTowardsAGoal},
    };
    constexpr double kRestartChance = 1.0 / 4000;
    // The game asks to end after a run of memory warnings; the player starts it again.
    if (frames_.pilot().run().isExitRequested() || chance(kRestartChance)) return restart();
    int total = 0;
    for (const auto& [weight, action] : kActions) total += weight;
    int pick = between(0, total - 1);
    for (const auto& [weight, action] : kActions)
        if ((pick -= weight) < 0) return (this->*action)();
}

void RandomInput::tapAnywhere() {
    const Vec2 point = anywhere();
    frames_.action = concat("a tap at ", point.x, ' ', point.y);
    frames_.tap(point);
}

/// Most buttons carry a text, so this finds them far more often than a tap anywhere.
void RandomInput::tapAText() {
    const std::vector<ScreenText> texts = visibleTexts();
    if (texts.empty()) return tapAnywhere();
    const ScreenText& text = texts[between(0, static_cast<int>(texts.size()) - 1)];
    frames_.action = concat("a tap on \"", text.text, "\"");
    frames_.tap(text.centre);
}

void RandomInput::drag() {
    const int finger = between(0, 2);
    Vec2 point = anywhere();
    frames_.action = concat("a drag of finger ", finger, " from ", point.x, ' ', point.y);
    frames_.touch(TouchPhase::began, finger, point);
    for (int moves = between(1, 40); moves > 0; --moves) {
        point += Vec2{static_cast<double>(between(-30, 30)), static_cast<double>(between(-30, 30))};
        frames_.touch(TouchPhase::moved, finger, point);
    }
    frames_.touch(chance(0.1) ? TouchPhase::cancelled : TouchPhase::ended, finger, point);
}

/// The left thumb on the stick while the right one taps and drags.
void RandomInput::stickAndTaps() {
    constexpr int kStick = 1, kOther = 2;
    Vec2 stick{static_cast<double>(between(40, 250)), static_cast<double>(between(200, 380))};
    frames_.action = concat("the stick held at ", stick.x, ' ', stick.y, " with taps beside it");
    frames_.touch(TouchPhase::began, kStick, stick);
    for (int beats = between(2, 12); beats > 0; --beats) {
        stick += Vec2{static_cast<double>(between(-15, 15)), static_cast<double>(between(-15, 15))};
        frames_.touch(TouchPhase::moved, kStick, stick);
        const Vec2 other{static_cast<double>(between(400, 800)), static_cast<double>(between(0, 400))};
        frames_.touch(TouchPhase::began, kOther, other);
        frames_.step(between(0, 10));
        frames_.touch(TouchPhase::ended, kOther, other);
    }
    frames_.touch(TouchPhase::ended, kStick, stick);
}

void RandomInput::pressKey() {
    const std::string_view name = kKeys[between(0, kKeys.size() - 1)];
    frames_.action = concat("the key ", name);
    frames_.key(name, KeyPhase::down);
    frames_.key(name, KeyPhase::up);
}

void RandomInput::holdKey() {
    const std::string_view name = kKeys[between(0, kKeys.size() - 1)];
    frames_.action = concat("the key ", name, " held");
    frames_.key(name, KeyPhase::down);
    frames_.step(between(1, 90));
    frames_.key(name, KeyPhase::up);
}

void RandomInput::typeText() {
    if (!keyboardFocus()) return pressKey();
    std::string text;
    for (int letters = between(1, 30); letters > 0; --letters) text += kTyped[between(0, kTyped.size() - 1)];
    frames_.action = concat("typing \"", text, "\"");
    frames_.pilot().run().type(text);
    frames_.step();
}

void RandomInput::wheel() {
    const Vec2 point = anywhere();
    frames_.action = concat("the wheel at ", point.x, ' ', point.y);
    frames_.pilot().run().wheel(point, {0, static_cast<double>(between(-5, 5))});
    frames_.step();
}

void RandomInput::shake() {
    frames_.action = "a shake";
    input::post([] { device::events().shaken(); });
    frames_.step();
}

void RandomInput::memoryWarning() {
    // Now and then three in a row, which is enough to end the game.
    const int count = chance(0.2) ? 3 : 1;
    frames_.action = concat(count, " memory warnings");
    for (int i = 0; i < count; ++i) {
        input::post([] { device::events().memoryWarning(); });
        frames_.step();
    }
}

/// The window gives no frames while the game is away, so it comes straight back.
void RandomInput::suspendAndResume() {
    frames_.action = "a suspend and a resume";
    ++report_.suspends;
    Run& run = frames_.pilot().run();
    if (chance(0.3)) run.touch(TouchPhase::began, Pilot::kTapFinger, anywhere());
    run.suspend();
    run.resume();
    frames_.step();
}

void RandomInput::restart() {
    frames_.action = "a new start of the game";
    ++report_.restarts;
    frames_.pilot().restart();
    frames_.step();
}

/// A goal out of reach fails the command, which is no fault of the game; trouble of the game's own stays
/// noted in the pilot, and fails the next step.
void RandomInput::playTowardsAGoal() {
    if (!currentLevel() || !currentLevel()->isReady) return pause();
    const std::string_view goal = kGoals[between(0, kGoals.size() - 1)];
    frames_.action = concat("playing \"", goal, "\"");
    try {
        frames_.pilot().execute(goal);
    } catch (const PilotFailure&) {
    }
    frames_.step();
}

void RandomInput::pause() {
    frames_.action = "waiting";
    frames_.step(between(1, 60));
}

}  // namespace mirefall
