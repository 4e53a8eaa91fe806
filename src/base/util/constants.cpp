/*
 * Holds the base camp's level lists and the colours the run draws with. The palettes start as
 * copies of the painted constants; `smorza` changes those copies in place, and `paletteOf` and
 * `of` read them, so spans handed out earlier show the muted colours too.
 */
#include "base/util/constants.h"

#include <algorithm>

#include "platform/core/runState.h"

namespace mirefall::util {

std::span<const int> livelliPossibiliCampoBase(int scn) {
    // Static, because the returned span only points at these arrays and must stay valid after the
    // call.
    static constexpr int first[]{1, 3, 4, 5, 17};
    static constexpr int second[]{2, 6, 7, 11, 12, 13, 14, 15, 17, 19, 20};
    static constexpr int third[]{2, 3, 4, 5, 7, 14, 16, 17, 19, 20};
    static constexpr int fourth[]{1, 2, 3, 4, 5, 8, 10, 11, 14, 16, 17, 18, 19};
    static constexpr int fifth[]{7, 8, 9, 11, 12, 13};
    static constexpr std::span<const int> chapters[scnTot]{first, second, third, fourth, fifth};
    if (scn < 1 || scn > scnTot) return {};
    return chapters[scn - 1];
}

namespace {

struct Palettes {
    std::array<Color, colori::corpo.size()> corpo = colori::corpo;
    std::array<Color, colori::occhi.size()> occhi = colori::occhi;
    std::array<Color, colori::resto.size()> resto = colori::resto;
    bool isMuted = false;
};

Palettes& palettes() {
    return runState<Palettes>();
}

}  // namespace

std::span<const Color> colori::paletteOf(std::string_view part) {
    Palettes& run = palettes();
    if (part == "pelle") return run.corpo;
    if (part == "occhi") return run.occhi;
    // Any name other than the two above, "capelli" included, gets the general palette.
    return run.resto;
}

void colori::smorza() {
    Palettes& run = palettes();
    // A second pass would mute again, leaving a sixteenth of the original colour instead of a
    // quarter.
    if (run.isMuted) return;
    run.isMuted = true;
    const auto mute = [](Color& colour) {
        // The weights add up to 1, so a pure grey stays as it is. For {0.6, 0, 0} the grey is
        // 0.1794, and the result is about {0.285, 0.135, 0.135}.
        const double grey = 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b;
        for (double* channel : {&colour.r, &colour.g, &colour.b}) *channel = 0.25 * *channel + 0.75 * grey;
    };
    std::ranges::for_each(run.occhi, mute);
    std::ranges::for_each(run.resto, mute);
}

Color colori::of(std::string_view part, int index) {
    const std::span<const Color> palette = paletteOf(part);
    // Index 0 gives the first colour, and 20 in a palette of 15 gives the last.
    return palette[std::clamp(index, 1, static_cast<int>(palette.size())) - 1];
}

}  // namespace mirefall::util
