/*
 * Walks UTF-8 text with one strict decoder, which gives each character's code and byte length. A
 * faulty byte counts as one byte long, so each walk moves on and comes to an end.
 */
#include "platform/core/utf8.h"

namespace mirefall::utf8 {
namespace {

struct Character {
    char32_t code;
    std::size_t bytes;
};

// Reads `text[0]` unchecked, so the text must not be empty.
Character firstCharacter(std::string_view text) {
    constexpr Character kInvalid{U'\uFFFD', 1};
    // Indexed by byte length, to refuse overlong forms: C0 80 decodes to 0, below the 0x80 that
    // two bytes must reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t bytes = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (bytes == 0 || bytes > text.size()) return kInvalid;
    // Keeps the lead's payload bits: E2 82 AC starts as 2, then becomes 0x82 and 0x20AC.
    char32_t code = lead & (0x7f >> bytes);
    for (std::size_t i = 1; i < bytes; ++i) {
        if ((text[i] & 0xc0) != 0x80) return kInvalid;
        code = code << 6 | (text[i] & 0x3f);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < kSmallestOfLength[bytes] || code > 0x10ffff || isSurrogate) return kInvalid;
    return {code, bytes};
}

std::string_view skip(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) text.remove_prefix(firstCharacter(text).bytes);
    return text;
}

}  // namespace

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) text = skip(text, 1);
    return count;
}

// The bytes to keep are what skipping `count` more characters would take off.
std::string substr(std::string_view text, int first, int count) {
    text = skip(text, first);
    return std::string(text.substr(0, text.size() - skip(text, count).size()));
}

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const Character character = firstCharacter(text);
        codes += character.code;
        text.remove_prefix(character.bytes);
    }
    return codes;
}

}  // namespace mirefall::utf8
