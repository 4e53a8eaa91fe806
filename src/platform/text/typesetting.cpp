/*
 * Lays a text out in ems and paints it as a white texture. Measuring and painting both go through
 * `linesOf`, so a box and its picture break at the same places. A newline ends a paragraph, which
 * is shaped, wrapped to the width and stored as lines of glyphs; only painting turns ems into
 * pixels. Finished pictures are cached by text, layout and scale.
 */
#include "platform/text/typesetting.h"

#include "platform/core/runState.h"
#include "platform/core/utf8.h"
#include "platform/text/fonts.h"

namespace mirefall::typesetting {

namespace {

constexpr double kLineHeight = 1.125, kBaseline = 0.875, kOverhang = 0.15;  ///< Ems.
constexpr double kFitSlack = 1e-6;
constexpr int kLargestSide = 4096;
/// Pictures that no text shows any more are dropped whenever this many new ones have been made.
constexpr int kPicturesBetweenSweeps = 64;

using Glyphs = std::vector<ShapedGlyph>;

// The key holds everything that `paint` reads. An option that changes the picture has to join it,
// or different texts would share one picture.
struct Pictures {
    std::map<std::tuple<std::string, double, Align, double, double, double>, Ref<Texture>> byText;
    int madeSinceSweep = 0;
};

double emsOf(const Glyphs& line) {
    double ems = 0;
    for (const ShapedGlyph& glyph : line) ems += glyph.advance;
    return ems;
}

/// Breaks at spaces and after hyphens, and inside a word that is wider than the line.
void wrap(std::u32string_view paragraph, double ems, std::vector<Glyphs>& lines) {
    Fonts& fonts = Fonts::get();
    Glyphs whole = fonts.shape(paragraph);
    if (ems <= 0 || emsOf(whole) <= ems + kFitSlack) return lines.push_back(std::move(whole));
    // Widths by character, since glyphs may be in another order, share a character or stand for
    // several.
    std::vector<double> advances(paragraph.size());
    for (const ShapedGlyph& glyph : whole) advances[glyph.cluster] += glyph.advance;

    for (std::size_t start = 0; start < paragraph.size();) {
        std::size_t end = start, lastBreak = start;
        for (double used = 0; end < paragraph.size(); ++end) {
            // A space breaks before itself, a hyphen after itself, unless the hyphen begins the
            // line. Testing this before the width lets a space that no longer fits still be the
            // break.
            if (paragraph[end] == U' ' || (end > start + 1 && paragraph[end - 1] == U'-')) lastBreak = end;
            used += advances[end];
            // A line takes at least one character, however narrow it is, so the outer loop moves
            // on.
            if (used > ems + kFitSlack && end > start) break;
        }
        // With letters of 0.5 em and a width of 2, "ab cde" overflows at the d; the break goes
        // back to the space, giving "ab" and "cde".
        if (end < paragraph.size() && lastBreak > start) end = lastBreak;
        std::u32string_view line = paragraph.substr(start, end - start);
        while (line.ends_with(U' ')) line.remove_suffix(1);
        // Shaped afresh rather than cut out of `whole`, whose glyphs may join across the break.
        lines.push_back(fonts.shape(line));
        start = paragraph.find_first_not_of(U' ', end);
    }
}

std::vector<Glyphs> linesOf(const TextOptions& options) {
    std::u32string text = utf8::decode(options.text);
    std::ranges::replace(text, U'\t', U' ');
    std::erase_if(text, [](char32_t c) { return c < U' ' && c != U'\n'; });
    std::vector<Glyphs> lines;
    // The `<=` gives an empty text one empty line, and a text that ends in a newline an empty last
    // line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        wrap(std::u32string_view(text).substr(start, end - start), options.width / options.fontSize, lines);
        start = end + 1;
    }
    return lines;
}

Vec2 sizeOf(const std::vector<Glyphs>& lines, const TextOptions& options) {
    double ems = 0;
    for (const Glyphs& line : lines) ems = std::max(ems, emsOf(line));
    return {options.width > 0 ? options.width : ems * options.fontSize,
            options.height > 0 ? options.height : lines.size() * kLineHeight * options.fontSize};
}

/// White ink on a clear ground.
struct Page {
    int width, height;
    int lastRow;  ///< Nothing is drawn from here down.
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(std::size_t{4} * width * height);

    void stamp(const GlyphImage& image, Vec2 pen) {
        const int left = static_cast<int>(std::floor(pen.x + 0.5)) + image.left;
        const int top = static_cast<int>(std::floor(pen.y + 0.5)) + image.top;
        for (int y = std::max(top, 0); y < std::min(top + image.height, lastRow); ++y) {
            for (int x = std::max(left, 0); x < std::min(left + image.width, width); ++x) {
                std::uint8_t* pixel = &rgba[std::size_t{4} * (y * width + x)];
                const int level = image.coverage[(y - top) * image.width + x - left];
                // All four channels get the same level, which is white premultiplied by its alpha.
                // Overlapping glyphs add up, to 255 at most.
                if (level) std::fill_n(pixel, 4, std::min(*pixel + level, 255));
            }
        }
    }
};

Ref<Texture> paint(const TextOptions& options, double scale) {
    const std::vector<Glyphs> lines = linesOf(options);
    const Vec2 size = sizeOf(lines, options) * scale;
    const int edge = margin(options, scale);
    const auto side = [edge](double pixels) {
        return static_cast<int>(std::clamp<double>(std::round(pixels) + 2 * edge, 1, kLargestSide));
    };
    // A fixed height cuts the ink off at the bottom of the box; otherwise strokes may reach into
    // the lower margin.
    Page page{side(size.x), side(size.y), side(size.y) - (options.height > 0 ? edge : 0)};

    const double em = options.fontSize * scale;
    const double share = options.align == Align::left ? 0 : options.align == Align::center ? 0.5 : 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line's spare width is shared out by alignment: 80 spare pixels move a centred line
        // by 40. At 16 pixels an em the second baseline is (1.125 + 0.875) * 16 = 32 below the
        // box's top.
        Vec2 pen{edge + std::round((size.x - emsOf(lines[i]) * em) * share),
                 edge + std::round((i * kLineHeight + kBaseline) * em)};
        for (const ShapedGlyph& glyph : lines[i]) {
            page.stamp(Fonts::get().render(glyph, em), pen + Vec2{glyph.xOffset, glyph.yOffset} * em);
            // The pen keeps its fraction and `stamp` rounds each glyph, so rounding errors do not
            // pile up along the line.
            pen.x += glyph.advance * em;
        }
    }
    return makeRef<Texture>(page.width, page.height, std::move(page.rgba));
}

}  // namespace

Vec2 measure(const TextOptions& options) {
    return sizeOf(linesOf(options), options);
}

int margin(const TextOptions& options, double scale) {
    return static_cast<int>(std::ceil(options.fontSize * scale * kOverhang));
}

Ref<Texture> rasterise(const TextOptions& options, double scale) {
    Pictures& pictures = runState<Pictures>();
    if (pictures.madeSinceSweep >= kPicturesBetweenSweeps) {
        // A count of 1 means that only this cache still holds the picture.
        std::erase_if(pictures.byText, [](const auto& entry) { return entry.second->useCount() == 1; });
        pictures.madeSinceSweep = 0;
    }
    Ref<Texture>& picture =
        pictures
            .byText[{options.text, options.fontSize, options.align, options.width, options.height, scale}];
    if (!picture) {
        picture = paint(options, scale);
        ++pictures.madeSinceSweep;
    }
    return picture;
}

}  // namespace mirefall::typesetting
