/*
 * Fills a text from its key and arguments at Start and again at each language event, then swaps
 * the font if the current language has a replacement. Start subscribes and OnDestroy unsubscribes,
 * so the event does not call a destroyed component.
 */
#include "framework/localization/LocalizedText.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::localization {

void LocalizedText::Start() {
    Localize();
    LocalizationManager::LocalizationChanged().Add(this, &LocalizedText::Localize);
    _subscribed = true;
}

void LocalizedText::OnDestroy() {
    if (_subscribed)
        LocalizationManager::LocalizationChanged().Remove(this, &LocalizedText::Localize);
    _subscribed = false;
}

void LocalizedText::Localize() {
    // Without an assigned text, the one on the same object is looked up and kept for later calls.
    if (!_text)
        _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    engine::Text* text = _text.get();
    if (!text)
        return;
    // With neither arguments nor a key the text keeps its content, but its font is still checked.
    if (!Args.empty())
        text->SetText(LocalizationManager::Localize(LocalizationKey, Args));
    else if (!LocalizationKey.empty())
        text->SetText(LocalizationManager::Localize(LocalizationKey));
    engine::FontPtr replacement;
    if (LocalizationManager::CheckFont(text->font(), replacement))
        text->SetFont(replacement);
}

void LocalizedText::Deserialize(engine::SceneReader& reader) {
    LocalizationKey = reader.String("LocalizationKey", LocalizationKey);
    if (const auto* args = reader.Raw("Args")) {
        if (!args->is_array()) {
            reader.Error("Args", "must be an array of texts");
        } else {
            Args.clear();
            // Values that are not texts are kept in their JSON spelling, so the number 5 becomes
            // "5".
            for (const auto& a : *args)
                Args.push_back(a.is_string() ? a.get<std::string>() : a.dump());
        }
    }
    reader.ComponentRef("_text", _text);
}

void LocalizedText::OnCloned(const engine::CloneMap& map) {
    _text = map.Remap(_text);
}

}  // namespace zorez::localization
