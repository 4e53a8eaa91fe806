// Gathers small pictures on one page as they are first drawn, so that they share a batch.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/texture.h"

namespace mirefall::render {

/// Where a texture lies on the page, for as long as the page's `edition` lasts.
struct AtlasSlot {
    int x = 0, y = 0;
    int edition = 0;
    int area = 0;  ///< The picture's pixels.
};

class Atlas {
public:
    static constexpr int kWidth = 2048, kHeight = 1024;

    Texture& page() const { return *page_; }
    bool holds(const AtlasSlot& slot) const { return slot.edition == edition_; }
    /// Nothing when the picture is too large or the page is full.
    std::optional<AtlasSlot> reserve(int width, int height);
    /// Call when the texture that `slot` was reserved for has died.
    void release(const AtlasSlot& slot);
    /// Call between frames. A full page is wiped now and then, and only what is still shown comes back.
    void tidy();

private:
    struct Shelf {
        int y, height, used;
    };

    Ref<Texture> page_ = makeRef<Texture>(kWidth, kHeight);
    std::vector<Shelf> shelves_;
    int edition_ = 1;
    int framesSinceWipe_ = 0;
    /// Pixels reserved since the last wipe, and those of them whose textures live.
    int reservedArea_ = 0, heldArea_ = 0;
    bool isFull_ = false;
};

}  // namespace mirefall::render
