#include "core/png.h"

#include <png.h>

#include <bit>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace content {
namespace {

// A picture of a few colours: a colour map, in order of first use, and a byte per pixel naming its entry.
struct Indexed {
    std::vector<Color> colours;
    std::vector<uint8_t> indices;
};

// Nothing when the picture has more colours than a colour map holds.
std::optional<Indexed> indexed(const Canvas& canvas) {
    constexpr std::size_t kMostColours = 256;
    Indexed result;
    const std::size_t count = std::size_t(canvas.width()) * canvas.height();
    result.indices.resize(count);
    std::unordered_map<uint32_t, uint8_t> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const Color colour = canvas.data()[i];
        const auto [entry, isNew] =
            entries.try_emplace(std::bit_cast<uint32_t>(colour), uint8_t(result.colours.size()));
        if (isNew) {
            if (result.colours.size() == kMostColours) return std::nullopt;
            result.colours.push_back(colour);
        }
        result.indices[i] = entry->second;
    }
    return result;
}

}  // namespace

std::string encodePng(const Canvas& canvas) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = canvas.width();
    image.height = canvas.height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The game decodes a colour-mapped picture in a quarter of the time and keeps it in a quarter of the
    // memory until it is drawn, and the file is about half the size.
    const std::optional<Indexed> mapped = indexed(canvas);
    const void* pixels = canvas.data();
    const void* colourMap = nullptr;
    if (mapped) {
        image.format = PNG_FORMAT_RGBA_COLORMAP;
        image.colormap_entries = mapped->colours.size();
        pixels = mapped->indices.data();
        colourMap = mapped->colours.data();
    }
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colourMap)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

Canvas decodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        Canvas canvas(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, canvas.data(), 0, nullptr)) return canvas;
    }
    throw std::runtime_error(std::string("cannot decode a PNG: ") + image.message);
}

}  // namespace content
