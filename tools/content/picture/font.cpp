// The tiny font of signs and labels.
#include <algorithm>

#include "picture/mask.h"

namespace content::picture {
namespace {

// Also the length of each rows string, as textMask reads that many digits from every glyph.
constexpr int kGlyphHeight = 5;

// Each digit is a row, from the top, with its leftmost cell in the highest bit.
struct Glyph {
    // Letters are stored as capitals, since glyphOf raises its input before the search.
    char letter;
    // Digits go on after 9 with letters from a = 10, past f where a glyph is wider than four
    // cells: "h" is 17, binary 10001, the two outer cells of five.
    const char* rows;
    int width = 3;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {'A', "25755"}, {'B', "65656"}, {'C', "34443"}, {'D', "65556"}, {'E', "74647"}, {'F', "74644"},
    {'G', "34553"}, {'H', "55755"}, {'I', "72227"}, {'J', "11152"}, {'K', "55655"}, {'L', "44447"},
    {'M', "hrlhh", 5}, {'N', "9db99", 4}, {'O', "25552"}, {'P', "65644"}, {'Q', "25573"}, {'R', "65655"},
    {'S', "34216"}, {'T', "72222"}, {'U', "55557"}, {'V', "55552"}, {'W', "hhlrh", 5}, {'X', "55255"},
    {'Y', "55222"}, {'Z', "71247"}, {'0', "75557"}, {'1', "26227"}, {'2', "61247"}, {'3', "61216"},
    {'4', "55711"}, {'5', "74616"}, {'6', "34757"}, {'7', "71222"}, {'8', "75757"}, {'9', "75716"},
    {' ', "00000", 2}, {'.', "00001", 1}, {',', "00012", 2}, {':', "01010", 1}, {'!', "11101", 1},
    {'\'', "11000", 1}, {'-', "00700"}, {'+', "02720"}, {'/', "11244"}, {'_', "00007"}, {'=', "07070"},
    {'<', "12421"}, {'>', "42124"}, {'$', "36236"}, {'%', "51245"}, {'*', "52500"}, {'(', "12221", 2},
    {')', "21112", 2}, {'?', "61202"},
};
// clang-format on

const Glyph& glyphOf(char letter) {
    // A character without a glyph gets the last row of the table, so "?" must stay last. The cast
    // is needed because toupper is undefined for negative char values.
    const Glyph* found =
        std::ranges::find(kGlyphs, std::toupper(static_cast<unsigned char>(letter)), &Glyph::letter);
    return found == std::end(kGlyphs) ? *std::rbegin(kGlyphs) : *found;
}

}  // namespace

Mask textMask(std::string_view text) {
    // Starts at -1 because each letter adds a gap but the last one needs none: "HI" gives -1 + 4 +
    // 4 = 7, which is 3 + 1 + 3.
    int width = -1;
    for (char letter : text) width += glyphOf(letter).width + 1;
    Mask mask({0, 0, width, kGlyphHeight});
    int left = 0;
    for (char letter : text) {
        const Glyph& glyph = glyphOf(letter);
        Box{0, 0, glyph.width, kGlyphHeight}.forEach([&](int x, int y) {
            const char digit = glyph.rows[y];
            const int bits = digit <= '9' ? digit - '0' : digit - 'a' + 10;
            // The shift takes the highest of the glyph's bits for x = 0: at width 3, the digit 6
            // (binary 110) sets the cells 0 and 1.
            if (bits >> (glyph.width - 1 - x) & 1) mask.add(left + x, y);
        });
        left += glyph.width + 1;
    }
    return mask;
}

}  // namespace content::picture
