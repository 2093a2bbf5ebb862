/*
 * Gathers the registration of the engine's component types into one call by running each
 * subsystem's own function in turn. A new subsystem needs its line here, or scene descriptions
 * cannot name its components unless something else registers them.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/input/InputComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterCameraComponents();
    RegisterInputComponents();
    RegisterNavigationComponents();
    RegisterParticleComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
}

}  // namespace engine
