/*
 * Registers both localisation components under the names that scene descriptions use, so changing
 * a string here breaks the scenes that name it.
 */
#include "framework/localization/LocalizationComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/LocalizedDropdown.h"
#include "framework/localization/LocalizedText.h"

namespace zorez {

void RegisterLocalizationComponents() {
    engine::ComponentRegistry::Register<localization::LocalizedText>("LocalizedText");
    engine::ComponentRegistry::Register<localization::LocalizedDropdown>("LocalizedDropdown");
}

}  // namespace zorez
