/*
 * Looks a converter up by resource id and, when it is missing, keeps one listener on the service
 * until it is added. A converter found at once is only returned, without calling onArrived, so the
 * caller has to handle both routes.
 */
#include "guidance/quests/types/ConverterQuestBinding.h"

#include "engine/core/Log.h"
#include "production/converters/ConvertersService.h"

namespace zorez::quests {

production::ConverterController* ConverterQuestBinding::Bind(production::ConvertersService& service,
                                                             resources::ResId id, const char* quest,
                                                             OnFound onArrived) {
    // Runs before _service changes, because a listener left from an earlier Bind must be removed
    // from the service that holds it.
    Unbind();
    _service = &service;
    _id = id;
    production::ConverterController* converter = nullptr;
    if (service.TryGetConverter(id, converter)) return converter;
    engine::Log::ErrorF("{}: Converter not found for ResId {}", quest, resources::ToString(id));
    _onArrived = std::move(onArrived);
    _added = service.EventConverterAdded.Add([this](resources::ResId added) { OnConverterAdded(added); });
    return nullptr;
}

void ConverterQuestBinding::Unbind() {
    if (_service != nullptr && _added != 0) _service->EventConverterAdded.Remove(_added);
    _added = 0;
}

void ConverterQuestBinding::OnConverterAdded(resources::ResId id) {
    production::ConverterController* converter = nullptr;
    if (id != _id || !_service->TryGetConverter(id, converter)) return;
    // Ends the wait first, so one Bind reports at most one arrival. Unbind leaves _onArrived in
    // place for the call below.
    Unbind();
    _onArrived(*converter);
}

}  // namespace zorez::quests
