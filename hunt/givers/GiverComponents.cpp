#include "hunt/givers/GiverComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/views/givers/GiverEyesChanger.h"
#include "hunt/views/givers/UnitGiverView.h"
#include "hunt/views/health/HealthView.h"

namespace zorez::givers {

void RegisterGiverComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
    ComponentRegistry::Register<views::givers::GiverEyesChanger>("GiverEyesChanger");
    ComponentRegistry::Register<views::givers::UnitGiverView>("UnitGiverView");
    ComponentRegistry::Register<views::health::HealthView>("HealthView");
}

}  // namespace zorez::givers
