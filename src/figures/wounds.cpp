/*
 * Shows and sounds a hurt: blood and floor stains, a lost star over the hero, a red pulse, a
 * squashed picture and a hit sound. bleed and perdiStella start tasks that run on after the call
 * has returned. flashRed and squash first stop their own earlier run and reset the shape, so quick
 * hits in a row do not add up.
 */
#include "figures/wounds.h"

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "world/level.h"

namespace mirefall::personaggi {
namespace {

constexpr int kStains = 5, kStainPictures = 4;
constexpr Millis kStainLife = 15s;
constexpr double kLostStarHeight = 100;

double scatter(double step) {
    const int steps = randomInt(3);
    return steps * randomSign() * step;
}

Task creaChiazzeSangue(const Figure& figure) {
    if (figure.schizziPozzaOn) co_return;
    co_await util::makeTimer(figure.isZombie ? 100ms : 500ms);
    // The figure may have gone, or its flag may have been set, during the wait, so both are tested
    // again.
    if (!figure.exists() || figure.schizziPozzaOn) co_return;
    for (int i = 0; i < kStains; ++i) {
        const std::string file = concat("lib/img/scenes/pavimenti/sangue", randomInt(kStainPictures), ".png");
        const Vec2 at = figure.position() + Vec2{scatter(10), scatter(2)};
        const auto stain = createNewImage(file, at.x, at.y, level().gruppoPavimento);
        stain->alpha = 0.5;
        stain->rotation = randomInt(360);
        transitionAndRemove(stain, {.alpha = 0, .time = 1s, .delay = kStainLife});
    }
}

Task witherStar(Ref<Shape> star) {
    star->setScale(0.1);
    co_await transition(star, {.scale = 1.5, .easing = Easing::outElastic});
    co_await transitionFill(star, {.r = 1, .g = 0, .b = 0});
    // Green and blue are already 0, so taking red away leaves the star black before it shrinks.
    co_await transitionFill(star, {.r = 0});
    transitionAndRemove(star, {.scale = 0.1, .easing = Easing::outElastic});
}

}  // namespace

void bleed(Figure& figure) {
    figure.blood->playEffect();
    creaChiazzeSangue(figure);
}

void perdiStella(Figure& who) {
    if (std::exchange(who.stellaPersa, true)) return;
    const Vec2 at = hero().worldPosition();
    witherStar(createNewImage("lib/img/scenes/menu/stellaPersa.png", at.x, at.y - kLostStarHeight,
                              level().mainFrame));
}

void flashRed(Shape& layer, Color rest) {
    transitions::cancelFill(&layer);
    // Without this a hit during a pulse would start the next one from a half-red fill and return
    // to that instead of `rest`.
    layer.setFillColor(rest);
    transitionFill(&layer, {.r = 1, .g = 0, .b = 0, .time = 1s, .easing = Easing::continuousLoop});
}

void squash(Shape& layer, double lean) {
    transitions::cancelCorners(&layer);
    // Corners left bent by a cancelled run would otherwise become the new resting shape.
    layer.path.x1 = layer.path.y1 = layer.path.x4 = 0;
    transitionCorners(&layer, {.x1 = lean, .y1 = -10, .x4 = lean, .easing = Easing::continuousLoop});
}

void playFirstFree(std::string_view suonoBase, double vol, int limite, int partenza) {
    for (int i = 0; i < limite; ++i) {
        // With `partenza` 2 and `limite` 3 the order is 2, 3, 1. When all of them are playing, no
        // sound is added.
        SoundEffect& effect = soundMng::effetto(concat(suonoBase, (partenza - 1 + i) % limite + 1));
        if (!effect.isPlaying()) return effect.playSingle(vol);
    }
}

}  // namespace mirefall::personaggi
