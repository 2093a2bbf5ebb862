#pragma once
// Finds the converter making a quest's resource for the quest: at once, or,
// when the converter is not there yet (its place not bought), when the
// converters service adds it while the quest runs.
#include <functional>

#include "core/resources/ResId.h"
#include "engine/core/Event.h"

namespace zorez::production {
class ConverterController;
class ConvertersService;
}  // namespace zorez::production

namespace zorez::quests {

class ConverterQuestBinding {
public:
    using OnFound = std::function<void(production::ConverterController&)>;

    // The converter when it is there; otherwise logs "<quest>: Converter not
    // found for ResId <id>", gives null and calls onArrived once the converter
    // is added.
    production::ConverterController* Bind(production::ConvertersService& service, resources::ResId id,
                                          const char* quest, OnFound onArrived);
    // Stops waiting for the converter.
    void Unbind();

private:
    void OnConverterAdded(resources::ResId id);

    production::ConvertersService* _service = nullptr;
    resources::ResId _id = resources::ResId::Res_1;
    OnFound _onArrived;
    engine::ListenerId _added = 0;
};

}  // namespace zorez::quests
