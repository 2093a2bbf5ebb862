/*
 * Walks the format once from left to right, copying literal text and replacing each placeholder
 * with the argument it numbers. The helpers move one shared index forward by reference, so each
 * begins where the one before it stopped. A fault throws at once and the partly built text is
 * lost; the argument-taking Localize of LocalizationManager catches that and returns the raw text.
 */
#include "framework/localization/CompositeFormat.h"

namespace zorez::localization {
namespace {
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Placeholder numbers and widths beyond this are refused as malformed.
constexpr long kLimit = 1000000;

// Characters, not bytes, of UTF-8 text.
std::size_t Length(const std::string& text) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so "é", two bytes long,
    // counts as 1.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view f, std::size_t& i) {
    while (i < f.size() && f[i] == ' ')
        ++i;
}

long ReadNumber(std::string_view f, std::size_t& i) {
    if (i >= f.size() || !IsDigit(f[i]))
        throw FormatError(kBadFormat);
    long n = 0;
    while (i < f.size() && IsDigit(f[i])) {
        n = n * 10 + (f[i] - '0');
        // Tested after each digit, so n is below 1000000 before it is multiplied again and cannot
        // overflow: 999999 passes, 1000000 is refused.
        if (n >= kLimit)
            throw FormatError(kBadFormat);
        ++i;
    }
    return n;
}
}  // namespace

std::string CompositeFormat::Format(std::string_view f, const std::vector<std::string>& args) {
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError(kBadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        long index = ReadNumber(f, i);
        SkipSpaces(f, i);
        long width = 0;
        bool leftAlign = false;
        if (i < f.size() && f[i] == ',') {
            ++i;
            SkipSpaces(f, i);
            if (i < f.size() && f[i] == '-') {
                leftAlign = true;
                ++i;
            }
            width = ReadNumber(f, i);
            SkipSpaces(f, i);
        }
        if (i < f.size() && f[i] == ':') {
            ++i;
            while (i < f.size() && f[i] != '}') {
                if (f[i] == '{')
                    throw FormatError(kBadFormat);
                ++i;
            }
        }
        if (i >= f.size() || f[i] != '}')
            throw FormatError(kBadFormat);
        ++i;
        // Tested after the closing brace is found, so "{9" is reported as malformed, not as a bad
        // index.
        if (index >= static_cast<long>(args.size()))
            throw FormatError(kBadIndex);
        const std::string& arg = args[static_cast<std::size_t>(index)];
        std::size_t length = Length(arg);
        // Comparing first keeps the unsigned subtraction from wrapping: "abc" at width 5 gets 2
        // spaces, at width 2 none, and it is not cut.
        std::size_t pad = width > static_cast<long>(length) ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign)
            out.append(pad, ' ');
        out += arg;
        if (leftAlign)
            out.append(pad, ' ');
    }
    return out;
}

}  // namespace zorez::localization
