/*
 * Holds the whole localisation state in one static object and serves lookups from it. Reading goes
 * from the resources through LoadTable, which fills one table per language column, to
 * AutoLanguage, which picks the current language and may raise LocalizationChanged. Lookups start
 * that reading themselves if it has not happened yet. Languages should be enabled before the first
 * read, because AutoLanguage consults the list at that moment. Column headings must match the
 * language names given by engine::ToString, or lookups by current language miss them.
 */
#include "framework/localization/LocalizationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/runtime/Engine.h"
#include "framework/localization/CompositeFormat.h"
#include "framework/localization/LocalizationCsv.h"

namespace zorez::localization {
namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::size_t begin = s.find_first_not_of(kSpace);
    if (begin == std::string_view::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(kSpace) - begin + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one. Only ASCII letters are folded.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

std::filesystem::path DataDir() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? std::filesystem::path(e->options().dataDir) : std::filesystem::path("data");
}

}  // namespace

LocalizationManager::Data& LocalizationManager::State() {
    // Built at the first call, so it can be used even while other static objects are being
    // initialised.
    static Data data;
    return data;
}

engine::Event<>& LocalizationManager::LocalizationChanged() {
    return State()._localizationChanged;
}

const engine::OrderedMap<std::string, LocalizationManager::Table>& LocalizationManager::Dictionary() {
    return State()._dictionary;
}

void LocalizationManager::Reset() {
    // Assigning an event keeps its listeners, so they are cleared by hand.
    State() = Data{};
    State()._localizationChanged.Clear();
}

void LocalizationManager::Read(std::string_view path) {
    if (!State()._dictionary.Empty())
        return;
    State()._readOnce = true;
    Read(engine::TextResources(DataDir()).LoadAll(path));
}

void LocalizationManager::Read(const std::vector<engine::TextResource>& resources) {
    // Set before the tables load, and kept when none are found. AutoLanguage can raise the event,
    // and a listener that looks up a text comes back through ReadIfNeverRead; with no tables
    // loaded, it would otherwise start another read.
    State()._readOnce = true;
    if (!State()._dictionary.Empty())
        return;
    for (const auto& resource : resources)
        LoadTable(resource);
    AutoLanguage();
}

void LocalizationManager::ReadIfNeverRead() {
    if (!State()._readOnce && State()._dictionary.Empty())
        Read(kFolder);
}

void LocalizationManager::Reload(std::string_view path) {
    // Read returns early while any table is loaded, so the tables have to go first.
    State()._dictionary.Clear();
    Read(path);
    // Raised here too, because Read raises the event only when the language changes, while the
    // texts may be different in the same language.
    if (LocalizationChanged().HasListeners())
        LocalizationChanged().Invoke();
}

void LocalizationManager::LoadTable(const engine::TextResource& resource) {
    const std::string& name = resource.name;
    if (resource.text.empty())
        return;
    std::string text = LocalizationCsv::Normalize(resource.text, name);
    if (text.empty())
        return;
    std::vector<LocalizationCsv::Row> rows = LocalizationCsv::Split(text, name);
    if (rows.empty())
        return;

    const LocalizationCsv::Row& header = rows[0];
    if (header.size() < 2) {
        engine::Log::Error("[Localization] CSV " + name + " must have at least 2 columns: Key, English...");
        return;
    }
    std::string_view first = Trim(header[0]);
    if (!first.empty() && !EqualsIgnoringCase(first, "Key"))
        engine::Log::Warning("[Localization] First column in " + name + " is '" + std::string(first) +
                             "', expected 'Key'.");
    struct Column {
        std::size_t index;
        Table* table;
    };
    std::vector<Column> columns;
    auto& dictionary = State()._dictionary;
    for (std::size_t i = 1; i < header.size(); ++i) {
        std::string language(Trim(header[i]));
        if (language.empty())
            continue;
        // A language already present keeps its table, so several resources can each add keys to
        // the same language.
        if (!dictionary.Contains(language))
            dictionary.Add(language, Table{});
    }
    // Tables are looked up after they all exist: adding one may move the others.
    for (std::size_t i = 1; i < header.size(); ++i) {
        std::string language(Trim(header[i]));
        // Columns with a blank heading get no entry, so their cells are ignored. The index is
        // stored because such gaps shift the list against the row.
        if (!language.empty())
            columns.push_back({i, dictionary.Find(language)});
    }

    for (std::size_t r = 1; r < rows.size(); ++r) {
        const LocalizationCsv::Row& row = rows[r];
        // The cells are not trimmed here, so a row holding only spaces is not blank and gets the
        // warning about a missing key below.
        bool blank = std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); });
        if (blank)
            continue;
        std::string key(Trim(row[0]));
        if (key.empty()) {
            // The number counts rows with the header as 1. It differs from the line in the file
            // once a quoted text spans several lines.
            engine::Log::WarningF("[Localization] {}: row {} has no key; it is skipped.", name, r + 1);
            continue;
        }
        if (row.size() != header.size())
            engine::Log::WarningF(
                "[Localization] {}: row {} ('{}') has {} cells where the header has {}; {}.", name, r + 1,
                key, row.size(), header.size(),
                row.size() < header.size() ? "its missing texts are empty" : "its extra cells are skipped");
        // A short row stores empty texts: "hello,Hi" under "Key,English,German" gives German an
        // empty text. The key then counts as present there, so Localize returns "" and does not
        // fall back to English.
        for (const Column& column : columns)
            column.table->Set(key, column.index < row.size() ? row[column.index] : std::string());
    }
}

