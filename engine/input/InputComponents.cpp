/*
 * Registers Joystick under the name "Joystick"; this must run before a lookup by that name can
 * succeed.
 */
#include "engine/input/InputComponents.h"

#include "engine/input/Joystick.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterInputComponents() {
    ComponentRegistry::Register<Joystick>("Joystick");
}

}  // namespace engine
