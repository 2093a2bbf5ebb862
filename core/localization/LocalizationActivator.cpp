/*
 * Loads the language settings from scene data and applies them to LocalizationManager at start.
 * Deserialize or Configure has to fill the fields before Start, which passes the tables, fonts and
 * enabled languages to the manager and sets the language last.
 */
#include "core/localization/LocalizationActivator.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"

namespace zorez::localization {
namespace {
using engine::SystemLanguage;

// Reports a value that is not a string or not a known name and returns false; callers use out only
// on true when filling a list or map.
bool ReadLanguage(engine::SceneReader& reader, const std::string& field, const nlohmann::json& value,
                  SystemLanguage& out) {
    if (value.is_string() && engine::Parse(value.get<std::string>(), out))
        return true;
    reader.Error(field, "'" + value.dump() + "' is not a language name");
    return false;
}
}  // namespace

void LocalizationActivator::Configure(std::vector<SystemLanguage> enabledLanguages,
                                      SystemLanguage defaultLanguage,
                                      LocalizationManager::FontsToChange fontsToChange) {
    _enabledLanguages = std::move(enabledLanguages);
    _defaultLanguage = defaultLanguage;
    _fontsToChange = std::move(fontsToChange);
}

void LocalizationActivator::Start() {
    SystemLanguage language = data::DataManager::Settings()->Language();
    // An undefined or Unknown saved value counts as no choice.
    if (!engine::IsDefined(language) || language == SystemLanguage::Unknown)
        language = LocalizationManager::DeviceLanguage();
    engine::Log::Info("Application.systemLanguage = " + engine::ToString(language));

    LocalizationManager::Read(LocalizationManager::kFolder);
    LocalizationManager::SetFontsToChange(_fontsToChange);
    LocalizationManager::SetEnabledLanguages(_enabledLanguages);

    // Runs before the enabled check, so it is Chinese that must be in the list: a saved
    // ChineseSimplified stays Chinese with [English, Chinese] but becomes the default with
    // [English].
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        language = SystemLanguage::Chinese;
    // The default itself is not looked up in the list, so an empty list leads to the default for
    // any language.
    if (std::find(_enabledLanguages.begin(), _enabledLanguages.end(), language) == _enabledLanguages.end())
        language = _defaultLanguage;
    LocalizationManager::SetLanguage(language);
}

void LocalizationActivator::Deserialize(engine::SceneReader& reader) {
    if (const auto* list = reader.Raw("_enabledLanguages")) {
        if (!list->is_array()) {
            reader.Error("_enabledLanguages", "must be an array of language names");
        } else {
            // The scene's list replaces the earlier one instead of adding to it. A bad name is
            // reported and skipped, and the remaining names are still read.
            _enabledLanguages.clear();
            SystemLanguage language;
            for (const auto& name : *list)
                if (ReadLanguage(reader, "_enabledLanguages", name, language))
                    _enabledLanguages.push_back(language);
        }
    }
    if (const auto* name = reader.Raw("_defaultLanguage"))
        ReadLanguage(reader, "_defaultLanguage", *name, _defaultLanguage);
    if (const auto* fonts = reader.Raw("_fontsToChange")) {
        if (!fonts->is_object()) {
            reader.Error("_fontsToChange", "must map language names to lists of {FontToChange, NewFont}");
            // Returns before the clear below, so a value of the wrong kind keeps the fonts set
            // earlier.
            return;
        }
        _fontsToChange.Clear();
        for (const auto& [languageName, assets] : fonts->items()) {
            SystemLanguage language;
            // Drops only this language's entry; the loop goes on with the others.
            if (!ReadLanguage(reader, "_fontsToChange", languageName, language))
                continue;
            std::vector<LocalizationManager::AssetToChange> list;
            if (assets.is_array()) {
                for (const auto& a : assets) {
                    // Elements that are not objects are skipped without an error.
                    if (!a.is_object())
                        continue;
                    list.push_back({engine::Font::Named(a.value("FontToChange", std::string())),
                                    engine::Font::Named(a.value("NewFont", std::string()))});
                }
            } else {
                reader.Error("_fontsToChange", "the fonts of " + languageName + " must be a list");
            }
            // Also reached after the error above, in which case the language gets an empty list.
            _fontsToChange.Set(language, std::move(list));
        }
    }
}

}  // namespace zorez::localization
