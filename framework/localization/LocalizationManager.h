#pragma once
// The texts the player reads, from the comma-separated tables in the text
// resource folder "Localization": one key-to-text table per language, the
// current language, formatting with arguments, and fonts swapped per language.
//
// Static state, main thread only. The tables are read once per run, at the first
// of an explicit Read, a lookup or HasKey; Reload reads them again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/TextResources.h"
#include "engine/ui/Font.h"

namespace zorez::localization {

class LocalizationManager {
public:
    using SystemLanguage = engine::SystemLanguage;
    using Table = engine::OrderedMap<std::string, std::string>;

    // A font of the text renderer and the one that replaces it in a language.
    struct AssetToChange {
        engine::FontPtr FontToChange;
        engine::FontPtr NewFont;
    };
    using FontsToChange = engine::OrderedMap<SystemLanguage, std::vector<AssetToChange>>;

    static constexpr const char* kFolder = "Localization";

    // Raised when the current language changes (and after a Reload).
    static engine::Event<>& LocalizationChanged();
    // Language name (as the enumeration spells it) to its table, in the order the tables were made.
    static const engine::OrderedMap<std::string, Table>& Dictionary();

    // Reads every table of the resource folder unless some table is loaded, then AutoLanguage.
    static void Read(std::string_view path);
    // The same over resources already in memory.
    static void Read(const std::vector<engine::TextResource>& resources);
    // Forgets the tables, reads them again and raises LocalizationChanged.
    static void Reload(std::string_view path);
    // The device language when enabled; else the first enabled one when English is not enabled; else English.
    static void AutoLanguage();

    static SystemLanguage Language() { return State()._language; }
    // A different value is stored and raises LocalizationChanged.
    static void SetLanguage(SystemLanguage language);
    static const std::vector<SystemLanguage>& Languages() { return State()._enabledLanguages; }
    static void SetEnabledLanguages(const std::vector<SystemLanguage>& languages);

    static void SetFontsToChange(const FontsToChange& fonts);
    // The replacement of the font in the current language, if it has one.
    static bool CheckFont(const engine::FontPtr& font, engine::FontPtr& newFont);

    static bool HasKey(const std::string& key);
    // The key's text in the current language, else in English, else in any table;
    // a missing key logs an error and gives "".
    static std::string Localize(const std::string& key);
    // The key's text formatted with the arguments ({0}, {1}, ...); a text that does
    // not format logs an error and is given unformatted.
    static std::string Localize(const std::string& key, const std::vector<std::string>& args);
    static bool TryLocalize(const std::string& key, std::string& value);

    // The device's language: the locale's unless set.
    static SystemLanguage DeviceLanguage();
    static void SetDeviceLanguage(SystemLanguage language);

    // A new run: no tables, English, nothing enabled, no fonts, no listeners, the locale's device language.
    static void Reset();

private:
    struct Data {
        engine::Event<> _localizationChanged;
        engine::OrderedMap<std::string, Table> _dictionary;
        SystemLanguage _language = SystemLanguage::English;
        engine::OrderedMap<SystemLanguage, engine::OrderedMap<engine::FontPtr, engine::FontPtr>> _fontMap;
        std::vector<SystemLanguage> _enabledLanguages;
        bool _readOnce = false;
        bool _hasDeviceLanguage = false;
        SystemLanguage _deviceLanguage = SystemLanguage::Unknown;
    };
    static Data& State();
    static void ReadIfNeverRead();
    static void LoadTable(const engine::TextResource& resource);
    static bool IsEnabled(SystemLanguage language);
};

}  // namespace zorez::localization
