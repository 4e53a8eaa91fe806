/*
 * Draws the stage or one node into a new texture, then gives it out either as pixels read back
 * into memory or as an image node. A shot keeps the content area beside its texture, so the image
 * can be laid exactly over its source. Saving encodes the pixels into a string through a small SDL
 * stream, and only a complete encoding reaches the file.
 */
#include "platform/display/capture.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/render/gpu.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/system/files.h"

namespace mirefall {

namespace {

using render::Gpu;

constexpr int kJpegQuality = 90;

// The stream holds only a pointer, so the string must outlive it.
std::string& bytesOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

/// A stream that only grows: the encoders write from start to end, and ask at most where they are.
SDL_RWops* appendingTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(bytesOf(self).size());
        // Accepts only requests that leave the position at the end. After 10 bytes, an offset of 0
        // from the current place or the end gives 10, and so does 10 from the start, while 0 from
        // the start is an error.
        const bool isAtEnd =
            offset == 0 ? whence != RW_SEEK_SET || end == 0 : whence == RW_SEEK_SET && offset == end;
        return isAtEnd ? end : SDL_SetError("the picture's stream cannot seek");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        bytesOf(self).append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the stream alone; the bytes stay with the caller.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// A picture, and the part of the screen that it shows.
struct Shot {
    Ref<Texture> texture;
    Bounds area;
};

Shot shootScreen() {
    const int width = static_cast<int>(std::lround(screen::width * render::resolution()));
    const int height = static_cast<int>(std::lround(screen::height * render::resolution()));
    const auto texture = makeRef<Texture>(width, height);
    render::drawStage({texture, width, height}, {0, 0, width, height});
    return {texture, screen::bounds};
}

// Clips the node's box to the screen and draws only that part. A dead node, or one wholly off
// screen, gives a single clear pixel with an empty area, so callers still get a valid texture.
Shot shootNode(Node* node) {
    const double scale = render::resolution();
    const Bounds box = isLive(node) ? node->contentBounds() : Bounds{};
    // For a box beside the screen the clipped minimum passes the maximum, and the width or height
    // comes out negative.
    const Bounds pixels{
        snapped(std::max(box.xMin, screen::minX) * scale), snapped(std::max(box.yMin, screen::minY) * scale),
        snapped(std::min(box.xMax, screen::maxX) * scale), snapped(std::min(box.yMax, screen::maxY) * scale)};
    const bool isOnScreen = pixels.width() > 0 && pixels.height() > 0;
    const int width = isOnScreen ? static_cast<int>(pixels.width()) : 1;
    const int height = isOnScreen ? static_cast<int>(pixels.height()) : 1;
    const auto texture = makeRef<Texture>(width, height);

    Gpu& gpu = Gpu::get();
    gpu.sweep();
    gpu.setTarget({texture, width, height});
    gpu.clear(kClear);
    if (!isOnScreen) return {texture, {}};
    Painter painter(gpu, {0, 0, pixels.width(), pixels.height()}, scale);
    // Moves the clipped corner to the texture's origin: at a resolution of 2, content x 30 is
    // pixel 60, and the shift of -60 brings it to 0.
    const Matrix toPixels = Matrix::placing({-pixels.xMin, -pixels.yMin}, scale, scale, 0);
    // The parent's matrix is passed, not the node's own, since the node's own transform is applied
    // as it is drawn.
    painter.drawNode(*node, {node->parent() ? toPixels * node->parent()->worldMatrix() : toPixels});
    painter.flush();
    // Back to content units from the snapped pixels, so the area matches the texture and not the
    // node's exact box.
    return {texture, Matrix::scaling(1 / scale, 1 / scale) * pixels};
}

// Turns premultiplied colours into straight ones: a channel of 64 at alpha 128 becomes 64 * 255 /
// 128 = 127. Alpha 0 has nothing to divide by and 255 would change nothing, so both are passed
// over.
Pixels pixelsOf(const Shot& shot) {
    Pixels pixels{shot.texture->width(), shot.texture->height(), Gpu::get().read(*shot.texture)};
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        const int alpha = pixels.rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) pixels.rgba[c] = std::min(pixels.rgba[c] * 255 / alpha, 255);
    }
    return pixels;
}

Ref<Image> imageOf(Group* parent, const Shot& shot) {
    const auto image = newImage(parent, shot.texture, shot.area.centre().x, shot.area.centre().y);
    image->setSize(shot.area.width(), shot.area.height());
    return image;
}

}  // namespace

Color Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
    const std::uint8_t* pixel = &rgba[std::size_t{4} * (y * width + x)];
    return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, pixel[3] / 255.0};
}

bool Pixels::save(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, so `rgba` must stay as it is until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32);
    // The encoders pass over a failed write, so they write into memory, and the file is written as the saves
    // are: beside it, checked, synced and renamed over. A full disk or a crash leaves the last picture whole.
    std::string bytes;
    // The stream is made only when there is a surface, and the 1 has the encoder close it. The
    // extension must match exactly: ".JPG" gives a PNG.
    const bool isEncoded =
        surface && (file.extension() == ".jpg" ? IMG_SaveJPG_RW(surface, appendingTo(bytes), 1, kJpegQuality)
                                               : IMG_SavePNG_RW(surface, appendingTo(bytes), 1)) == 0;
    SDL_FreeSurface(surface);
    if (!isEncoded) print("The picture ", file.string(), " cannot be encoded: ", SDL_GetError());
    if (!isEncoded) return false;
    if (files::write(file, bytes)) return true;
    print("The picture ", file.string(), " cannot be written: ", std::strerror(errno));
    return false;
}

Pixels readScreen() {
    return pixelsOf(shootScreen());
}

Pixels readNode(Node* node) {
    return pixelsOf(shootNode(node));
}

Ref<Image> captureScreen(Group* parent) {
    return imageOf(parent, shootScreen());
}

Ref<Image> capture(Group* parent, Node* node) {
    return imageOf(parent, shootNode(node));
}

}  // namespace mirefall
