/*
 * Builds the closing board from one helper for each part and lets it fall from a screen height
 * above its resting place. Backdrop, verdict, buttons and play time are in place before the fall,
 * while the star animation, the sounds and the rewards wait for the landing and need a score. A
 * win has to be scored before this runs, because the next-level button depends on progress that
 * scoring has already moved on.
 */
#include "play/endBoard/board.h"

#include <cstdio>

#include "base/base.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "play/endBoard/rewards.h"
#include "play/leaving.h"
#include "play/setUp/levelMode.h"
#include "screens/shop/shop.h"
#include "ui/ui.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kWonText = 62, kLostText = 63, kExitText = 15, kReplayText = 60, kNextText = 61;
constexpr Color kWonColor{0.65, 1, 0.45}, kLostColor{1, 0.3, 0.22};

// From the middle of the board.
constexpr double kSheetY = -26, kTitleY = -126, kHeadingY = -98, kStarsY = -2, kTimeY = 62, kButtonsY = 118;
constexpr double kSheetWidth = 230, kButtonRowWidth = 372, kButtonGap = 10;
constexpr int kRowStars = 4;
constexpr double kRowSpacing = 56;

// Indexed by rating - 1, so a rating below 1 or above 3 would read outside the array.
constexpr std::string_view kRatingSounds[] = {"premioDeludente", "premioMeh", "premio"};
constexpr std::string_view kBigStar = "lib/img/scenes/menu/stellaBig.png";

void addBackdrop(Group* parent, bool isWon) {
    ordaMani(parent, isWon, screen::center);
    const Ref<Shape> dark =
        createNewImage("lib/img/oggetti/buio.png", screen::centerX, screen::centerY, parent);
    dark->setSize(screen::width, screen::height);
    dark->alpha = 0;
    transition(dark, {.alpha = isWon ? 0.9 : 0.35, .time = 1000ms, .delay = 250ms});
}

void addVerdict(Group* board, bool isWon) {
    const Ref<Shape> planks = createNewImage("lib/img/scenes/menu/popupBg.png", 0, 0, board);
    planks->setScale(2);
    planks->setFillColor(Color::grey(0.6));
    const Ref<Shape> sheet = createNewImage("lib/img/scenes/menu/foglio.png", 0, kSheetY, board);
    sheet->setScale(2);
    sheet->setFillColor(Color::grey(0.42));

    const util::State& mode = util::state();
    const std::string title =
        mode.isEvento ? mode.descrizioneEvento : util::formattaLvl(level().scn, level().lvl);
    createOutlinedText(board, title, 0, kTitleY, 20, kSheetWidth, kHeadingY - kTitleY);
    createOutlinedText(board, isWon ? kWonText : kLostText, 0, kHeadingY, 32, kSheetWidth, 40)
        ->setFillColor(isWon ? kWonColor : kLostColor);
}

// In survival the progress already points at the level to come, since scoring advanced it, so that
// very level is looked up. In the story the running level is the starting point: its successor in
// the chapter, or level 1 of the next chapter after the last one. Other modes have no next level.
bool hasNextLevel() {
    const Progress& progress = gameProgress::progress();
    if (level().isSopravvivenza) return gameProgress::hasLevel(progress.sopScn, progress.sopLvl);
    if (!isStoryMode()) return false;
    if (level().lvl < util::kLevelsPerChapter) return gameProgress::hasLevel(level().scn, level().lvl + 1);
    return level().scn < util::scnTot && gameProgress::hasLevel(level().scn + 1, 1);
}

