/*
 * Registers the scene helper components in one call, each under its class name without the
 * namespace. A new component needs both its header above and a line below; the two lists keep the
 * same order.
 */
#include "framework/tools/ToolsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/tools/ActivateRandom.h"
#include "framework/tools/ActivateRandomAndSetLookRenderer.h"
#include "framework/tools/AnimationEvents.h"
#include "framework/tools/BodyCollider.h"
#include "framework/tools/CircleProgress3d.h"
#include "framework/tools/DamageShower.h"
#include "framework/tools/DisableAfterTime.h"
#include "framework/tools/DisableInvisibleWithDelay.h"
#include "framework/tools/DisableRigidbody.h"
#include "framework/tools/DoWithDelay.h"
#include "framework/tools/DontDestroyOnLoadMe.h"
#include "framework/tools/EnableOnEnable.h"
#include "framework/tools/HealthProgressBar.h"
#include "framework/tools/OnOffWithInterval.h"
#include "framework/tools/ProgressTool.h"
#include "framework/tools/RendererShaderParameterChanger.h"
#include "framework/tools/ResetBehavioursState.h"
#include "framework/tools/RotateToCamera.h"
#include "framework/tools/SetRandomMesh.h"
#include "framework/tools/ShowOnManyTaps.h"
#include "framework/tools/SyncTransform.h"
#include "framework/tools/UpdateMeshRenderer.h"
#include "framework/tools/VisibilityChecker.h"
#include "framework/tools/ZeroLocalPositions.h"

namespace zorez {

// The strings are what scene descriptions use, so changing one breaks the scenes that name it,
// while a class can be renamed freely if its string stays.
void RegisterToolsComponents() {
    using engine::ComponentRegistry;
    using namespace zorez::tools;
    ComponentRegistry::Register<ActivateRandom>("ActivateRandom");
    ComponentRegistry::Register<ActivateRandomAndSetLookRenderer>("ActivateRandomAndSetLookRenderer");
    ComponentRegistry::Register<AnimationEvents>("AnimationEvents");
    ComponentRegistry::Register<BodyCollider>("BodyCollider");
    ComponentRegistry::Register<CircleProgress3d>("CircleProgress3d");
    ComponentRegistry::Register<DamageShower>("DamageShower");
    ComponentRegistry::Register<DisableAfterTime>("DisableAfterTime");
    ComponentRegistry::Register<DisableInvisibleWithDelay>("DisableInvisibleWithDelay");
    ComponentRegistry::Register<DisableRigidbody>("DisableRigidbody");
    ComponentRegistry::Register<DoWithDelay>("DoWithDelay");
    ComponentRegistry::Register<DontDestroyOnLoadMe>("DontDestroyOnLoadMe");
    ComponentRegistry::Register<EnableOnEnable>("EnableOnEnable");
    ComponentRegistry::Register<HealthProgressBar>("HealthProgressBar");
    ComponentRegistry::Register<OnOffWithInterval>("OnOffWithInterval");
    ComponentRegistry::Register<ProgressTool>("ProgressTool");
    // Its settings can come from the scene entry or from Configure.
    ComponentRegistry::Register<RendererShaderParameterChanger>("RendererShaderParameterChanger");
    // Has no scene reading of its own; its actions are reached through OnEnableActions.
    ComponentRegistry::Register<ResetBehavioursState>("ResetBehavioursState");
    // Needs no fields in the scene, as it finds the camera by itself on waking.
    ComponentRegistry::Register<RotateToCamera>("RotateToCamera");
    // Reads _meshFilter and _meshes, and has no effect until both are present.
    ComponentRegistry::Register<SetRandomMesh>("SetRandomMesh");
    // Reads _maxTapCount, _toEnable and _button, passing the current count, 5 by default, as the
    // fallback.
    ComponentRegistry::Register<ShowOnManyTaps>("ShowOnManyTaps");
    // Reads _target, the object to follow.
    ComponentRegistry::Register<SyncTransform>("SyncTransform");
    // Expects a mesh renderer on its own object one frame after start; otherwise its routine ends
    // without effect.
    ComponentRegistry::Register<UpdateMeshRenderer>("UpdateMeshRenderer");
    // Reads _renderer, which may be left out: on waking it then takes a renderer from its own
    // object.
    ComponentRegistry::Register<VisibilityChecker>("VisibilityChecker");
    ComponentRegistry::Register<ZeroLocalPositions>("ZeroLocalPositions");
}

}  // namespace zorez
