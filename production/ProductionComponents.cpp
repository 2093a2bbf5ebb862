/*
 * Fills two registries by name: scene components go into ComponentRegistry, and a price-level
 * condition goes into the TypeRegistry of feature conditions as a factory.
 */
#include "production/ProductionComponents.h"

#include <memory>

#include "core/data/DataReader.h"
#include "core/data/TypeRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "production/converters/ConverterPlaceView.h"
#include "production/converters/ConverterView.h"
#include "upgrades/features/ConverterPriceLevelCondition.h"

namespace zorez::production {

void RegisterProductionComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ConverterView>("ConverterView");
    ComponentRegistry::Register<ConverterPlaceView>("ConverterPlaceView");

    // The factory runs per condition read from data, taking "converterId" as a ResId and "level"
    // as an integer.
    data::TypeRegistry<features::FeatureCondition>::Register(
        "ConverterPriceLevelCondition", [](const data::DataReader& r) {
            return std::make_shared<conditions::ConverterPriceLevelCondition>(r.Enum<resources::ResId>("converterId"),
                                                                              r.Int("level"));
        });
}

}  // namespace zorez::production