bool LocalizationManager::IsEnabled(SystemLanguage language) {
    const auto& enabled = State()._enabledLanguages;
    return std::find(enabled.begin(), enabled.end(), language) != enabled.end();
}

void LocalizationManager::AutoLanguage() {
    const auto& enabled = State()._enabledLanguages;
    // With German and French enabled, a Russian device gets German, the first in the list; with
    // English and German enabled it gets English. An empty list gives English on any device.
    SystemLanguage device = DeviceLanguage();
    if (!enabled.empty() && IsEnabled(device))
        SetLanguage(device);
    else if (!enabled.empty() && !IsEnabled(SystemLanguage::English))
        SetLanguage(enabled.front());
    else
        SetLanguage(SystemLanguage::English);
}

void LocalizationManager::SetLanguage(SystemLanguage language) {
    if (State()._language == language)
        return;
    // Stored before the event is raised, so listeners that localise already get the new language.
    State()._language = language;
    if (LocalizationChanged().HasListeners())
        LocalizationChanged().Invoke();
}

void LocalizationManager::SetEnabledLanguages(const std::vector<SystemLanguage>& languages) {
    // The current language stays as it is, even if it is not in the new list, until AutoLanguage
    // or SetLanguage runs.
    State()._enabledLanguages = languages;
}

void LocalizationManager::SetFontsToChange(const FontsToChange& fonts) {
    auto& map = State()._fontMap;
    // The new set replaces the old one completely. Pairs lacking either font are dropped below, so
    // CheckFont does not hand out a null replacement.
    map.Clear();
    for (const auto& [language, assets] : fonts) {
        engine::OrderedMap<engine::FontPtr, engine::FontPtr> replacements;
        for (const auto& asset : assets)
            if (asset.FontToChange && asset.NewFont)
                replacements.Set(asset.FontToChange, asset.NewFont);
        map.Set(language, std::move(replacements));
    }
}

bool LocalizationManager::CheckFont(const engine::FontPtr& font, engine::FontPtr& newFont) {
    newFont = nullptr;
    if (!font)
        return false;
    const auto* replacements = State()._fontMap.Find(State()._language);
    if (!replacements)
        return false;
    const engine::FontPtr* found = replacements->Find(font);
    if (!found)
        return false;
    newFont = *found;
    return true;
}

bool LocalizationManager::HasKey(const std::string& key) {
    ReadIfNeverRead();
    // Looks in the current language alone, so this can be false for a key that Localize still
    // finds in English or another table.
    const Table* table = State()._dictionary.Find(engine::ToString(State()._language));
    return table && table->Contains(key);
}

std::string LocalizationManager::Localize(const std::string& key) {
    ReadIfNeverRead();
    const auto& dictionary = State()._dictionary;
    for (const std::string& language : {engine::ToString(State()._language), std::string("English")}) {
        if (const Table* table = dictionary.Find(language))
            if (const std::string* text = table->Find(key))
                return *text;
    }
    // Last resort: the tables are tried in the order they were made, so the column order of the
    // first resource decides which language wins.
    for (const auto& [language, table] : dictionary)
        if (const std::string* text = table.Find(key))
            return *text;
    engine::Log::Error("[Localization] Translation not found: " + key);
    return {};
}

std::string LocalizationManager::Localize(const std::string& key, const std::vector<std::string>& args) {
    std::string text = Localize(key);
    // Only this overload runs the formatter, so "{{" in a text becomes "{" here but stays doubled
    // through the overload without arguments.
    try {
        return CompositeFormat::Format(text, args);
    } catch (const FormatError& e) {
        engine::Log::Error("[Localization] Format error for key '" + key + "': " + e.what());
        return text;
    }
}

bool LocalizationManager::TryLocalize(const std::string& key, std::string& value) {
    // False covers both a missing key, which Localize logs as an error, and a key whose text is
    // empty.
    value = Localize(key);
    return !value.empty();
}

engine::SystemLanguage LocalizationManager::DeviceLanguage() {
    // The device is asked once and the answer kept. SetDeviceLanguage sets the same flag, so a
    // language set by hand stays in force until Reset.
    if (!State()._hasDeviceLanguage) {
        State()._deviceLanguage = engine::DeviceInfo().Language();
        State()._hasDeviceLanguage = true;
    }
    return State()._deviceLanguage;
}

void LocalizationManager::SetDeviceLanguage(SystemLanguage language) {
    State()._deviceLanguage = language;
    State()._hasDeviceLanguage = true;
}

}  // namespace zorez::localization
