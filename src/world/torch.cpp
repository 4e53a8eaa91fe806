/*
 * Lights the floor around the hero by casting rays from the feet and making the points they reach
 * the outline of one fan on the darkness layer. `castsShadow` picks the nodes that stop a ray. The
 * ray directions are built once, so `shine` only recasts them, moves the ends into the layer's
 * coordinates and refits the fill.
 */
#include "world/torch.h"

#include <algorithm>

#include "base/assets/bundleReader.h"
#include "base/util/geometry.h"
#include "platform/physics/physics.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall {
namespace {

constexpr double kRayLength = 200, kPoolDiameter = 350;
/// What the hero all but stands on would black out half of the pool.
constexpr double kClearance = 5;
constexpr Color kTorchTint{0.7, 0.9, 1};

bool castsShadow(Node& node) {
    const Hero& ch = hero();
    const Entity* thing = entityOf(&node);
    if (thing && (thing == &ch || thing == ch.arma || thing->noOmbra || thing->ombraInPausa)) return false;
    if (thing && thing->isSuperstite && thing->isNascosto) return false;
    // A distance on one axis is enough: something 3 across and 20 down from the hero casts,
    // something at 3 and 4 does not. A node without an entity is judged by this alone.
    return std::abs(node.x() - ch.x()) > kClearance || std::abs(node.y() - ch.y()) > kClearance;
}

std::vector<Vec2> rays() {
    std::vector<Vec2> rays;
    for (int i = 0; i < Torch::kRays; ++i)
        rays.push_back(maths::vectorFromAngle((i + 1) * 360.0 / Torch::kRays) * kRayLength);
    return rays;
}

}  // namespace

Torch::Torch(Group* darkness) : pool_(newNode<Fan>(darkness)), rays_(rays()) {
    assets().imagePaint(pool_, kSoftDot);
    pool_->setFillColor(kTorchTint);
}

void Torch::shine(const Hero& hero, Vec2 layerOrigin) {
    pool_->isVisible = true;
    const Vec2 feet = hero.position();
    rays_.cast(feet, castsShadow, ends_);
    for (Vec2& end : ends_) end -= layerOrigin;

    // With every ray stopped at its start, the last pool stays.
    const auto [left, right] = std::ranges::minmax(ends_, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(ends_, {}, &Vec2::y);
    if (left.x == right.x || top.y == bottom.y) return;

    pool_->takePoints(feet - layerOrigin, ends_);
    Fill& fill = pool_->fill;
    // Shadows shrink the outline, so the scale makes up for it: 200 wide gives 350 / 200 = 1.75.
    fill.scaleX = kPoolDiameter / pool_->width();
    fill.scaleY = kPoolDiameter / pool_->height();
    fill.x = pool_->x() / (2 * kRayLength);
    fill.y = pool_->y() / (2 * kRayLength);
}

void showTorchPieces(const Hero& hero, bool shown) {
    for (Shape* piece : {hero.luceTorcia.get(), hero.torcia.get(), hero.tondoPavimento.get()})
        if (piece) piece->isVisible = shown;
}

}  // namespace mirefall
