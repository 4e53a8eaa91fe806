#include "platform/render/atlas.h"

namespace mirefall::render {

namespace {

constexpr int kLargestArea = 256 * 256, kTallest = 256;
constexpr int kShelfStep = 16;
constexpr int kFramesBetweenWipes = 600;

}  // namespace

std::optional<AtlasSlot> Atlas::reserve(int width, int height) {
    if (width > kWidth || height > kTallest || width * height > kLargestArea) return std::nullopt;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_)
        if (shelf.height == shelfHeight && shelf.used + width <= kWidth)
            return AtlasSlot{std::exchange(shelf.used, shelf.used + width), shelf.y, edition_};

    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight > kHeight) {
        isFull_ = true;
        return std::nullopt;
    }
    shelves_.push_back({y, shelfHeight, width});
    return AtlasSlot{0, y, edition_};
}

void Atlas::tidy() {
    if (++framesSinceWipe_ < kFramesBetweenWipes || !isFull_) return;
    shelves_.clear();
    ++edition_;
    framesSinceWipe_ = 0;
    isFull_ = false;
}

}  // namespace mirefall::render
