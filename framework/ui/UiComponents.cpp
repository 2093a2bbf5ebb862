/*
 * Fills the engine's component registry with the UI layer's component types, one call for each
 * type. Each call pairs a C++ class with the text name by which scene data asks for it, which
 * makes this function the link between authored scenes and these classes. It creates no component
 * and keeps no state of its own.
 */
#include "framework/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/pool/LazyPool.h"
#include "framework/ui/popups/HintShower.h"
#include "framework/ui/popups/PopupHint.h"
#include "framework/ui/popups/PopupSettings.h"
#include "framework/ui/popups/PopupTutorial.h"
#include "framework/ui/popups/PopupsManager.h"
#include "framework/ui/tools/DayBloodShower.h"
#include "framework/ui/tools/DiscordButton.h"
#include "framework/ui/tools/DotAlertAnimation.h"
#include "framework/ui/tools/EyeAnimation.h"
#include "framework/ui/tools/ImageSpriteAnimation.h"
#include "framework/ui/tools/OverlayWorldUIFollower.h"
#include "framework/ui/tools/RotateByScreenSwipe.h"
#include "framework/ui/tools/ShareButton.h"
#include "framework/ui/tools/SpeedButton.h"
#include "framework/ui/tools/SpeedButtonLoading.h"
#include "framework/ui/tools/SpeedUpButton.h"
#include "framework/ui/tools/SwitchObjects.h"
#include "framework/ui/tools/TopSafeAreaOffset.h"
#include "framework/ui/tools/TweenScaleLoopAnimation.h"
#include "framework/ui/tools/UIAnimatedIcon.h"
#include "framework/ui/tools/UIPreserveAspectRatio.h"

namespace zorez {

// The using lines sit inside the function, so the short class names work here without spilling
// into the rest of the namespace. A new widget needs its header included above and one line below.
void RegisterUiComponents() {
    using engine::ComponentRegistry;
    using namespace zorez::ui::popups;
    using namespace zorez::ui::tools;
    // The string, not the class name, is the key. Renaming a class leaves authored scenes intact
    // as long as its string stays, while changing a string cuts off the scenes that use it.
    ComponentRegistry::Register<PopupsManager>("PopupsManager");
    ComponentRegistry::Register<PopupSettings>("PopupSettings");
    ComponentRegistry::Register<PopupTutorial>("PopupTutorial");
    ComponentRegistry::Register<PopupHint>("PopupHint");
    ComponentRegistry::Register<HintShower>("HintShower");
    ComponentRegistry::Register<SpeedButton>("SpeedButton");
    ComponentRegistry::Register<SpeedButtonLoading>("SpeedButtonLoading");
    ComponentRegistry::Register<SpeedUpButton>("SpeedUpButton");
    ComponentRegistry::Register<DiscordButton>("DiscordButton");
    ComponentRegistry::Register<ShareButton>("ShareButton");
    ComponentRegistry::Register<DotAlertAnimation>("DotAlertAnimation");
    ComponentRegistry::Register<TweenScaleLoopAnimation>("TweenScaleLoopAnimation");
    ComponentRegistry::Register<EyeAnimation>("EyeAnimation");
    ComponentRegistry::Register<ImageSpriteAnimation>("ImageSpriteAnimation");
    ComponentRegistry::Register<DayBloodShower>("DayBloodShower");
    ComponentRegistry::Register<OverlayWorldUIFollower>("OverlayWorldUIFollower");
    ComponentRegistry::Register<RotateByScreenSwipe>("RotateByScreenSwipe");
    ComponentRegistry::Register<SwitchObjects>("SwitchObjects");
    ComponentRegistry::Register<TopSafeAreaOffset>("TopSafeAreaOffset");
    ComponentRegistry::Register<UIPreserveAspectRatio>("UIPreserveAspectRatio");
    ComponentRegistry::Register<UIAnimatedIcon>("UIAnimatedIcon");
    // Qualified because only the popups and tools namespaces are opened above; ui:: is found
    // through the enclosing zorez.
    ComponentRegistry::Register<ui::pool::LazyPool>("LazyPool");
}

}  // namespace zorez
