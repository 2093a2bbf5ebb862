#pragma once
// Composite formatting of texts: numbered placeholders in braces counted from 0,
// "{0}", with an optional alignment "{0,5}" / "{0,-5}" (padding to that width,
// right or left aligned) and a format part "{0:N0}" that text arguments ignore;
// "{{" and "}}" are literal braces.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorez::localization {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CompositeFormat {
public:
    // Throws FormatError for a malformed placeholder or one numbered past the arguments.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace zorez::localization
