#include "platform/display/texture.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct TextureState {
    Wrap defaultWrap = Wrap::clamp;
    Ref<Texture> placeholder;
};

bool isAllOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

/// Sprites are mostly clear or solid, and those pixels need no writing.
void premultiply(std::uint8_t* rgba, std::size_t size) {
    for (std::uint8_t* pixel = rgba; pixel < rgba + size; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255 || (alpha == 0 && (pixel[0] | pixel[1] | pixel[2]) == 0)) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

/// Pixels: a damaged or hostile header could ask for terabytes.
constexpr std::int64_t kLargestPicture = std::int64_t{1} << 28;

struct PngSource {
    std::string_view bytes;
    std::size_t read = 0;
    std::string error;
};

/// libpng would print to standard error; the reason goes into the log line instead.
[[noreturn]] void keepPngError(png_structp png, png_const_charp message) {
    static_cast<PngSource*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

void readPngBytes(png_structp png, png_bytep into, png_size_t size) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (size > source.bytes.size() - source.read) png_error(png, "the picture ends early");
    std::memcpy(into, source.bytes.data() + source.read, size);
    source.read += size;
}

/// Expands every kind of PNG to 8-bit RGBA, as SDL_image would. Gives the number of passes over the rows.
int askForRgba(png_structp png, png_infop info) {
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return passes;
}

/// Straight into the texture's pixels, premultiplied, as building a level decodes megapixels of sheets:
/// through an SDL surface each pixel was also cleared, copied and allocated twice over. The chunks' own
/// checksums still catch damage, so the second one over the compressed stream is skipped.
bool readPng(png_structp png, png_infop info, PngSource& source, std::vector<std::uint8_t>& rgba,
             std::vector<png_bytep>& rows, int& width, int& height) {
    // Only plain data lives across the jump back from an error.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readPngBytes);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    const int passes = askForRgba(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != std::size_t{4} * width) png_error(png, "an unexpected pixel format");
    if (std::int64_t{width} * height > kLargestPicture) png_error(png, "the picture is too large");
    rgba.resize(std::size_t{4} * width * height);
    const std::size_t rowBytes = std::size_t{4} * width;
    if (passes == 1) {
        // Each row while it is still in the cache.
        for (int y = 0; y < height; ++y) {
            png_read_row(png, rgba.data() + rowBytes * y, nullptr);
            premultiply(rgba.data() + rowBytes * y, rowBytes);
        }
    } else {
        rows.resize(height);
        for (int y = 0; y < height; ++y) rows[y] = rgba.data() + rowBytes * y;
        png_read_image(png, rows.data());
        premultiply(rgba.data(), rgba.size());
    }
    png_read_end(png, nullptr);
    return true;
}

std::optional<std::vector<std::uint8_t>> decodePng(PngSource& source, int& width, int& height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, keepPngError, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> rgba;
    std::vector<png_bytep> rows;
    const bool isRead = info && readPng(png, info, source, rgba, rows, width, height);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!isRead) return std::nullopt;
    return rgba;
}

/// JPEG and the rest.
std::optional<std::vector<std::uint8_t>> decodeOther(std::string_view bytes, int& width, int& height) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(source ? IMG_Load_RW(source, 1) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    width = surface->w;
    height = surface->h;
    std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        std::copy(row, row + 4 * width, rgba.begin() + std::ptrdiff_t{4} * width * y);
    }
    return rgba;
}

Ref<Texture> chequer() {
    constexpr int kSide = 32, kSquare = 8;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::uint8_t level = (x / kSquare + y / kSquare) % 2 ? 0 : 255;
            rgba.insert(rgba.end(), {level, 0, level, 255});
        }
    }
    return makeRef<Texture>(kSide, kSide, std::move(rgba));
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)), isOpaque_(isAllOpaque(rgba_)) {}

double Texture::levelAt(Vec2 place) const {
    if (rgba_.empty()) return 1;
    const std::size_t x = std::clamp(static_cast<int>(place.x * width_), 0, width_ - 1);
    const std::size_t y = std::clamp(static_cast<int>(place.y * height_), 0, height_ - 1);
    return rgba_[4 * (y * width_ + x)] / 255.0;
}

namespace textures {

Ref<Texture> decode(std::string_view bytes, std::string_view name) {
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    int width = 0, height = 0;
    PngSource png{bytes};
    const bool isPng = bytes.starts_with(kPngSignature);
    auto rgba = isPng ? decodePng(png, width, height) : decodeOther(bytes, width, height);
    if (!rgba) {
        print("The picture ", name, " cannot be decoded: ", isPng ? png.error : SDL_GetError());
        return nullptr;
    }
    if (!isPng) premultiply(rgba->data(), rgba->size());
    return makeRef<Texture>(width, height, std::move(*rgba));
}

Ref<Texture> load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return decode(bytes.view(), file.string());
}

Ref<Texture> placeholder() {
    auto& texture = runState<TextureState>().placeholder;
    if (!texture) texture = chequer();
    return texture;
}

void setDefaultWrap(Wrap wrap) {
    runState<TextureState>().defaultWrap = wrap;
}

Wrap defaultWrap() {
    return runState<TextureState>().defaultWrap;
}

}  // namespace textures

}  // namespace mirefall
