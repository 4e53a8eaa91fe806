// Decoded pictures. One pixel is one content unit; filtering is nearest-neighbour.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/types.h"

namespace mirefall {

namespace render {
class Gpu;
struct GpuTexture;
}  // namespace render

/// A picture of at most 256 colours as it comes out of its file: a byte per pixel, top row first, naming
/// an entry of the palette, whose colours are premultiplied RGBA.
struct IndexedPixels {
    using Palette = std::array<std::array<std::uint8_t, 4>, 256>;
    std::vector<std::uint8_t> indices;
    Palette palette{};
};

class Texture : public RefCounted {
public:
    /// `rgba` is premultiplied, top row first; it is empty for a texture that is drawn into.
    Texture(int width, int height, std::vector<std::uint8_t> rgba = {});
    /// Kept as indices, a quarter of the memory, until the pixels are first asked for: building a level
    /// decodes megapixels of sprite sheets that are only expanded when they are uploaded, one at a time.
    Texture(int width, int height, IndexedPixels pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isOpaque() const { return isOpaque_; }
    /// The red of the pixel at a place from 0 to 1 across. Only a mask keeps its pixels once it has been
    /// drawn; the others then answer 1.
    double levelAt(Vec2 place) const;
    /// Premultiplied RGBA, top row first; empty for a texture that is drawn into or whose pixels were
    /// dropped.
    const std::vector<std::uint8_t>& pixels();

private:
    friend class render::Gpu;

    bool hasPixels() const { return !rgba_.empty() || indexed_; }
    void dropPixels();

    int width_, height_;
    std::vector<std::uint8_t> rgba_;
    std::unique_ptr<IndexedPixels> indexed_;
    bool isOpaque_;
    std::shared_ptr<render::GpuTexture> uploaded_;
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
Wrap defaultWrap();
}  // namespace textures

}  // namespace mirefall
