#include "platform/render/atlas.h"

namespace mirefall::render {

namespace {

constexpr int kLargestArea = 256 * 256, kTallest = 256;
constexpr int kShelfStep = 16;
constexpr int kFramesBetweenWipes = 600;
/// A full page is wiped without waiting once less than one part in this many of what it was given is held.
constexpr int kGoneShare = 2;

}  // namespace

std::optional<AtlasSlot> Atlas::reserve(int width, int height) {
    if (width > kWidth || height > kTallest || width * height > kLargestArea) return std::nullopt;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto reserved = [&](int x, int y) {
        reservedArea_ += width * height;
        heldArea_ += width * height;
        return AtlasSlot{x, y, edition_, width * height};
    };
    for (Shelf& shelf : shelves_)
        if (shelf.height == shelfHeight && shelf.used + width <= kWidth)
            return reserved(std::exchange(shelf.used, shelf.used + width), shelf.y);

    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight > kHeight) {
        isFull_ = true;
        return std::nullopt;
    }
    shelves_.push_back({y, shelfHeight, width});
    return reserved(0, y);
}

void Atlas::release(const AtlasSlot& slot) {
    if (holds(slot)) heldArea_ -= slot.area;
}

void Atlas::tidy() {
    ++framesSinceWipe_;
    if (!isFull_) return;
    // A wipe has what is still shown placed and uploaded again, hence the wait. A page that has filled up
    // with pictures that are gone, as it does when level after level is entered and left, is wiped at once:
    // little of it comes back, and until then every new picture is a texture of its own.
    const bool isMostlyGone = heldArea_ * kGoneShare < reservedArea_;
    if (framesSinceWipe_ < kFramesBetweenWipes && !isMostlyGone) return;
    shelves_.clear();
    ++edition_;
    framesSinceWipe_ = 0;
    reservedArea_ = heldArea_ = 0;
    isFull_ = false;
}

}  // namespace mirefall::render
