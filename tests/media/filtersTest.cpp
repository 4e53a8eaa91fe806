/*
 * Draws shapes with the glint and sea filters and compares single pixels of the screen, after a
 * set number of frames or with set parameters.
 */
#include "media/filters/filters.h"
#include "support/pictures.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Filters = RunFixture;

TEST_F(Filters, GlintCrossesOnceInFiveSecondsAndSparesClearPixels) {
    filters::define();
    const Color plain = Color::grey(0.2), lit = Color::grey(0.85);
    const auto image = newImage(
        nullptr, paintedTexture(100, 100, [&](int, int y) { return y < 60 ? plain : kClear; }), 50, 50);
    image->fill.setEffect(filters::kGlint);
    // At frame 31 the band lies over the middle; at 91 it has gone, and at 331, 300 frames or five
    // seconds later, it is back. It leans, so the top row is lit at 41 and not at 50.
    step(31);
    expectScreen(
        {{46, 50, lit}, {54, 50, lit}, {56, 50, plain}, {41, 0, lit}, {50, 0, plain}, {52, 65, kBlack}});
    step(60);
    expectScreen({{50, 50, plain}});
    step(240);
    expectScreen({{50, 50, lit}});
}

TEST_F(Filters, SeaShiftsByItsWavesOrRingsWhenStirred) {
    filters::define();
    const auto water = newRect(nullptr, 100, 100, 200, 200);
    water->fill.setImage(quarters(2), paintedTexture(2, 1, [](int x, int) { return x ? kBlack : kWhite; }));
    water->fill.setEffect(filters::kSea);
    water->fill.setEffectParameter("intensity", 0);
    expectScreen({{88, 20, kRed}, {94, 20, kGreen}});
    // Only the intensity changes, and the pixel at 94 turns from green to red: the waves have
    // shifted the picture.
    water->fill.setEffectParameter("intensity", 1.5);
    expectScreen({{94, 20, kRed}});
    water->fill.setEffectParameter("agita", 1);
    // Close to the centre the rings read from across it.
    expectScreen({{95, 95, kWhite}});
}

}  // namespace
}  // namespace mirefall
