/*
 * Drives the black fader and puts shader effects on shapes. The fades share one rectangle held in
 * the run state, and a new fade cancels the one before. Water is painted first and then given its
 * effect, and a timer pushes the wave offset on until the shape is removed or carries another
 * effect.
 */
#include "media/images/animations.h"

#include "base/base.h"
#include "media/filters/filters.h"
#include "media/images/imgLoader.h"
#include "media/treeHelpers.h"
#include "platform/platform.h"

namespace mirefall::animations {

namespace {

constexpr double kFaderMargin = 50;
constexpr Millis kWaveStep = 30ms;
// A whole number, because the shader takes the fraction of the offset: falling back from 10 to 0
// makes no visible jump. At 0.0025 for each step of 30 ms, one round takes about 4000 steps, or
// two minutes.
constexpr double kWavePeriod = 10;

struct FaderSlot {
    Ref<Shape> rect;
};

void fade(double from, double to, Millis time, Action callback) {
    Shape* rect = fader();
    transitions::cancel(rect);
    rect->alpha = from;
    transition(rect, {.alpha = to, .time = time}, std::move(callback));
}

bool isWater(const Shape* obj) {
    return isLive(obj) && obj->fill.hasEffect() && obj->fill.effect()->name == filters::kSea;
}

}  // namespace

void initFader(Group* grp) {
    Ref<Shape>& rect = runState<FaderSlot>().rect;
    discard(rect);
    rect = newRect(grp, screen::centerX, screen::centerY, screen::width + kFaderMargin,
                   screen::height + kFaderMargin, kBlack);
    rect->alpha = 0;
}

Shape* fader() {
    if (!isLive(runState<FaderSlot>().rect)) initFader(nullptr);
    return runState<FaderSlot>().rect;
}

void fadeIn(Millis time, Action callback) {
    fade(1, 0, time, std::move(callback));
}

void fadeOut(Millis time, Action callback) {
    fade(0, 1, time, std::move(callback));
}

// Takes twice `time`. Another fade started during the first half drops `middle`, the second half
// and `callback` together. `middle` may replace the fader, since fadeIn looks it up afresh.
void fadeOutAndIn(Millis time, Action callback, Action middle) {
    fadeOut(time, [=] {
        middle();
        fadeIn(time, callback);
    });
}

void illumina(Node* obj, double intensity) {
    if (!isLive(obj)) return;
    forEachShape(obj, [intensity](Shape& shape) {
        shape.fill.setEffect("filter.brightness");
        shape.fill.setEffectParameter("intensity", intensity);
    });
}

void sea(Shape* obj, std::string_view path, double variation) {
    if (!isLive(obj)) return;
    // Repeat has to be on while compositePaint makes the fill, and off again before other fills
    // are made, since the default is shared.
    ripetizioneTexture();
    assets().compositePaint(obj, path, util::getImagePath("oggetti/onde2"));
    ripetizioneTextureOff();
    if (gameProgress::settings().acquaOff) return;

    filters::define();
    obj->fill.setEffect(filters::kSea);
    obj->fill.setEffectParameter("intensity", 0);
    auto flow = [water = Ref<Shape>(obj), variation, intensity = 0.0](TimerEvent event) mutable {
        // Tested before the parameter is touched: clearing the effect or setting another one is
        // what stops this timer.
        if (!isWater(water)) return event.source.cancel();
        intensity += variation;
        if (intensity > kWavePeriod) intensity = 0;
        water->fill.setEffectParameter("intensity", intensity);
    };
    util::makeTimer(kWaveStep, flow, kForever);
}

void agita(Shape* obj, bool on) {
    if (isWater(obj)) obj->fill.setEffectParameter("agita", on ? 1 : 0);
}

void glint(Shape* obj, const Glint& look) {
    if (!isLive(obj)) return;
    obj->alpha = look.alpha;
    filters::define();
    obj->fill.setEffect(filters::kGlint);
    obj->fill.setEffectParameter("size", look.size);
    obj->fill.setEffectParameter("speed", look.speed);
    if (look.tilt) obj->fill.setEffectParameter("tilt", *look.tilt);
}

Ref<Picture> floatingNote(Group* layer, Vec2 source) {
    const Vec2 at = source + Vec2{-20.0 + randomInt(1, 5) * 4, -30};
    const Ref<Picture> note = createNewImage("lib/img/scenes/menu/nota.png", at.x, at.y, layer);
    note->toBack();
    // Five wobbles of 400 ms fill the 2000 ms of the rise, after which the note is removed.
    transitionCorners(note, {.x1 = -10,
                             .y1 = -5,
                             .x4 = 10,
                             .y4 = -5,
                             .time = 400ms,
                             .easing = Easing::continuousLoop,
                             .iterations = 5});
    transition(note, {.y = at.y - 30, .alpha = 0.1, .time = 2000ms}, [note] { note->remove(); });
    return note;
}

}  // namespace mirefall::animations
