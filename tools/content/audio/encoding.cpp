#include "audio/encoding.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace content::audio {
namespace {

constexpr int kKilobitsPerSecond = 80;
constexpr std::size_t kLoopMarginSamples = 1152;

// Places in the first frame's tag, counted from the encoder's name.
constexpr std::size_t kTagSkipsOffset = 21;
constexpr std::size_t kTagChecksumOffset = 34;

void appendLittleEndian(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void putBigEndian(std::string& bytes, std::size_t place, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.at(place + i) = static_cast<char>(value >> (8 * (count - 1 - i)));
}

std::uint16_t crc16(std::string_view bytes) {
    std::uint16_t crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
    }
    return crc;
}

// Tells decoders how many samples to drop at each end.
void setSkips(std::string& file, std::uint32_t atStart, std::uint32_t atEnd) {
    const std::size_t tag = file.find("LAME");
    if (tag == std::string::npos) throw std::runtime_error("the MP3 encoder wrote no tag");
    putBigEndian(file, tag + kTagSkipsOffset, atStart << 12 | atEnd, 3);
    const std::size_t checksum = tag + kTagChecksumOffset;
    putBigEndian(file, checksum, crc16(std::string_view(file).substr(0, checksum)), 2);
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder() {
    // Setting an encoder up fills tables that all encoders share.
    static std::mutex setUp;
    const std::lock_guard lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("the MP3 encoder did not start");
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), 7);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refused its settings");
    return encoder;
}

}  // namespace

std::string encodeWav(const Signal& signal) {
    const std::uint32_t dataBytes = 2 * signal.size();
    std::string file = "RIFF";
    appendLittleEndian(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    appendLittleEndian(file, 16, 4);  // size of this chunk
    appendLittleEndian(file, 1, 2);   // plain PCM
    appendLittleEndian(file, 1, 2);   // channels
    appendLittleEndian(file, kSampleRate, 4);
    appendLittleEndian(file, 2 * kSampleRate, 4);  // bytes a second
    appendLittleEndian(file, 2, 2);                // bytes a sample
    appendLittleEndian(file, 16, 2);               // bits a sample
    file += "data";
    appendLittleEndian(file, dataBytes, 4);
    for (const float sample : signal) {
        appendLittleEndian(file, std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767), 2);
    }
    return file;
}

std::string encodeMp3(const Signal& signal, bool isLoop) {
    // MP3 smears the silence around a file into its ends. So a loop is encoded with a margin of itself on
    // either side, and the tag has the decoder drop the margins along with the encoder's delay and padding.
    const std::size_t margin = isLoop ? std::min(kLoopMarginSamples, signal.size()) : 0;
    Signal input(signal.end() - margin, signal.end());
    input.insert(input.end(), signal.begin(), signal.end());
    input.insert(input.end(), signal.begin(), signal.begin() + margin);

    const Encoder encoder = makeEncoder();
    std::string file(input.size() * 5 / 4 + 16384, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), input.data(), input.data(), input.size(),
                                                   bytes, file.size());
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes + body, file.size() - body);
    if (tail < 0) throw std::runtime_error("MP3 encoding failed");
    lame_get_lametag_frame(encoder.get(), bytes, file.size());
    file.resize(body + tail);
    setSkips(file, lame_get_encoder_delay(encoder.get()) + margin,
             lame_get_encoder_padding(encoder.get()) + margin);
    return file;
}

}  // namespace content::audio
