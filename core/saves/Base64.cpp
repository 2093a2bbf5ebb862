/*
 * Encodes and strictly decodes Base64 through OpenSSL's block calls. Their lengths are int, so
 * long input goes through in chunks of whole groups, three bytes against four characters; only the
 * final chunk can then carry padding. Decode checks the alphabet, padding and spare bits itself
 * before OpenSSL sees the text.
 */
#include "core/saves/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace zorez::saves {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its 6-bit value, or to -1 outside the alphabet; "=" is also -1, which is how
// Decode rejects padding before the end.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

// The largest input one OpenSSL call takes (its lengths are int).
constexpr std::size_t kChunk = (static_cast<std::size_t>(std::numeric_limits<int>::max()) / 4 / 3) * 3;

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Four characters per started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8. OpenSSL also
    // writes a zero after each block, which falls on the string's terminator or is overwritten by
    // the next chunk.
    text.resize(((bytes.size() + 2) / 3) * 4);
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        const std::size_t length = std::min(kChunk, bytes.size() - at);
        written += static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                            reinterpret_cast<const unsigned char*>(bytes.data() + at), static_cast<int>(length)));
    }
    text.resize(written);
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;
    for (std::size_t i = 0; i < dataChars; ++i)
        if (kDecode[static_cast<unsigned char>(text[i])] < 0) return std::nullopt;
    // The bits that padding leaves unused must be zero, so every text has one decoding.
    if (padding == 2 && (kDecode[static_cast<unsigned char>(text[dataChars - 1])] & 0x0F) != 0) return std::nullopt;
    // "TWE=" passes since E is 4 (000100); "TWF=" fails since F is 5 and leaves a 1 in the two
    // spare bits.
    if (padding == 1 && (kDecode[static_cast<unsigned char>(text[dataChars - 1])] & 0x03) != 0) return std::nullopt;

    std::string bytes;
    // Room for the padding's zero bytes too: "TQ==" decodes to 3 bytes, and the final resize
    // leaves 1.
    bytes.resize(text.size() / 4 * 3);
    std::size_t written = 0;
    constexpr std::size_t kTextChunk = kChunk / 3 * 4;
    for (std::size_t at = 0; at < text.size(); at += kTextChunk) {
        const std::size_t length = std::min(kTextChunk, text.size() - at);
        const int decoded =
            EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data() + written),
                            reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<int>(length));
        if (decoded < 0) return std::nullopt;
        written += static_cast<std::size_t>(decoded);
    }
    // OpenSSL counts the padding as zero bytes.
    bytes.resize(written - padding);
    return bytes;
}

}  // namespace zorez::saves
