#pragma once
// SHA-256 digests as 64 lowercase hexadecimal digits.
#include <string>
#include <string_view>

namespace zorez::saves {

class Sha256 {
public:
    Sha256() = delete;

    // The digest of the bytes, two digits per byte in digest order.
    static std::string HexDigest(std::string_view bytes);
};

}  // namespace zorez::saves
