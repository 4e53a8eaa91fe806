// Decoded pictures. One pixel is one content unit; filtering is nearest-neighbour.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/ref.h"

namespace mirefall {

class Texture : public RefCounted {
public:
    int width() const;
    int height() const;
};

enum class Wrap { clamp, repeat };

namespace textures {
/// Decodes a PNG or JPEG; null, with a log line that gives `name`, when it cannot.
Ref<Texture> decode(std::string_view bytes, std::string_view name);
/// Reads a file, afresh each time; null when it is absent or undecodable.
Ref<Texture> load(const std::filesystem::path& file);
/// A glaring chequer to show in place of a missing picture.
Ref<Texture> placeholder();
/// The wrap mode that image fills made from now on keep.
void setDefaultWrap(Wrap wrap);
}  // namespace textures

}  // namespace mirefall
