/*
 * Turns a line of text into glyphs measured in ems, and a glyph into a coverage image at a given
 * size. Shaping first tries one glyph per character in the pixel face, and hands the entire line
 * to raqm as soon as one character does not qualify. Rendering goes by the glyph's face: pixel
 * letters are magnified bitmaps, the others scaled outlines. The FreeType faces are shared and
 * carry a current size, so code that loads or lays out glyphs sets it first.
 */
#include "platform/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall::typesetting {

namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/";
constexpr std::string_view kPixelFont = "opentype/terminus/terminus-bold.otb";
constexpr std::string_view kTinyFont = "truetype/dejavu/DejaVuSansMono.ttf";
constexpr std::array<std::string_view, 2> kFallbackFonts = {"truetype/dejavu/DejaVuSans.ttf",
                                                            "opentype/unifont/unifont.otf"};

constexpr int kShapingPixels = 32;                                   ///< One of the pixel face's sizes.
constexpr double kSubpixels = 64;                                    ///< FreeType's unit.
constexpr double kPixelFaceAdvance = 0.5, kTinyFaceAdvance = 0.602;  ///< Ems.
/// The other faces are drawn a little smaller, to match the pixel face's letters.
constexpr double kFallbackScale = 0.9;
/// Below this code point nothing joins, combines or runs from right to left.
constexpr char32_t kFirstComplexCharacter = 0x300;

bool isInvisibleControl(char32_t c) {
    return (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0xfe00 && c <= 0xfe0f);
}

GlyphImage imageOf(const FT_GlyphSlotRec& slot, int zoom) {
    const FT_Bitmap& bitmap = slot.bitmap;
    GlyphImage image{slot.bitmap_left * zoom, -slot.bitmap_top * zoom, static_cast<int>(bitmap.width) * zoom,
                     static_cast<int>(bitmap.rows) * zoom};
    image.coverage.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Dividing before multiplying repeats a source row `zoom` times: at zoom 2, rows 0 and 1
        // both read row 0. In a mono bitmap the highest bit is leftmost, so column 10 is bit 5 of
        // byte 1.
        const std::uint8_t* row = bitmap.buffer + y / zoom * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            const int column = x / zoom;
            const bool isMono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            image.coverage.push_back(isMono ? (row[column / 8] >> (7 - column % 8) & 1) * 255 : row[column]);
        }
    }
    return image;
}

// At 72 dots an inch a point is a pixel, so the sizes are pixels in 64ths, never below one pixel.
// The closing curve lifts the middle and keeps the ends: 0 stays 0, 128 becomes 192, 255 stays
// 255. A failure gives an empty image.
GlyphImage renderOutline(FT_Face face, unsigned index, double emWidth, double emHeight) {
    const auto size = [](double pixels) { return std::lround(std::max(pixels, 1.0) * kSubpixels); };
    if (FT_Set_Char_Size(face, size(emWidth), size(emHeight), 72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};
    GlyphImage image = imageOf(*face->glyph, 1);
    // Thin strokes would look faint beside the solid pixel letters.
    for (std::uint8_t& level : image.coverage) level = 255 - (255 - level) * (255 - level) / 255;
    return image;
}

}  // namespace

Fonts& Fonts::get() {
    return runState<Fonts>();
}

Fonts::Fonts() {
    FT_Init_FreeType(&library_);
    pixelFace_ = open(kPixelFont);
    tinyFace_ = open(kTinyFont);
    for (const std::string_view file : kFallbackFonts)
        if (FT_Face face = open(file)) fallbacks_.push_back(face);
    if (!pixelFace_) return;
    // Glyph numbers mean nothing in another face, so this reverse map lets `renderPixelGlyph` find
    // the same character in the tiny face. The walk ends at glyph 0, and `emplace` keeps the
    // lowest character where several share a glyph.
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(pixelFace_, &index); index;
         c = FT_Get_Next_Char(pixelFace_, c, &index))
        pixelFaceCharacters_.emplace(index, c);
}

Fonts::~Fonts() {
    // This also frees the faces opened from the library.
    FT_Done_FreeType(library_);
}

FT_Face Fonts::open(std::string_view file) {
    const std::string path = concat(kFontFolder, file);
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) == 0) return face;
    print("The font ", path, " cannot be read.");
    return nullptr;
}

