/*
 * Converts SystemLanguage values to names and back through one table whose index is the enum
 * value, so both directions agree for each defined member.
 */
#include "engine/platform/SystemLanguage.h"

#include <iterator>

namespace engine {
namespace {

// Indexed by value: the members are numbered 0 to 43 without gaps.
constexpr std::string_view kNames[] = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};
// Holds while Unknown, 43, is last and there are 44 names. It catches a missing or extra name, but
// not two names in the wrong order.
static_assert(std::size(kNames) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

}  // namespace

bool IsDefined(SystemLanguage language) {
    auto value = static_cast<int>(language);
    return value >= 0 && value < static_cast<int>(std::size(kNames));
}

std::string ToString(SystemLanguage language) {
    // This check guards the index below: 10 gives "English", while 99 gives "99", which Parse does
    // not accept.
    if (!IsDefined(language))
        return std::to_string(static_cast<int>(language));
    return std::string(kNames[static_cast<std::size_t>(language)]);
}

bool Parse(std::string_view name, SystemLanguage& out) {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        // The comparison is exact, so "english" is not found.
        if (kNames[i] == name) {
            out = static_cast<SystemLanguage>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
