/*
 * Registers the cheats components by name, so it must run before a scene that uses them is read.
 */
#include "framework/cheats/CheatsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/cheats/CheatElementBehaviour.h"
#include "framework/cheats/CheatPanelSetup.h"
#include "framework/cheats/CheatPanelShowHide.h"
#include "framework/cheats/ShowOnRightTaps.h"
#include "framework/cheats/TestCheatExample.h"

namespace zorez {

void RegisterCheatsComponents() {
    using namespace zorez::cheats;
    // The string is what scene data refers to, so it has to stay the same even if the C++ class is
    // renamed.
    engine::ComponentRegistry::Register<CheatElementBehaviour>("CheatElementBehaviour");
    engine::ComponentRegistry::Register<CheatPanelSetup>("CheatPanelSetup");
    engine::ComponentRegistry::Register<CheatPanelShowHide>("CheatPanelShowHide");
    engine::ComponentRegistry::Register<ShowOnRightTaps>("ShowOnRightTaps");
    engine::ComponentRegistry::Register<TestCheatExample>("TestCheatExample");
}

}  // namespace zorez
