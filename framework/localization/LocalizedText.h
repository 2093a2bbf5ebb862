#pragma once
// Keeps a scene text translated: fills it when its object starts and again on
// every language change until the object is destroyed, and swaps its font for
// the current language's replacement.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace zorez::localization {

class LocalizedText : public engine::ComponentOf<LocalizedText> {
public:
    std::string LocalizationKey;
    // Format arguments of the text, in order.
    std::vector<std::string> Args;

    void SetText(engine::Text* text) { _text = engine::Ref<engine::Text>(text); }
    void Localize();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _text;
    bool _subscribed = false;
};

}  // namespace zorez::localization
