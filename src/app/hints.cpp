/*
 * Picks the hint for the loading screen and fades it in. A table pairs text ids with conditions on
 * the player's progress, and chooseNext walks it in a circle from the place kept in the settings.
 */
#include "app/hints.h"

#include "base/base.h"
#include "platform/platform.h"
#include "ui/text/label.h"

namespace mirefall {
namespace {

constexpr int kHeadingText = 101;
constexpr Color kPaleGreen{0.7, 1, 0.7};
constexpr double kTopUnits = screen::maxY - 110, kWidthUnits = screen::width - 120, kFontSize = 16;

struct Hint {
    int msg;
    bool (*attivoSe)();
};

bool always() {
    return true;
}

// The flag is a template argument, so each use is a plain function whose address fits the
// constexpr table.
template <bool Settings::*flag>
bool hasMet() {
    return gameProgress::settings().*flag;
}

template <int chapter>
bool isPastChapter() {
    return gameProgress::getLastLvl().scn > chapter;
}

bool hasAmbush() {
    return gameProgress::progress().agguatoOn;
}

bool isWellIntoChapterFour() {
    const auto [scn, lvl] = gameProgress::getLastLvl();
    // Level 3 of chapter 4 is not enough, level 4 is, and so is any level of chapter 5.
    return scn > 4 || (scn == 4 && lvl > 3);
}

constexpr Hint kHints[] = {
    {92, always},
    {113, hasMet<&Settings::infected>},
    {114, isPastChapter<1>},
    {115, always},
    {116, hasMet<&Settings::immobilizzato>},
    {117, always},
    {117001, isPastChapter<1>},
    {117002, hasMet<&Settings::armaMischia>},
    {117004, hasAmbush},
    {117005, always},
    {117006, hasMet<&Settings::superstite>},
    {117007, hasMet<&Settings::nascosto>},
    {117008, hasMet<&Settings::rompibile>},
    {117010, always},
    {117012, isPastChapter<2>},
    {117014, always},
    {117015, isWellIntoChapterFour},
    {117016, hasMet<&Settings::colossi>},
};

}  // namespace

int hints::chooseNext() {
    // A reference into the settings: moving it changes the saved place, but the caller has to save
    // the settings.
    int& row = gameProgress::settings().currHint;
    do {
        // Rows count from 1. With 18 rows, 18 wraps to 1, and so does a stored value out of range,
        // such as 0. The loop ends because some rows hold for everyone.
        row = row >= 1 && row < std::ssize(kHints) ? row + 1 : 1;
    } while (!kHints[row - 1].attivoSe());
    return kHints[row - 1].msg;
}

void hints::show(Group* group, int textId) {
    const std::string text = txtMng::getStory(kHeadingText) + ":\n" + txtMng::getStory(textId);
    const auto label = createResizedLabel(group, text, screen::centerX, kTopUnits, Align::center, kFontSize,
                                          {}, kWidthUnits);
    label->setFillColor(kPaleGreen);
    label->alpha = 0;
    transition(label, {.alpha = 0.6, .delay = 500ms});
}

}  // namespace mirefall
