/*
 * Saves the middle of the current screen as a 540 by 420 picture named by the level's `scn` and
 * `lvl`. The groups in `escludiDaScreen` are hidden for the reading and shown again before the
 * pixels are cropped and scaled.
 */
#include "play/levelPicture.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/display/capture.h"
#include "platform/display/screen.h"
#include "platform/system/files.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr int kPixelsPerUnit = 2, kWidth = 270 * kPixelsPerUnit, kHeight = 210 * kPixelsPerUnit;

Pixels readLevel() {
    // Holds only the groups that were visible, so one already hidden stays hidden afterwards.
    std::vector<Node*> hidden;
    for (Node* group : level().escludiDaScreen)
        if (std::exchange(group->isVisible, false)) hidden.push_back(group);
    Pixels shot = readScreen();
    for (Node* group : hidden) group->isVisible = true;
    return shot;
}

Pixels middleOf(const Pixels& shot) {
    // Shot pixels per picture pixel: a shot 1600 wide of a screen 400 units wide gives 1600 / 400
    // / 2 = 2, so every second pixel is taken. Beyond the shot's edge the clamp repeats the border
    // pixels.
    const double step = shot.width / screen::width / kPixelsPerUnit;
    const auto source = [step](int pixel, int size, int sourceSize) {
        return std::clamp(static_cast<int>(sourceSize / 2.0 + (pixel + 0.5 - size / 2.0) * step), 0,
                          sourceSize - 1);
    };
    Pixels middle{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = &shot.rgba[source(y, kHeight, shot.height) * shot.width * 4];
        for (int x = 0; x < kWidth; ++x)
            std::copy_n(row + source(x, kWidth, shot.width) * 4, 4, &middle.rgba[(y * kWidth + x) * 4]);
    }
    return middle;
}

}  // namespace

void saveLevelPicture() {
    const Pixels shot = readLevel();
    if (shot.rgba.empty()) return;
    middleOf(shot).save(files::documentsFolder() / concat(level().scn, '_', level().lvl, ".jpg"));
}

}  // namespace mirefall
