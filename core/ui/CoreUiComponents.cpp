/*
 * Binds component types to the strings by which scene data asks for them. The strings are
 * independent of the C++ names, so a class may be renamed freely, but changing a string breaks the
 * scenes that use it.
 */
#include "core/ui/CoreUiComponents.h"

#include "core/localization/LanguageButton.h"
#include "core/localization/LocalizationActivator.h"
#include "core/tools/ShadowController.h"
#include "core/ui/QualityMenu.h"
#include "core/ui/VibrationSettings.h"
#include "engine/scene/ComponentRegistry.h"

namespace zorez {

void RegisterCoreUiComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ui::tools::VibrationSettings>("VibrationSettings");
    ComponentRegistry::Register<ui::tools::QualityMenu>("QualityMenu");
    ComponentRegistry::Register<localization::LocalizationActivator>("LocalizationActivator");
    ComponentRegistry::Register<localization::LanguageButton>("LanguageButton");
    ComponentRegistry::Register<tools::ShadowController>("ShadowController");
}

}  // namespace zorez
