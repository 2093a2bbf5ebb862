/*
 * Makes the givers' code reachable from authored data by tying type names to factories and
 * component classes. Behaviour providers go into a data registry, whose factories build a provider
 * and read its settings; scene components go into the engine's component registry. Both have to be
 * filled before data or scenes that use these names are loaded.
 */
#include "hunt/givers/GiverComponents.h"

#include "core/data/DataReader.h"
#include "core/data/TypeRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/givers/providers/AttackStateMachineProvider.h"
#include "hunt/givers/providers/BossStateMachineProvider.h"
#include "hunt/givers/providers/JumpStateMachineProvider.h"
#include "hunt/givers/providers/LineAttackStateMachineProvider.h"
#include "hunt/givers/providers/RunAwayStateMachineProvider.h"
#include "hunt/views/givers/GiverEyesChanger.h"
#include "hunt/views/givers/UnitGiverView.h"
#include "hunt/views/health/HealthView.h"
#include "hunt/views/servers/ServersPlaceView.h"
#include "hunt/views/servers/ServersView.h"
#include "hunt/views/spawners/CookieSpawnerPlaceView.h"
#include "hunt/views/spawners/CookieSpawnerView.h"

namespace zorez::givers {

namespace {

// Each factory passes the new provider's own field as the fallback of the read. A key left out of
// the data therefore keeps the default of the provider class, and that default has to be changed
// there, not here.
void RegisterProviders() {
    using Providers = data::TypeRegistry<BaseStateMachineProvider>;
    // The name is the key under which the data finds the type, so renaming the class must not
    // change this text unless the data changes too.
    Providers::Register("AttackStateMachineProvider", [](const data::DataReader& r) {
        auto provider = std::make_shared<AttackStateMachineProvider>();
        provider->_isCanPanic = r.Bool("isCanPanic", provider->_isCanPanic);
        return provider;
    });
    Providers::Register("RunAwayStateMachineProvider", [](const data::DataReader& r) {
        auto provider = std::make_shared<RunAwayStateMachineProvider>();
        provider->_isCanPanic = r.Bool("isCanPanic", provider->_isCanPanic);
        return provider;
    });
    Providers::Register("JumpStateMachineProvider", [](const data::DataReader& r) {
        auto provider = std::make_shared<JumpStateMachineProvider>();
        provider->_jumpDuration = r.Float("jumpDuration", provider->_jumpDuration);
        provider->_splashRange = r.Float("splashRange", provider->_splashRange);
        provider->_isCanPanic = r.Bool("isCanPanic", provider->_isCanPanic);
        return provider;
    });
    Providers::Register("LineAttackStateMachineProvider", [](const data::DataReader& r) {
        auto provider = std::make_shared<LineAttackStateMachineProvider>();
        provider->_isRotateOnCasting = r.Bool("isRotateOnCasting", provider->_isRotateOnCasting);
        provider->_isCanPanic = r.Bool("isCanPanic", provider->_isCanPanic);
        return provider;
    });
    // The boss combines the jump settings with the line cast's. Its rotation key is
    // isRotateOnLineCast, not the isRotateOnCasting of the plain line attacker, and it reads no
    // isCanPanic.
    Providers::Register("BossStateMachineProvider", [](const data::DataReader& r) {
        auto provider = std::make_shared<BossStateMachineProvider>();
        provider->_jumpDuration = r.Float("jumpDuration", provider->_jumpDuration);
        provider->_splashRange = r.Float("splashRange", provider->_splashRange);
        provider->_isRotateOnLineCast = r.Bool("isRotateOnLineCast", provider->_isRotateOnLineCast);
        return provider;
    });
}

}  // namespace

// One call covers providers and components, so a new giver behaviour or view has a single place to
// be added.
void RegisterGiverComponents() {
    RegisterProviders();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
    ComponentRegistry::Register<views::givers::GiverEyesChanger>("GiverEyesChanger");
    ComponentRegistry::Register<views::givers::UnitGiverView>("UnitGiverView");
    ComponentRegistry::Register<views::health::HealthView>("HealthView");
    ComponentRegistry::Register<views::servers::ServersView>("ServersView");
    ComponentRegistry::Register<views::servers::ServersPlaceView>("ServersPlaceView");
    ComponentRegistry::Register<views::spawners::CookieSpawnerView>("CookieSpawnerView");
    ComponentRegistry::Register<views::spawners::CookieSpawnerPlaceView>("CookieSpawnerPlaceView");
}

}  // namespace zorez::givers
