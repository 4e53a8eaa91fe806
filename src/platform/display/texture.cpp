#include "platform/display/texture.h"

#include <SDL_image.h>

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

std::vector<std::uint8_t> premultiplied(const SDL_Surface& surface) {
    std::vector<std::uint8_t> rgba(std::size_t{4} * surface.w * surface.h);
    std::uint8_t* out = rgba.data();
    for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, in += 4, out += 4) {
            if (in[3] == 0) continue;
            for (int i = 0; i < 3; ++i) out[i] = (in[i] * in[3] + 127) / 255;
            out[3] = in[3];
        }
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
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(source ? IMG_Load_RW(source, 1) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        print("The picture ", name, " cannot be decoded: ", SDL_GetError());
        return nullptr;
    }
    return makeRef<Texture>(surface->w, surface->h, premultiplied(*surface));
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
