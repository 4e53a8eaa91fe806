// Base64 and the cipher that files.h declares.
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdint>
#include <stdexcept>

#include "platform/system/files.h"

namespace mirefall {
namespace {

// A letter's position is its value, from 0 for A to 63 for the slash, so the order must stay.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// An enciphered text is the nonce, the AES-256-GCM cipher text and the tag.
constexpr int kNonceBytes = 12, kTagBytes = 16;

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Enciphering writes `tag`; deciphering checks it.
std::optional<std::string> runCipher(bool enciphering, std::string_view input, std::string_view key,
                                     std::string_view nonce, std::string& tag) {
    // Hashing turns a key of any length into the 32 bytes that AES-256 takes. Another derivation
    // would make existing texts unreadable.
    unsigned char secret[SHA256_DIGEST_LENGTH];
    SHA256(raw(key), key.size(), secret);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    // GCM adds no padding, so the output is as long as the input.
    std::string output(input.size(), '\0');
    int size = 0;
    // The order matters. Deciphering must set the expected tag before the final step, which checks
    // it; enciphering can fetch the tag only after that step. The first failure stops the chain, a
    // null context included. The nonce's 12 bytes are GCM's default length, so none is set.
    const bool ok =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, secret, raw(nonce), enciphering) &&
        EVP_CipherUpdate(cipher, writable(output), &size, raw(input), static_cast<int>(input.size())) &&
        (enciphering || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data())) &&
        EVP_CipherFinal_ex(cipher, writable(output) + size, &size) &&
        (!enciphering || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
    // Deciphered bytes whose tag does not match are dropped here and never reach the caller.
    if (!ok) return std::nullopt;
    return output;
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    // Three bytes become four letters, rounded up, and the extra one is for the null that
    // EVP_EncodeBlock writes. Five bytes reserve 9 and are cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writable(text), raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    // Padding is optional, and text with nothing else in it decodes to no bytes. A line break
    // further in is refused below.
    text = text.substr(0, text.find_last_not_of("= \r\n") + 1);
    // A single leftover letter carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const std::size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) return std::nullopt;
        // "TWE" holds 19, 22 and 4. After two letters 12 bits are waiting: the upper 8 give 77,
        // "M", and 4 stay. The third makes 10 and gives 97, "a". Bits already used are cut off by
        // the cast, and the last 2 are ignored.
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

std::string encipher(std::string_view bytes, std::string_view key) {
    // GCM must not see a nonce twice under one key, so each call draws a new one and sends it
    // along. The result is 28 bytes longer than the input.
    std::string nonce(kNonceBytes, '\0'), tag(kTagBytes, '\0');
    if (RAND_bytes(writable(nonce), kNonceBytes) == 1)
        if (const auto body = runCipher(true, bytes, key, nonce, tag)) return nonce + *body + tag;
    throw std::runtime_error("The cipher is not available.");
}

std::optional<std::string> decipher(std::string_view bytes, std::string_view key) {
    // Also keeps the subtractions below from wrapping. Exactly 28 bytes are an enciphered empty
    // text.
    if (bytes.size() < kNonceBytes + kTagBytes) return std::nullopt;
    std::string tag(bytes.substr(bytes.size() - kTagBytes));
    const std::string_view body = bytes.substr(kNonceBytes, bytes.size() - kNonceBytes - kTagBytes);
    // Gives nothing when the key is another one or when nonce, body or tag were changed.
    return runCipher(false, body, key, bytes.substr(0, kNonceBytes), tag);
}

}  // namespace mirefall
