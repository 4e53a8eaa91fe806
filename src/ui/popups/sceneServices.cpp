/*
 * Serves the scenes with a freeze flag, a notice that fades in and out at the top, and a crowd of
 * swaying hands with a looping sound. The sound depends on the hands: it starts once they are
 * shown, and their removal fades it out and sets a timer to free it. That timer is kept in the
 * state of the run, so a new crowd can call off the stop left by the last one.
 */
#include "ui/popups/sceneServices.h"

#include "base/util/state.h"
#include "base/util/timers.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "ui/text/label.h"

namespace mirefall {

namespace {

constexpr double kNoticeTop = 16, kNoticeMargin = 40;
constexpr Millis kNoticeTime = 5s, kHordeFade = 2s;

struct Hand {
    double x;  ///< From the middle of the screen.
    double scale;
    double sunk;  ///< How far its foot is below the screen.
};
// The far ones first. They are tallest at the sides, to leave the middle to the popup.
constexpr std::array<Hand, 11> kHands{{{-105, 1, 50},
                                       {80, 1, 56},
                                       {-178, 1.25, 44},
                                       {150, 1.25, 40},
                                       {-320, 1.5, 10},
                                       {295, 1.5, 10},
                                       {-252, 1.5, 56},
                                       {222, 1.5, 62},
                                       {405, 1.75, 12},
                                       {-392, 2, 66},
                                       {345, 2, 124}}};

struct Horde {
    Timer stopping;
};

void addHand(Group* group, const Hand& place, int index) {
    // Alternates two pictures, with the order turned round after every four hands: indices 0 to 7
    // give 1, 2, 1, 2, 2, 1, 2, 1.
    const auto hand = createNewImage(concat("lib/img/scenes/menu/manoZ", 1 + (index + index / 4) % 2, ".png"),
                                     place.x, screen::height / 2 + place.sunk, group);
    hand->anchorY = 1;
    // The negative x scale mirrors the hands left of the middle.
    hand->setScale(place.x < 0 ? -place.scale : place.scale, place.scale);
    // Larger hands are lighter: before the random part, scale 1 gives 0.4 and scale 2 gives 0.6.
    const double shade = 0.2 + 0.2 * place.scale + 0.04 * randomInt(0, 3);
    hand->setFillColor({shade + 0.03 * randomInt(0, 2), shade, shade + 0.03 * randomInt(0, 2)});

    // The lean grows with the distance from the middle: at x -320 it is 8, and a sway of 5 swings
    // the hand between 3 and 13. The random sign decides at which end it starts.
    const double lean = -place.x / 40, sway = randomSign() * randomInt(3, 6);
    hand->rotation = lean - sway;
    transition(hand, {.rotation = lean + sway,
                      .time = Millis(2000 + randomInt(600)),
                      .easing = Easing::continuousLoop,
                      .iterations = kForever});
    // Bends the hand in a time of its own, so this need not keep step with the sway.
    transitionCorners(hand, {.x1 = randomInt(-6, 6),
                             .y1 = randomInt(2, 10),
                             .x4 = randomInt(-6, 6),
                             .y4 = randomInt(2, 10),
                             .time = Millis(randomInt(1000, 3000)),
                             .easing = Easing::continuousLoop,
                             .iterations = kForever});
}

void playHordeWhileShown(Node* backdrop) {
    // A stop still pending from an earlier crowd would cut off the sound started here.
    runState<Horde>().stopping.cancel();
    SoundEffect& horde = soundMng::effetto("orda0");
    horde.play(0.5, kForever, true);
    horde.fadeIn(100ms, 0.25);

    // The effect is captured by reference and used until the timer has fired, so it must outlive
    // the backdrop by at least the fade.
    backdrop->onRemoved.add([&horde] {
        horde.fadeOut(kHordeFade);
        Timer& stopping = runState<Horde>().stopping;
        stopping.cancel();
        stopping = util::makeTimer(kHordeFade, [&horde] { horde.forceFree(); });
    });
}

}  // namespace

void congela() {
    util::state().isCongelato = true;
    if (GameScene* scene = util::state().aScene) scene->stopZombies();
}

// Only lowers the flag; unlike `congela`, it makes no call on the scene.
void scongela() {
    util::state().isCongelato = false;
}

void notato(const Wording& title, const Wording& txt) {
    const GameScene* scene = util::state().aScene;
    const Ref<Group> notice =
        newGroup(scene ? scene->GUI : nullptr, screen::centerX, screen::minY + kNoticeTop);
    const bool hasTitle = !title.str().empty(), hasText = !txt.str().empty();
    // A single line has its centre at 20 in a box of 40; two lines have theirs at 27 and 54 in a
    // box of 80.
    const double height = hasTitle && hasText ? 80 : 40;

    const auto addLine = [&](const Wording& wording, double size, double centreY) {
        const auto line = createOutlinedText(notice, wording, 0, centreY, size);
        line->testo->anchorY = 0.5;
        return line;
    };
    if (hasTitle) addLine(title, 16, hasText ? 27 : 20)->setFillColor(theme::kTitle);
    if (hasText) addLine(txt, 14, hasTitle ? 54 : 20);

    // Made after the lines, because its width is taken from what the group already holds, and then
    // sent behind them.
    const auto box =
        newRect(notice, 0, height / 2, notice->width() + kNoticeMargin, height, kBlack.withAlpha(0.5));
    box->setStroke(theme::kOutline, theme::kOutlineWidth);
    box->toBack();

    notice->alpha = 0;
    transition(notice, {.alpha = 1},
               [notice] { transitionAndRemove(notice, {.alpha = 0, .delay = kNoticeTime}); });
}

Ref<Group> ordaMani(Group* grp, bool skipSound, Vec2 centre) {
    Ref<Group> hands = newGroup(grp, centre.x, centre.y + screen::height);
    for (int i = 0; i < std::ssize(kHands); ++i) addHand(hands, kHands[i], i);
    transition(hands, {.y = centre.y, .time = 500ms});
    // The removal of the hands is what stops the loop, so it is started only for hands that are
    // live.
    if (!skipSound && isLive(hands)) playHordeWhileShown(hands);
    return hands;
}

}  // namespace mirefall
