/*
 * Builds small canvases with a chosen number of colours, encodes them and checks which colour type
 * the encoder picked. The result is then decoded both by decodePng and by the game's texture
 * decoder. The game's texture is compared with one made from a plain RGBA file of the same canvas,
 * so a colour map may change the file but not the opacity, levels or pixels.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "core/png.h"
#include "platform/display/texture.h"

namespace content {
namespace {

// What the encoder wrote before colour maps: every pixel as RGBA.
std::string plainRgbaPng(const Canvas& canvas) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = canvas.width();
    image.height = canvas.height();
    image.format = PNG_FORMAT_RGBA;
    // This is only an upper bound. The write call replaces it with the bytes really used, and the
    // string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, canvas.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

// `colours` different ones, with every kind of alpha, clear ones that still carry a colour among them.
Canvas withColours(int colours, bool isOpaque = false) {
    Canvas canvas(37, 11);
    for (int i = 0; i < canvas.width() * canvas.height(); ++i) {
        const int colour = i % colours;
        // Since 97 is odd, 256 colours get 256 different alphas: 0 gives 0, 1 gives 97, 3 gives
        // 291 - 256 = 35.
        const auto alpha = uint8_t(isOpaque ? 255 : colour * 97 % 256);
        canvas.set(i % canvas.width(), i / canvas.width(),
                   {uint8_t(colour), uint8_t(colour >> 8), 40, alpha});
    }
    return canvas;
}

// The colour type in the header: 3 for a colour map, 6 for RGBA.
int colourTypeOf(const std::string& png) {
    // The signature takes 8 bytes, the chunk's length and name 8, width and height 8 and the bit
    // depth 1, which puts the colour type at offset 25.
    return static_cast<unsigned char>(png.at(25));
}

TEST(Png, AFewColoursAreWrittenAsAColourMapThatTheGameDecodesToTheSamePixels) {
    // A PNG colour map holds at most 256 entries, so 257 colours must fall back to RGBA.
    const struct {
        int colours;
        bool isOpaque;
        int colourType;
    } cases[] = {{1, true, 3},  {2, false, 3},   {16, false, 3},
                 {17, true, 3}, {256, false, 3}, {257, false, 6}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.colours);
        const Canvas canvas = withColours(each.colours, each.isOpaque);
        const std::string png = encodePng(canvas);
        EXPECT_EQ(colourTypeOf(png), each.colourType);
        EXPECT_EQ(decodePng(png), canvas);

        const auto game = mirefall::textures::decode(png, "mapped.png");
        const auto before = mirefall::textures::decode(plainRgbaPng(canvas), "plain.png");
        ASSERT_TRUE(game && before);
        EXPECT_EQ(game->isOpaque(), each.isOpaque);
        EXPECT_EQ(game->isOpaque(), before->isOpaque());
        for (const double x : {0.0, 0.3, 0.99}) EXPECT_EQ(game->levelAt({x, 0.5}), before->levelAt({x, 0.5}));
        EXPECT_EQ(game->pixels(), before->pixels());
    }
}

}  // namespace
}  // namespace content
