/*
 * Classifies and trims characters by fixed ranges, so results do not depend on the locale.
 */
#pragma once
// Character rules shared by the amount readers and writers (ASCII only).
#include <string_view>

namespace zorez::numbers::text {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
inline bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The result views the caller's characters, which must outlive it.
inline std::string_view Trim(std::string_view value) {
    while (!value.empty() && IsWhiteSpace(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && IsWhiteSpace(value.back()))
        value.remove_suffix(1);
    return value;
}

}  // namespace zorez::numbers::text