void addButtons(Group* board, bool isWon) {
    std::vector<std::pair<int, Action>> ways{{kExitText, gioco::goToMenu}};
    if (isStoryMode()) ways.emplace_back(kReplayText, gioco::rigioca);
    if (isWon && hasNextLevel())
        ways.emplace_back(kNextText, level().isSopravvivenza ? gioco::prossimoLivelloSopravvivenza
                                                             : gioco::prossimoLivello);

    const double count = static_cast<double>(ways.size());
    // Buttons share the row evenly around the middle. Three get a pitch of 124 and stand at -124,
    // 0 and 124, each 114 wide. A lone exit button is sized as if there were two, 176 wide, and
    // stands at 0.
    const double pitch = kButtonRowWidth / std::max(count, 2.0);
    double x = -pitch * (count - 1) / 2;
    for (const auto& [text, action] : ways) {
        const Ref<MenuButton> button =
            createCoolButtonMenu(text, action, x, kButtonsY, board, pitch - kButtonGap);
        x += pitch;
        if (text == kExitText) continue;
        // Every way on except the exit starts disabled and is handed to abilitaBottone 100 ms
        // later. A tap on a disabled one opens the shop, unless it is open already.
        disabilitaBottone(button);
        button->button->onDisabledClick = [] {
            if (!shop::isOpen()) shop::show({.soloEstemporanei = true});
        };
        util::makeTimer(100ms, [button, isNext = text == kNextText] { abilitaBottone(button, !isNext); });
    }
}

void addPlayTime(Group* board) {
    // Minutes are not split into hours: 125 seconds read 02:05, and 3725 read 62:05.
    const int seconds = level().tempoLivello;
    char time[24];
    std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
    createNewImage("lib/img/oggetti/iconaTmr.png", -28, kTimeY, board);
    createValueLabel(board, -8, kTimeY, 20)->setText(time);
}

void playStarSounds(int rating) {
    soundMng::effetto(kRatingSounds[rating - 1]).play();
    // The sounds start at 1, 251 and 501 ms, so that they follow one another; a rating of 2 plays
    // the first two.
    for (int star = 1; star <= rating; ++star)
        util::makeTimer(250ms * star - 249ms,
                        [star] { soundMng::effetto(concat("stella", star)).play(0.5); });
}

void addFourStarRow(Ref<Group> board, int stars) {
    for (int k = 1; k <= kRowStars; ++k) {
        // Centres the row on the board: k from 1 to 4 gives -84, -28, 28 and 84.
        const double x = kRowSpacing * (k - (kRowStars + 1) / 2.0);
        const Ref<Shape> socket = createNewImage(kBigStar, x, kStarsY, board);
        socket->setScale(2);
        socket->setFillColor(Color::grey(0.12));
        // An unearned star keeps its dark socket and gets no timer.
        if (k > stars) continue;
        util::makeTimer(100ms * k, [board, x] {
            const Ref<Shape> lit = createNewImage(kBigStar, x, kStarsY, board);
            lit->setScale(0.1);
            transition(lit, {.scale = 2, .easing = Easing::outElastic});
        });
        // Flames are for a full row only; with three stars no socket burns.
        if (stars < kRowStars) continue;
        util::makeTimer(150ms * k, [board, x] {
            createEffect(board, "fiammaIncendio", {{"maxParticles", 16}})->setPosition(x, kStarsY);
        });
    }
}

}  // namespace

void dropEndBoard(Group* parent, const std::optional<Score>& score) {
    const bool isWon = score.has_value();
    addBackdrop(parent, isWon);
    const Ref<Group> board = newGroup(parent, screen::centerX, screen::centerY - screen::height);
    addVerdict(board, isWon);
    addButtons(board, isWon);
    if (isWon) addPlayTime(board);

    const Ref<SmartSprite> stars = newSmartSprite("stelle.png", "stelle0", board, 0, kStarsY);
    stars->anchorY = 0.5;
    stars->setScale(3);
    // The three-star sprite gives way to the row of four, and events show neither. A won level
    // asks the score; a lost one has none, so it asks the progress, except in survival, where the
    // sprite stays.
    stars->isVisible =
        !util::state().isEvento &&
        !(isWon ? score->hasFourStarRow : !level().isSopravvivenza && gameProgress::progress().quartaStella);

    // This runs after the function has returned, so the score is captured by value; the parameter
    // is only a reference to the caller's object. The sprite is told to play even when it is
    // hidden.
    transition(board, {.y = screen::centerY, .easing = Easing::outBounce}, [board, stars, score] {
        if (!score) return;
        stars->play(concat("stelle", score->rating));
        playStarSounds(score->rating);
        if (score->hasFourStarRow) addFourStarRow(board, score->stars);
        showRewards(board, *score);
    });
}

}  // namespace mirefall
