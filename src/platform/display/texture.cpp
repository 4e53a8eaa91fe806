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

/// Stops at the first pixel whose colour is not opaque: a sheet's very first is mostly clear.
bool isAllOpaque(const IndexedPixels& pixels) {
    std::array<bool, 256> isClear{};
    for (std::size_t i = 0; i < isClear.size(); ++i) isClear[i] = pixels.palette[i][3] != 255;
    for (const std::uint8_t index : pixels.indices)
        if (isClear[index]) return false;
    return !pixels.indices.empty();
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
    const int passes = png_set_interlace_handling(png);
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return passes;
}

/// A palette's indices, a byte each, and its colours premultiplied. An index past the palette is opaque
/// black, as libpng expands it.
int askForIndices(png_structp png, png_infop info, IndexedPixels::Palette& palette) {
    const int passes = png_set_interlace_handling(png);
    png_set_packing(png);
    png_read_update_info(png, info);
    png_colorp colours = nullptr;
    int colourCount = 0;
    png_get_PLTE(png, info, &colours, &colourCount);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        palette[i] = {0, 0, 0, 255};
        if (i < colourCount) palette[i] = {colours[i].red, colours[i].green, colours[i].blue, 255};
        if (i < alphaCount) palette[i][3] = alphas[i];
        premultiply(palette[i].data(), 4);
    }
    return passes;
}

/// What a PNG decodes into: premultiplied RGBA, or a palette's indices when it has one.
struct DecodedPng {
    int width = 0, height = 0;
    bool isIndexed = false;
    std::vector<std::uint8_t> rgba;
    IndexedPixels indexed;
    std::vector<png_bytep> rows;
};

/// Straight into the texture's pixels, premultiplied, as building a level decodes megapixels of sheets:
/// through an SDL surface each pixel was also cleared, copied and allocated twice over. The chunks' own
/// checksums still catch damage, so the second one over the compressed stream is skipped.
bool readPng(png_structp png, png_infop info, PngSource& source, DecodedPng& out) {
    // Only plain data lives across the jump back from an error.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readPngBytes);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    out.isIndexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    const int passes = out.isIndexed ? askForIndices(png, info, out.indexed.palette) : askForRgba(png, info);
    const int width = out.width = static_cast<int>(png_get_image_width(png, info));
    const int height = out.height = static_cast<int>(png_get_image_height(png, info));
    const std::size_t rowBytes = std::size_t{out.isIndexed ? 1U : 4U} * width;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "an unexpected pixel format");
    if (std::int64_t{width} * height > kLargestPicture) png_error(png, "the picture is too large");
    std::vector<std::uint8_t>& pixels = out.isIndexed ? out.indexed.indices : out.rgba;
    pixels.resize(rowBytes * height);
    if (passes == 1) {
        // Each row while it is still in the cache.
        for (int y = 0; y < height; ++y) {
            png_read_row(png, pixels.data() + rowBytes * y, nullptr);
            if (!out.isIndexed) premultiply(pixels.data() + rowBytes * y, rowBytes);
        }
    } else {
        out.rows.resize(height);
        for (int y = 0; y < height; ++y) out.rows[y] = pixels.data() + rowBytes * y;
        png_read_image(png, out.rows.data());
        if (!out.isIndexed) premultiply(pixels.data(), pixels.size());
    }
    png_read_end(png, nullptr);
    return true;
}

Ref<Texture> decodePng(PngSource& source) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, keepPngError, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    DecodedPng decoded;
    const bool isRead = info && readPng(png, info, source, decoded);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!isRead) return nullptr;
    if (decoded.isIndexed) return makeRef<Texture>(decoded.width, decoded.height, std::move(decoded.indexed));
    return makeRef<Texture>(decoded.width, decoded.height, std::move(decoded.rgba));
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

Texture::Texture(int width, int height, IndexedPixels pixels)
    : width_(width),
      height_(height),
      indexed_(std::make_unique<IndexedPixels>(std::move(pixels))),
      isOpaque_(isAllOpaque(*indexed_)) {}

double Texture::levelAt(Vec2 place) const {
    if (!hasPixels()) return 1;
    const std::size_t x = std::clamp(static_cast<int>(place.x * width_), 0, width_ - 1);
    const std::size_t y = std::clamp(static_cast<int>(place.y * height_), 0, height_ - 1);
    const std::size_t at = y * width_ + x;
    return (indexed_ ? indexed_->palette[indexed_->indices[at]][0] : rgba_[4 * at]) / 255.0;
}

const std::vector<std::uint8_t>& Texture::pixels() {
    if (indexed_) {
        rgba_.resize(4 * indexed_->indices.size());
        std::uint8_t* out = rgba_.data();
        for (const std::uint8_t index : indexed_->indices) {
            std::memcpy(out, indexed_->palette[index].data(), 4);
            out += 4;
        }
        indexed_.reset();
    }
    return rgba_;
}

void Texture::dropPixels() {
    rgba_ = std::vector<std::uint8_t>();
    indexed_.reset();
}

namespace textures {

Ref<Texture> decode(std::string_view bytes, std::string_view name) {
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    if (bytes.starts_with(kPngSignature)) {
        PngSource png{bytes};
        Ref<Texture> texture = decodePng(png);
        if (!texture) print("The picture ", name, " cannot be decoded: ", png.error);
        return texture;
    }
    int width = 0, height = 0;
    auto rgba = decodeOther(bytes, width, height);
    if (!rgba) {
        print("The picture ", name, " cannot be decoded: ", SDL_GetError());
        return nullptr;
    }
    premultiply(rgba->data(), rgba->size());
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
