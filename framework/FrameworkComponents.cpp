/*
 * Makes the two pool components available to scenes by name; call it before loading a scene that
 * uses them.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PooledBehaviour.h"

namespace zorez {

void RegisterFrameworkComponents() {
    engine::ComponentRegistry::Register<pool::PoolManager>("PoolManager");
    engine::ComponentRegistry::Register<pool::PooledBehaviour>("PooledBehaviour");
}

}  // namespace zorez
