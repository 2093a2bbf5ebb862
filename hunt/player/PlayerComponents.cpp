#include "hunt/player/PlayerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "hunt/camera/CameraServiceView.h"
#include "hunt/camera/CameraSwitchController.h"
#include "hunt/input/InputSetter.h"
#include "hunt/input/InstanceButton.h"

namespace zorez::player {

void RegisterPlayerComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<input::InputSetter>("InputSetter");
    ComponentRegistry::Register<input::InstanceButton>("InstanceButton");
    ComponentRegistry::Register<camera::CameraServiceView>("CameraServiceView");
    ComponentRegistry::Register<tools::camera_tools::CameraSwitchController>("CameraSwitchController");
}

}  // namespace zorez::player
