/*
 * Ties nine component classes for input, camera, stop zones, trees and saw places to the text
 * names under which the component registry knows them.
 */
#include "hunt/player/PlayerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "hunt/camera/CameraServiceView.h"
#include "hunt/camera/CameraSwitchController.h"
#include "hunt/input/InputSetter.h"
#include "hunt/input/InstanceButton.h"
#include "hunt/views/player/PlayerStopItemView.h"
#include "hunt/views/player/StopZoneView.h"
#include "hunt/views/trees/SawPointView.h"
#include "hunt/views/trees/TreesView.h"
#include "hunt/views/units/SawPlaceView.h"

namespace zorez::player {

void RegisterPlayerComponents() {
    using engine::ComponentRegistry;
    // Each string is the key a scene description uses, so it has to stay as it is when a class is
    // renamed or moved to another namespace. The registration has to run before a scene naming
    // these components is built.
    ComponentRegistry::Register<input::InputSetter>("InputSetter");
    ComponentRegistry::Register<input::InstanceButton>("InstanceButton");
    ComponentRegistry::Register<camera::CameraServiceView>("CameraServiceView");
    ComponentRegistry::Register<tools::camera_tools::CameraSwitchController>("CameraSwitchController");
    ComponentRegistry::Register<views::player::StopZoneView>("StopZoneView");
    ComponentRegistry::Register<views::player::PlayerStopItemView>("PlayerStopItemView");
    ComponentRegistry::Register<views::trees::TreesView>("TreesView");
    ComponentRegistry::Register<views::trees::SawPointView>("SawPointView");
    ComponentRegistry::Register<views::units::SawPlaceView>("SawPlaceView");
}

}  // namespace zorez::player
