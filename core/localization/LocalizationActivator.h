#pragma once
// Chooses the language when its object starts: the saved language (the
// device's when none is saved), Chinese for either Chinese script, and the
// default language when that one is not enabled. It reads the tables and hands
// the manager the enabled languages and the fonts to swap. It does not write
// the language back into the save.
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::localization {

class LocalizationActivator : public engine::ComponentOf<LocalizationActivator> {
public:
    void Configure(std::vector<engine::SystemLanguage> enabledLanguages,
                   engine::SystemLanguage defaultLanguage,
                   LocalizationManager::FontsToChange fontsToChange = {});

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Start() override;

private:
    std::vector<engine::SystemLanguage> _enabledLanguages;
    engine::SystemLanguage _defaultLanguage = engine::SystemLanguage::English;
    LocalizationManager::FontsToChange _fontsToChange;
};

}  // namespace zorez::localization
