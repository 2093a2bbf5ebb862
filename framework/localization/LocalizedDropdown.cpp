/*
 * Writes translated texts into the drop-down of the same object, pairing key and option by
 * position. Start fills the options once and then subscribes Localize to the language event, so
 * later changes take the same path; OnDestroy ends the subscription, since the event would
 * otherwise call a destroyed component.
 */
#include "framework/localization/LocalizedDropdown.h"

#include "engine/scene/SceneReader.h"
#include "engine/ui/Dropdown.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::localization {

void LocalizedDropdown::Start() {
    Localize();
    LocalizationManager::LocalizationChanged().Add(this, &LocalizedDropdown::Localize);
    _subscribed = true;
}

void LocalizedDropdown::OnDestroy() {
    // The flag covers an object destroyed before Start ran, which has nothing to remove.
    if (_subscribed)
        LocalizationManager::LocalizationChanged().Remove(this, &LocalizedDropdown::Localize);
    _subscribed = false;
}

void LocalizedDropdown::Localize() {
    auto* dropdown = GetComponent<engine::Dropdown>();
    if (!dropdown)
        return;
    auto& options = dropdown->options();
    // Keys past the last option have no option to name.
    for (std::size_t i = 0; i < LocalizationKeys.size() && i < options.size(); ++i)
        options[i].text = LocalizationManager::Localize(LocalizationKeys[i]);
    // The caption is a separate text and needs its own update. A negative selection, or one
    // without a key, leaves it unchanged.
    int selected = dropdown->value();
    if (selected >= 0 && selected < static_cast<int>(LocalizationKeys.size()))
        if (engine::Text* caption = dropdown->captionText())
            caption->SetText(
                LocalizationManager::Localize(LocalizationKeys[static_cast<std::size_t>(selected)]));
}

void LocalizedDropdown::Deserialize(engine::SceneReader& reader) {
    if (const auto* keys = reader.Raw("LocalizationKeys")) {
        if (!keys->is_array()) {
            reader.Error("LocalizationKeys", "must be an array of texts");
            return;
        }
        LocalizationKeys.clear();
        for (const auto& k : *keys) {
            if (k.is_string()) {
                LocalizationKeys.push_back(k.get<std::string>());
            } else {
                reader.Error("LocalizationKeys", "a key must be a text; an empty key stands in");
                // The empty key holds the position, so the keys after it still match their
                // options.
                LocalizationKeys.emplace_back();
            }
        }
    }
}

}  // namespace zorez::localization
