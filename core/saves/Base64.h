#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

namespace zorez::saves {

class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::string_view bytes);
    // The decoded bytes, or nothing when the text is not strict padded Base64:
    // a length that is not a multiple of four, a character outside the alphabet,
    // padding anywhere but at the end, or non-zero bits under the padding.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace zorez::saves