FT_Face Fonts::faceFor(char32_t character) {
    if (pixelFace_ && FT_Get_Char_Index(pixelFace_, character)) return pixelFace_;
    for (FT_Face face : fallbacks_)
        if (FT_Get_Char_Index(face, character)) return face;
    // No face has the character, so the first fallback shows its missing-glyph shape. The result
    // is null only when neither the pixel face nor a fallback could be opened.
    return fallbacks_.empty() ? pixelFace_ : fallbacks_.front();
}

std::vector<ShapedGlyph> Fonts::shape(std::u32string_view line) {
    std::vector<ShapedGlyph> glyphs;
    for (const char32_t c : line) {
        const unsigned index =
            pixelFace_ && c < kFirstComplexCharacter ? FT_Get_Char_Index(pixelFace_, c) : 0;
        if (!index) return shapeComplex(line);
        glyphs.push_back({pixelFace_, index, static_cast<int>(glyphs.size()), kPixelFaceAdvance});
    }
    return glyphs;
}

std::vector<ShapedGlyph> Fonts::shapeComplex(std::u32string_view line) {
    if (!faceFor(U' ')) return {};
    // Rendering leaves the faces at other sizes, and the division by `kShapingPixels` below holds
    // only at this one.
    if (pixelFace_) FT_Set_Pixel_Sizes(pixelFace_, 0, kShapingPixels);
    for (FT_Face face : fallbacks_) FT_Set_Pixel_Sizes(face, 0, kShapingPixels);

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> text(line.begin(), line.end());
    raqm_set_text(shaper.get(), text.data(), text.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    FT_Face face = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A joiner has to stay in the face of the letters that it acts on.
        if (!face || !isInvisibleControl(text[i])) face = faceFor(text[i]);
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
    }
    std::size_t count = 0;
    // A failed layout leaves `count` at 0, so the line comes out empty.
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        // An em is 32 * 64 = 2048 units here: an advance of 1024 is 0.5 em in the pixel face and
        // 0.45 in a fallback, which `render` shrinks by the same factor.
        const double toEms =
            (glyph.ftface == pixelFace_ ? 1 : kFallbackScale) / (kShapingPixels * kSubpixels);
        glyphs.push_back({glyph.ftface, glyph.index, static_cast<int>(glyph.cluster), glyph.x_advance * toEms,
                          glyph.x_offset * toEms, -glyph.y_offset * toEms});
    }
    return glyphs;
}

GlyphImage Fonts::render(const ShapedGlyph& glyph, double emPixels) {
    if (glyph.face == pixelFace_) return renderPixelGlyph(glyph.index, emPixels);
    return renderOutline(glyph.face, glyph.index, emPixels * kFallbackScale, emPixels * kFallbackScale);
}

GlyphImage Fonts::renderPixelGlyph(unsigned index, double emPixels) {
    const double cellWidth = emPixels * kPixelFaceAdvance;
    int best = -1, bestZoom = 0, bestHeight = 0;
    for (int i = 0; i < pixelFace_->num_fixed_sizes; ++i) {
        const int height = pixelFace_->available_sizes[i].height;
        // Its sizes are half as wide as high, rounded up to an even width below 20.
        const int width = height < 20 ? (height + 2) / 4 * 2 : height / 2;
        // The largest whole zoom that fits the cell, give or take 0.26 pixel; at 0 the size is too
        // wide and the next test skips it. At 40 pixels the cell is 20: a height of 12 (6 wide)
        // reaches 36 at zoom 3, but a height of 20 (10 wide) reaches 40 at zoom 2 and wins.
        const int zoom = static_cast<int>((cellWidth + 0.26) / width);
        if (height * zoom <= bestHeight) continue;
        best = i;
        bestZoom = zoom;
        bestHeight = height * zoom;
    }
    if (best < 0) {
        if (!tinyFace_) return {};
        const unsigned standIn = FT_Get_Char_Index(tinyFace_, pixelFaceCharacters_[index]);
        return renderOutline(tinyFace_, standIn, cellWidth / kTinyFaceAdvance, emPixels);
    }
    if (FT_Select_Size(pixelFace_, best) != 0 || FT_Load_Glyph(pixelFace_, index, FT_LOAD_RENDER) != 0)
        return {};
    return imageOf(*pixelFace_->glyph, bestZoom);
}

}  // namespace mirefall::typesetting
