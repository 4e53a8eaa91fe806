// The typefaces, and the shaping of a line into glyphs.
// The main face is a fixed-width pixel font. Its letters are drawn from whichever of its sizes fits, at a
// whole magnification, so they stay crisp; measures are in ems and never depend on the window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace mirefall::typesetting {

struct ShapedGlyph {
    FT_FaceRec_* face = nullptr;
    unsigned index = 0;
    int cluster = 0;                               ///< The character of the text that it stands for.
    double advance = 0, xOffset = 0, yOffset = 0;  ///< Ems.
};

struct GlyphImage {
    int left = 0, top = 0;  ///< Pixels from the pen on the baseline; y grows downward.
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class Fonts {
public:
    static Fonts& get();

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The glyphs of one line from left to right, each from the first face that has it.
    std::vector<ShapedGlyph> shape(std::u32string_view line);
    GlyphImage render(const ShapedGlyph& glyph, double emPixels);

private:
    FT_FaceRec_* open(std::string_view file);
    FT_FaceRec_* faceFor(char32_t character);
    std::vector<ShapedGlyph> shapeComplex(std::u32string_view line);
    GlyphImage renderPixelGlyph(unsigned index, double emPixels);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* pixelFace_ = nullptr;
    FT_FaceRec_* tinyFace_ = nullptr;  ///< Stands in for the pixel face below its smallest size.
    std::vector<FT_FaceRec_*> fallbacks_;
    std::map<unsigned, char32_t> pixelFaceCharacters_;
};

}  // namespace mirefall::typesetting
