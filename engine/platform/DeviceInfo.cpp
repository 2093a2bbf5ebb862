/*
 * Works out the device language from the locale variables and passes focus and quit changes on to
 * listeners. The default constructor hands std::getenv to LanguageFromEnvironment, which picks one
 * locale name and lets LanguageOfLocale look up its language code in a table. The result is a
 * starting value that SetLanguage can replace. The notify methods store the new state before
 * raising the event, so a listener that queries the device sees the current state.
 */
#include "engine/platform/DeviceInfo.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

// ISO 639-1 language codes (with the older codes a locale may still carry) and
// the member each maps to; Chinese is split by region below.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},         {"zh", SystemLanguage::Chinese},
};

// Takes what follows the language code, such as "_TW.UTF-8" from "zh_TW.UTF-8". A region counts
// only at the start, while the script name Hant may stand anywhere, as in "_Hant_SG".
bool IsTraditionalChineseRegion(std::string_view rest) {
    return rest.starts_with("_TW") || rest.starts_with("_HK") || rest.starts_with("_MO") ||
           rest.find("Hant") != std::string_view::npos;
}

}  // namespace

DeviceInfo::DeviceInfo()
    : DeviceInfo(LanguageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); })) {
}

SystemLanguage DeviceInfo::LanguageOfLocale(std::string_view locale) {
    // Only lower-case letters make up the code: "ru_RU.UTF-8" stops at 2, giving "ru" and
    // "_RU.UTF-8".
    std::size_t end = 0;
    while (end < locale.size() && locale[end] >= 'a' && locale[end] <= 'z')
        ++end;
    std::string_view code = locale.substr(0, end);
    std::string_view rest = locale.substr(end);
    // "C" and "POSIX" start with a capital, so their code is empty and they end as Unknown.
    // "en-US" does too, because a hyphen is not one of the accepted separators.
    if (code.empty() || !(rest.empty() || rest[0] == '_' || rest[0] == '.' || rest[0] == '@'))
        return SystemLanguage::Unknown;
    // Whole codes are compared, so "eng" matches nothing although it begins with "en".
    for (const auto& [name, language] : kCodes) {
        if (name != code)
            continue;
        if (language != SystemLanguage::Chinese)
            return language;
        // A bare "zh" leaves rest empty and so counts as Simplified.
        return IsTraditionalChineseRegion(rest) ? SystemLanguage::ChineseTraditional
                                                : SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceInfo::LanguageFromEnvironment(const Environment& environment) {
    // The first of these that is set and not empty decides, as for the C library.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        // The search stops at this variable even if its locale is not recognised: LC_ALL=C with
        // LANG=fr_FR gives Unknown, not French.
        if (value != nullptr && *value != '\0')
            return LanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

void DeviceInfo::NotifyFocus(bool focused) {
    _hasFocus = focused;
    if (FocusChanged.HasListeners())
        FocusChanged.Invoke(focused);
}

void DeviceInfo::NotifyQuit() {
    // Nothing sets the flag back, and a repeated call raises the event again.
    _quitting = true;
    if (Quitting.HasListeners())
        Quitting.Invoke();
}

}  // namespace engine
