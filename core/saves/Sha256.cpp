/*
 * Hashes a byte string through OpenSSL's one-shot digest call and spells the result as lowercase
 * hex.
 */
#include "core/saves/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace zorez::saves {

std::string Sha256::HexDigest(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(length) * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0xA3 gives "a" from 10 and "3" from 3.
        text[2 * i] = kHex[digest[i] >> 4];
        text[2 * i + 1] = kHex[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace zorez::saves
