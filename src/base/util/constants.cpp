#include "base/util/constants.h"

#include <algorithm>

namespace mirefall::util {

std::span<const int> livelliPossibiliCampoBase(int scn) {
    static constexpr int first[]{1, 3, 4, 5, 17};
    static constexpr int second[]{2, 6, 7, 11, 12, 13, 14, 15, 17, 19, 20};
    static constexpr int third[]{2, 3, 4, 5, 7, 14, 16, 17, 19, 20};
    static constexpr int fourth[]{1, 2, 3, 4, 5, 8, 10, 11, 14, 16, 17, 18, 19};
    static constexpr int fifth[]{7, 8, 9, 11, 12, 13};
    static constexpr std::span<const int> chapters[scnTot]{first, second, third, fourth, fifth};
    if (scn < 1 || scn > scnTot) return {};
    return chapters[scn - 1];
}

Color colori::of(std::string_view part, int index) {
    const std::span<const Color> palette = paletteOf(part);
    return palette[std::clamp(index, 1, static_cast<int>(palette.size())) - 1];
}

}  // namespace mirefall::util
