/*
 * Opens a built level: it zooms out behind a black fader, waits a second, then fades in while a
 * title may show. When the fade ends, the story mode first lets the phone chat run; then the
 * initial action is called and the level is marked ready and the walker released. A repeating
 * timer, started with the fade, brings in further zombie groups from the level's remaining count.
 */
#include "play/setUp/opening.h"

#include "base/base.h"
#include "media/images/animations.h"
#include "platform/display/screen.h"
#include "play/hud/hud.h"
#include "play/setUp/levelMode.h"
#include "ui/popups/sceneServices.h"
#include "ui/text/label.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kZoom = 4;
constexpr double kSmallTitle = 24, kLargeTitle = 40;
constexpr int kTextRound = 42, kTextFirstRound = 43, kTextFirstChapter = 600;
constexpr int kEnoughHunters = 3, kMostZombies = 50;

struct Title {
    std::string text;  ///< Empty for none.
    double size = kLargeTitle;
    Millis fadeIn = 1000ms;
};

Title chooseTitle() {
    const Level& scene = level();
    if (scene.isSopravvivenza) {
        // Rounds up to the first share a text without a number; later ones put the round into
        // theirs.
        const int round = gameProgress::progress().sop;
        return {round > 1 ? txtMng::getStory(kTextRound, round) : txtMng::getStory(kTextFirstRound),
                kSmallTitle};
    }
    if (util::state().isEvento) return {util::state().descrizioneEvento};
    // Only the first level of a chapter is titled, with a slower fade: chapter 3 takes text 600 +
    // 3 - 1 = 602.
    if (scene.lvl == 1) return {txtMng::getStory(kTextFirstChapter + scene.scn - 1), kLargeTitle, 3000ms};
    return {};
}

Task showTitle(std::string text, double size) {
    // Placed in realMainFrame, beside the fader, and not in mainFrame, which openLevel is scaling.
    const Ref<Group> card = newGroup(level().realMainFrame);
    createOutlinedText(card, text, screen::centerX, screen::centerY - size / 2, size)->setFillColor(kWhite);
    card->alpha = 0;
    co_await transition(card, {.alpha = 1, .time = 1000ms});
    // Two seconds of rest and one of fading, so with the fade in the card lasts about four
    // seconds.
    transitionAndRemove(card, {.alpha = 0, .time = 1000ms, .delay = 2000ms});
}

void spawnMoreZombies() {
    Level& scene = level();
    if (scene.obbiettivo.done || scene.creaAltriZombie <= 0) return;
    // Counts the woken zombies still alive: with 10 woken and 8 killed, 2 are left and a new group
    // comes; with 3 left it waits for the next tick.
    if (scene.storicoZombieAttivati - scene.storicoZombieAttivatiUccisi >= kEnoughHunters) return;
    print("creo z");
    scene.generaZombie(Record{{"max", kMostZombies}});
    --scene.creaAltriZombie;
}

/// A range of dialogue lines.
struct Stretch {
    int from;
    std::optional<int> to;
};

/// Read while the level is built, so that a fault in it is found then.
Action initialAction() {
    const Record& schema = level().schema;
    // An empty action means nothing to do, and fadeIn tests for that before calling it.
    if (!isStoryMode() || !schema.flag("azioneIniziale")) return {};
    // The entry is either plain text, run as commands, or a record that describes dialogue.
    if (!schema.isRecord("azioneIniziale"))
        return [commands = schema.text("azioneIniziale")] { runCommands(commands); };
    const Record opening = schema.record("azioneIniziale");
    const Stretch chatter{opening.integer("from"), opening.maybeInteger("to")};
    std::optional<Stretch> howTo;
    if (const auto then = opening.maybeRecord("then"))
        howTo = Stretch{then->integer("from"), then->maybeInteger("to")};
    // Heard once, the chatter is left out of a replay; the how-to lines come every time.
    const std::optional<std::string> heard =
        opening.flag("once") ? std::optional(concat("heard", chatter.from)) : std::nullopt;
    return [chatter, howTo, heard] {
        // From here on each path must end in scongela, or the game stays frozen: teach calls it
        // directly when there are no how-to lines, and otherwise hands it to the last
        // conversation.
        congela();
        // A stretch of its own, so that holding to skip the chatter cannot throw it away.
        const auto teach = [howTo] {
            if (!howTo) return scongela();
            level().converse(howTo->from, howTo->to, nullptr, scongela);
        };
        if (heard && gameProgress::progress().flag(*heard)) return teach();
        level().converse(chatter.from, chatter.to, nullptr, [heard, teach] {
            // Set when the chatter ends and not when it starts, so a level left halfway plays it
            // again. The flag is named after the first line: a chatter from 120 sets heard120.
            if (heard) gameProgress::progress().setFlag(*heard);
            teach();
        });
    };
}

void fadeIn(Action onPreReady) {
    util::makeTimer(10s, spawnMoreZombies, kForever);
    const Title title = chooseTitle();
    // The action comes before isReady, so a level that opens with dialogue is already frozen when
    // it becomes ready.
    const auto begin = [&scene = level(), onPreReady] {
        if (onPreReady) onPreReady();
        scene.isReady = true;
        scene.walkerOff = false;
    };
    animations::fadeIn(title.fadeIn, [&scene = level(), begin] {
        // The level's own chat comes first, on the phone, and its buttons must listen.
        if (!isStoryMode() || gameProgress::tmp().tutorialMode) return begin();
        // Ready for the chat's sake only; the walker stays off until the chat has finished and
        // calls begin.
        scene.isReady = true;
        apriChatAutomatica(begin);
    });
    if (!title.text.empty()) showTitle(title.text, title.size);
}

}  // namespace

void openLevel() {
    Level& scene = level();
    Group* world = scene.mainFrame;
    world->setScale(kZoom);
    // The value runs from 1 to 0 and its fourth power makes the zoom drop fast and settle slowly:
    // halfway, at 0.5, the scale is 1 + 3 * 0.0625, about 1.19.
    transitionValue(world, 1, 0, {},
                    [world](double left) { world->setScale(std::lerp(1.0, kZoom, std::pow(left, 4))); });
    animations::initFader(scene.realMainFrame);
    animations::fader()->alpha = 1;
    // The capture calls initialAction at once; only the fade waits for the timer.
    util::makeTimer(1000ms, [onPreReady = initialAction()] { fadeIn(onPreReady); });
}

}  // namespace mirefall
