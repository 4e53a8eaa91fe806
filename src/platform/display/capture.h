// Pictures of what is on screen. Captures are made at once and outlive their source.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/display/shapes.h"

namespace mirefall {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  ///< Top row first.

    Color at(int x, int y) const;
    /// JPEG for ".jpg", else PNG; false, with a log line, when it cannot be written.
    bool save(const std::filesystem::path& file) const;
};

/// The content area at the window's resolution.
Pixels readScreen();
/// The part of `node` that lies on screen, without anything else.
Pixels readNode(Node* node);

/// The same as images, in content units, centred where their source is.
Ref<Image> captureScreen(Group* parent);
Ref<Image> capture(Group* parent, Node* node);

}  // namespace mirefall
