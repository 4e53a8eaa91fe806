#include "core/png.h"

#include <png.h>

#include <stdexcept>

namespace content {

std::string encodePng(const Canvas& canvas) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = canvas.width();
    image.height = canvas.height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, canvas.data(), 0, nullptr)) {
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
