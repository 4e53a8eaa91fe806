/*
 * Works out how long a sound lasts from its bytes, without decoding any audio. Data that starts
 * with "RIFF" is walked chunk by chunk as WAV, and anything else is read as MP3 by adding up its
 * frames. The helpers keep no state, and unusable data gives an empty result.
 */
#include "platform/audio/duration.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mirefall {
namespace {

// Through unsigned char, since a plain char of 0x80 or more may be negative and would fill the
// upper bits.
std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// The bytes 10 27 00 00 in hex give 10000. The caller makes sure that four bytes are there.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= byteAt(bytes, at + i) << (8 * i);
    return value;
}

std::optional<Millis> wavDuration(std::string_view bytes) {
    constexpr std::size_t kFileHeader = 12, kChunkHeader = 8, kFormatSize = 16, kByteRateAt = 8;
    if (bytes.size() < kFileHeader || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = kFileHeader; at + kChunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        // substr stops at the end of the data, so a chunk cut short, or one with too large a size,
        // counts only the bytes present.
        const std::string_view chunk = bytes.substr(at + kChunkHeader, littleEndian(bytes, at + 4));
        if (id == "fmt " && chunk.size() >= kFormatSize) bytesPerSecond = littleEndian(chunk, kByteRateAt);
        // The format chunk has to come first. At 176400 bytes a second, 88200 bytes last 500 ms.
        if (id == "data" && bytesPerSecond > 0 && !chunk.empty())
            return Millis(1000.0 * static_cast<double>(chunk.size()) / bytesPerSecond);
        // Chunks start at even offsets: 5 bytes of content take 8 + 5 + 1 = 14.
        at += kChunkHeader + chunk.size() + chunk.size() % 2;
    }
    return std::nullopt;
}

struct Mp3Frame {
    std::size_t size;
    Millis time;
};

std::optional<Mp3Frame> mp3FrameAt(std::string_view bytes, std::size_t at) {
    constexpr std::array kKilobitsVersion1{0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kKilobitsVersion2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array kRatesVersion1{44100, 48000, 32000, 0};
    constexpr std::array kRateDivisors{4, 0, 2, 1};  // Versions 2.5, none, 2 and 1.
    constexpr std::uint32_t kSyncAndLayerMask = 0xe6, kSyncAndLayer3 = 0xe2;

    if (at + 4 > bytes.size() || byteAt(bytes, at) != 0xff) return std::nullopt;
    const std::uint32_t kind = byteAt(bytes, at + 1), rates = byteAt(bytes, at + 2);
    const int divisor = kRateDivisors[kind >> 3 & 3];
    const int kilobits = (divisor == 1 ? kKilobitsVersion1 : kKilobitsVersion2)[rates >> 4];
    const int fullRate = kRatesVersion1[rates >> 2 & 3];
    // A zero from any of the tables marks a value that gives no usable length. This test comes
    // before the division by divisor and rate.
    if ((kind & kSyncAndLayerMask) != kSyncAndLayer3 || !divisor || !kilobits || !fullRate)
        return std::nullopt;

    const int rate = fullRate / divisor, samples = divisor == 1 ? 1152 : 576;
    // At 128 kilobits and 44100 Hz, 144 * 128 * 1000 / 44100 is 417 in whole bytes, or 418 with
    // the padding bit; the frame lasts about 26.1 ms.
    const std::size_t size =
        static_cast<std::size_t>(samples / 8 * kilobits * 1000 / rate) + (rates >> 1 & 1);
    if (at + size > bytes.size()) return std::nullopt;
    return Mp3Frame{size, Millis(1000.0 * samples / rate)};
}

std::size_t leadingTagSize(std::string_view bytes) {
    constexpr std::size_t kTagHeader = 10;
    if (bytes.size() < kTagHeader || !bytes.starts_with("ID3")) return 0;
    std::size_t size = 0;
    // Each size byte carries 7 bits: 0, 0, 2, 1 give 2 * 128 + 1 = 257, and with the header 267.
    for (std::size_t i = 6; i < kTagHeader; ++i) size = size << 7 | (byteAt(bytes, i) & 0x7f);
    return kTagHeader + size;
}

std::optional<Millis> mp3Duration(std::string_view bytes) {
    // Skips the tag and any zero bytes after it; a tag that reaches past the end finds nothing.
    std::size_t at = bytes.find_first_not_of('\0', leadingTagSize(bytes));
    if (at == std::string_view::npos) return std::nullopt;
    Millis total{};
    // Ends at the first position without a whole frame, such as a closing tag, and keeps the sum
    // up to there.
    while (const auto frame = mp3FrameAt(bytes, at)) {
        total += frame->time;
        at += frame->size;
    }
    return total > 0ms ? std::optional(total) : std::nullopt;
}

}  // namespace

std::optional<Millis> soundDuration(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? wavDuration(bytes) : mp3Duration(bytes);
}

}  // namespace mirefall
