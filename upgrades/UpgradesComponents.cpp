/*
 * Ties type names to C++ types so that a scene or a data record can ask for an object by name.
 * Three components go into the scene registry and five makers into the FeatureCondition registry.
 * A maker reads its own fields from the DataReader and returns a shared condition with no service
 * yet; the condition starts to watch when SetService is called on it later.
 */
#include "upgrades/UpgradesComponents.h"

#include <memory>

#include "core/data/DataReader.h"
#include "core/data/TypeRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/features/BuildCondition.h"
#include "upgrades/features/CheckCondition.h"
#include "upgrades/features/CurrencyCondition.h"
#include "upgrades/features/ProgressionCondition.h"
#include "upgrades/features/QuestsLevelCondition.h"
#include "upgrades/places/BaseLockedPlaceView.h"

namespace zorez::upgrades {

void RegisterUpgradesComponents() {
    using engine::ComponentRegistry;
    using namespace views::buildableplace;
    ComponentRegistry::Register<BaseLockedPlaceView>("BaseLockedPlaceView");
    ComponentRegistry::Register<LockedPlaceView>("LockedPlaceView");
    ComponentRegistry::Register<BuildAblePlaceView>("BuildAblePlaceView");

    using Conditions = data::TypeRegistry<features::FeatureCondition>;
    // The registered names and the field keys must match the data letter for letter; renaming a
    // C++ class does not require changing them.
    Conditions::Register("CheckCondition", [](const data::DataReader& r) {
        return std::make_shared<conditions::CheckCondition>(r.Enum<checks::CheckId>("id"));
    });
    Conditions::Register("CurrencyCondition", [](const data::DataReader& r) {
        // Read with Amount, unlike the Int level fields, because the condition stores a BigValue.
        return std::make_shared<conditions::CurrencyCondition>(r.Enum<currencies::CurrencyId>("id"), r.Amount("amount"));
    });
    Conditions::Register("ProgressionCondition", [](const data::DataReader& r) {
        return std::make_shared<conditions::ProgressionCondition>(r.Int("levelToReach"));
    });
    Conditions::Register("BuildCondition", [](const data::DataReader& r) {
        return std::make_shared<conditions::BuildCondition>(r.Enum<places::PlaceId>("id"));
    });
    Conditions::Register("QuestsLevelCondition", [](const data::DataReader& r) {
        return std::make_shared<conditions::QuestsLevelCondition>(r.Int("level"));
    });
}

}  // namespace zorez::upgrades
