/*
 * Moves to the next enabled language on a click, applies it through the manager and stores it in
 * the settings. The click listener is attached only between OnEnable and OnDisable.
 */
#include "core/localization/LanguageButton.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::localization {

void LanguageButton::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void LanguageButton::OnEnable() {
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &LanguageButton::OnClick);
}

void LanguageButton::OnDisable() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &LanguageButton::OnClick);
}

void LanguageButton::OnClick() {
    const auto& languages = LocalizationManager::Languages();
    if (languages.empty()) {
        engine::Log::Warning("LanguageButton '" + name() + "': no language is enabled; the language stays.");
        return;
    }
    // A current language that is not in the list starts again at the first. With 3 languages,
    // index 0 leads to 1, while index 2 gives 3, which wraps to 0.
    auto at = std::find(languages.begin(), languages.end(), LocalizationManager::Language());
    std::size_t next = at == languages.end() ? 0 : static_cast<std::size_t>(at - languages.begin()) + 1;
    if (next >= languages.size())
        next = 0;
    engine::SystemLanguage language = languages[next];
    LocalizationManager::SetLanguage(language);
    data::DataManager::Settings()->SetLanguage(language);
}

void LanguageButton::OnCloned(const engine::CloneMap& map) {
    // Passes the button reference through the clone map, so that the copy can refer to its own
    // button.
    _button = map.Remap(_button);
}

}  // namespace zorez::localization
