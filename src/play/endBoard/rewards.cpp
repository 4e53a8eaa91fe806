/*
 * Shows what scoring has already credited, and changes none of the player's totals itself. Once
 * the end board has landed, showRewards puts up the counters, the coins of an event, the
 * objectives toast and the completion popups, all from the finished score. The collectible's popup
 * is separate and reads the level instead. Counters and toast fade away on their own.
 */
#include "play/endBoard/rewards.h"

#include "base/base.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "screens/experience.h"
#include "ui/ui.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kExpText = 11, kKillsText = 12, kCoinsText = 36, kRescuesText = 37;
constexpr int kCompletedText = 615, kAllThreeText = 616, kAllFourText = 617, kObjectivesText = 702;
constexpr int kSurvivalFindText = 611, kStoryFindText = 611001;
constexpr Color kGain{0.5, 1, 0.2};

// From the middle of the screen.
constexpr double kLeftX = -330, kRightX = 260, kUpperY = -76, kLowerY = 24;
constexpr double kPopupPictureY = 24;

constexpr std::pair<std::string_view, std::string_view> kFriends[] = {
    {"RR", "Zevoz"}, {"RS", "Raroruza"}, {"RL", "Larsen"}, {"RN", "Nadia"}, {"RA", "Ashok"}, {"RD", "Damon"}};

// A coroutine that goes on after its caller has returned, so it takes its handles and the tally by
// value. The gain stays readable for two seconds and fades before the total starts to climb.
Task countUp(Ref<OutlinedText> total, Ref<Node> gain, Tally tally) {
    co_await transition(gain, {.alpha = 0, .time = 100ms, .delay = 2000ms});
    // One tick for each unit gained, each adding its count to the old total: a tally of 120 and 30
    // climbs from 120 to 150.
    util::makeTimer(
        1ms, [total, from = tally.before](TimerEvent event) { total->setText(concat(from + event.count)); },
        tally.gained);
}

void addCounter(Group* parent, std::string_view icon, int caption, Vec2 place, Tally tally) {
    const Ref<StatRow> row = creaStats(parent, {}, icon, {}, caption, place.x, place.y);
    row->label->setText(concat(tally.before));
    // With nothing gained the row shows just the total, and countUp is never asked for a timer of
    // zero ticks.
    if (tally.gained == 0) return;
    // Placed after the label has its text, because the label's width decides where the gain
    // begins.
    const Ref<OutlinedText> gain =
        createValueLabel(row, row->label->testo->x() + row->label->width() + 6, place.y);
    gain->setText(concat("+", tally.gained));
    gain->setFillColor(kGain);
    countUp(row->label, gain, tally);
}

void addCounters(Group* board, const Score& score) {
    const Ref<Group> counters = newGroup(board);
    for (const double x : {kLeftX, kRightX})
        for (const double y : {kUpperY, kLowerY})
            newRect(counters, x + 35, y - 2, 150, 88, kBlack.withAlpha(0.65))
                ->setStroke(theme::kOutline, theme::kOutlineWidth);
    addCounter(counters, "iconaExp.png", kExpText, {kLeftX, kUpperY}, score.exp);
    expMng::getBarra(counters, kLeftX + 28, kUpperY + 16, 0.5);
    addCounter(counters, "iconaZombi.png", kKillsText, {kLeftX, kLowerY}, score.kills);
    // The tally has no gain, so the money appears as a plain total. It already includes the coins
    // of an event, which scoring added.
    addCounter(counters, "iconaSoldi.png", kCoinsText, {kRightX, kUpperY}, {gameProgress::progress().money});
    addCounter(counters, "iconaCuore.png", kRescuesText, {kRightX, kLowerY}, score.saves);
    counters->alpha = 0;
    transition(counters, {.alpha = 1, .time = 200ms});
    transition(counters, {.alpha = 0, .delay = 10000ms});
}

Task showObjectivesToast(int exp) {
    const Ref<OutlinedText> toast = createOutlinedText(level().grpTop, txtMng::getStory(kObjectivesText, exp),
                                                       screen::centerX, screen::minY + 40, 14, 400);
    toast->testo->anchorY = 1;
    toast->setFillColor(kGain);
    toast->alpha = 0;
    co_await transition(toast, {.alpha = 1});
    transitionAndRemove(toast, {.y = toast->y() - 20, .alpha = 0, .delay = 5500ms});
}

// Called once for each entry in the score's completions, so a level that completes both three and
// four stars brings two popups.
void showCompletion(int stars) {
    Group* top = level().grpTop;
    const std::string message = concat(txtMng::getStory(kCompletedText, stars), '\n',
                                       txtMng::getStory(stars == 3 ? kAllThreeText : kAllFourText));
    const Ref<MessagePopup> popup = createCoolPopup(top, message, [] { soundMng::effetto("ammo").play(); });
    createNewImage("lib/img/scenes/menu/risorse/ammosBig.png", -40, 42, popup);
    // This only announces the ammunition: scoring has already added it to every gun and saved.
    createValueLabel(popup, -6, 42, 20)->setText(concat("+", kCompletionAmmo));
    createEffect(top, "coriandoli");
}

void showEventCoins(Group* board, int coins) {
    constexpr double kPictureGap = 22;
    const Ref<Group> sum = newGroup(board);
    const Ref<OutlinedText> label =
        createOutlinedText(sum, concat("x ", level().quantiDolci, " = ", coins), 0, 0, 20);
    label->testo->anchorY = 0.5;
    // The pictures flank the centred label whatever its length: a label 80 wide puts them at -62
    // and 62.
    const double side = label->width() / 2 + kPictureGap;
    createNewImage("lib/img/scenes/eventi/dolcetti2.png", -side, 0, sum);
    createNewImage("lib/img/oggetti/moneta.png", side, 0, sum);
}

}  // namespace

// Expects a score that scoreLevel has filled in, since the tallies hold the totals from before the
// level along with the gains.
void showRewards(Group* board, const Score& score) {
    addCounters(board, score);
    if (util::state().isEvento) showEventCoins(board, score.eventCoins);
    if (score.objectivesExp > 0) showObjectivesToast(score.objectivesExp);
    for (const int stars : score.completions) showCompletion(stars);
    expMng::show(level().grpTop);
}

void showCollectible() {
    const Level& scene = level();
    // Without a find there is no popup, so the caller need not check first.
    if (!scene.collezionabiliRaccolto) return;
    const Ref<MessagePopup> popup =
        createCoolPopup(scene.grpTop, scene.isSopravvivenza ? kSurvivalFindText : kStoryFindText);
    popup->messaggio->translate(0, -40);
    if (scene.isSopravvivenza) {
        createNewImage(util::getImagePath(scene.collezionabileImg), 0, kPopupPictureY, popup)->setScale(2);
        return;
    }
    // Story finds are matched by key to a frame of the chat icons. A key that is not in the table
    // leaves the popup with its text alone.
    for (const auto& [key, name] : kFriends)
        if (key == scene.collezionabile)
            newSmartSprite("chatIcon.png", name, popup, 0, kPopupPictureY)->anchorY = 0.5;
}

}  // namespace mirefall
