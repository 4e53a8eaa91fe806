#include "media/decor/weather.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/assets/bundleReader.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"

namespace mirefall {
namespace {

constexpr int kDrops = 50;
constexpr double kFogSide = screen::width + 200, kFogTile = 500;

/// What one drop leaves on the ground; it is shown again at each landing.
class Splash {
public:
    explicit Splash(Group* ground) : ripple_(assets().newImage(ground, "lib/img/oggetti/ellisse.png")) {
        for (Ref<Image>& bit : bits_) {
            bit = assets().newImage(ground, "lib/img/oggetti/pixel.png");
            bit->setScale(0.05);
        }
    }

    /// An unseen splash, under a roof, runs as a seen one does, so that the draws stay the same.
    void showAt(Vec2 point, bool isSeen) {
        transitions::cancel(ripple_);
        ripple_->setPosition(point);
        ripple_->alpha = isSeen ? 0.3 : 0;
        ripple_->setScale(ripple_->xScale * 0.02);
        transition(ripple_, {.scale = 0.7, .alpha = 0, .time = 900ms});
        for (const Ref<Image>& bit : bits_) {
            bit->setPosition(point);
            bit->alpha = isSeen ? 0.5 : 0;
            transition(bit, {.x = point.x + 10 * randomInt(-10, 10),
                             .y = point.y + 10 * randomInt(-10, 10),
                             .alpha = 0,
                             .time = 200ms});
        }
    }

private:
    Ref<Image> ripple_;
    std::array<Ref<Image>, 4> bits_;
};

bool isSheltered(Vec2 point, const std::vector<Bounds>& roofs) {
    return std::ranges::any_of(roofs, [point](const Bounds& roof) { return roof.contains(point); });
}

/// Whether a drop falling straight down from `top` to `landing` passes over a roofed room on its way.
bool fallsPastARoof(double x, double top, double landing, const std::vector<Bounds>& roofs) {
    return std::ranges::any_of(roofs, [&](const Bounds& roof) {
        return x >= roof.xMin && x <= roof.xMax && top <= roof.yMax && landing >= roof.yMin;
    });
}

Task keepFalling(Ref<Image> drop, int number, Ref<Group> ground, Hook<Vec2()> hero, Bounds floor,
                 std::shared_ptr<const std::vector<Bounds>> roofs) {
    constexpr int kReach = static_cast<int>(screen::width / 2);
    const Millis stagger = 100ms * number;
    std::optional<Splash> splash;
    // Only the very first fall is unseen and spreads the drops out in time; a fall that had to wait for a
    // point on the floor is a later one.
    for (bool isFirst = true; isLive(drop); isFirst = false) {
        const Vec2 landing = hero() + Vec2{1.0 * randomInt(-kReach, kReach), 10.0 * randomInt(-20, 20)};
        if (!floor.contains(landing)) {
            co_await util::makeTimer(2000ms + stagger);
            continue;
        }
        // A drop over a roofed room falls unseen, and so does one whose fall crosses such a room on the
        // way to the ground beyond it: the roof stops it.
        const bool isSeen = !isSheltered(landing, *roofs);
        const double top = landing.y - screen::height;
        drop->setPosition(landing.x, top);
        drop->alpha = isFirst || !isSeen || fallsPastARoof(landing.x, top, landing.y, *roofs) ? 0 : 0.1;
        co_await transition(drop, {.y = landing.y, .delay = isFirst ? stagger : Millis()});
        drop->alpha = 0;
        if (!splash) splash.emplace(ground);
        splash->showAt(landing, isSeen);
    }
}

Task keepFlashing(Ref<Shape> sky) {
    for (bool isFirst = true; isLive(sky); isFirst = false) {
        const int flickers = randomInt(3, 6);
        transition(sky, {.alpha = randomInt(6) / 10.0,
                         .time = 200ms,
                         .easing = Easing::continuousLoop,
                         .iterations = flickers});
        if (!isFirst) soundMng::effetto("tuono").play(0.15);
        co_await util::makeTimer(5000ms * randomInt(3, 5));
    }
}

}  // namespace

Fog::Fog() : sheet_(newRect(this, 0, 0, kFogSide, kFogSide)) {
    ripetizioneTexture();
    assets().imagePaint(sheet_, "lib/img/oggetti/nebbione.png");
    ripetizioneTextureOff();
    sheet_->fill.scaleX = sheet_->fill.scaleY = kFogTile / kFogSide;
    sheet_->alpha = 0;  // Until it has found the hero.
}

void Fog::follow(Vec2 centre) {
    constexpr int kCallsPerMove = 6;
    if (++calls_ % kCallsPerMove != 0) return;
    phase_ += 1.0 / 30;
    const double scale = 2 + std::sin(0.02 * phase_);
    sheet_->setPosition(centre);
    sheet_->setScale(scale);
    sheet_->fill.x = centre.x / (kFogTile * scale);
    sheet_->fill.y = centre.y / (kFogTile * scale);
    sheet_->alpha = 0.4 + 0.25 * std::abs(std::sin(0.5 * phase_));
}

namespace imgLoader {

std::vector<Ref<Image>> pioggia(Group* top, Group* bottom, Hook<Vec2()> hero, double floorHalfWidth,
                                double floorHalfHeight, std::vector<Bounds> roofs) {
    constexpr double kFarAway = -9999;
    const auto shared = std::make_shared<const std::vector<Bounds>>(std::move(roofs));
    std::vector<Ref<Image>> drops;
    for (int number = 1; number <= kDrops; ++number) {
        const Ref<Image> drop = assets().newImage(top, "lib/img/oggetti/rain.png", kFarAway, kFarAway);
        drop->alpha = 0;
        drop->setScale(2);
        keepFalling(drop, number, bottom, hero,
                    Bounds::around(screen::center, floorHalfWidth, floorHalfHeight), shared);
        drops.push_back(drop);
    }
    return drops;
}

Ref<Shape> fulmini(double x, double y, Group* grp, double w, double h) {
    const Ref<Shape> sky = newRect(grp, x, y, w, h);
    sky->alpha = 0;
    keepFlashing(sky);
    return sky;
}

Ref<Fog> nebbia(Group* grp) {
    return newNode<Fog>(grp);
}

}  // namespace imgLoader
}  // namespace mirefall
