/*
 * Feeds the conversions of one converter into the base class's counter while the quest runs.
 * OnStarted asks the binding for the converter, and Attach subscribes to it either straight away
 * or from the arrival callback. Nothing converted before Attach is counted.
 */
#include "guidance/quests/types/QuestConvertCount.h"

#include "engine/core/Log.h"
#include "production/converters/ConvertersService.h"

namespace zorez::quests {

std::string QuestConvertCount::GetDescription() const {
    return ResourceDescription("QuestConvertCount", _resVisualData, _resId);
}

void QuestConvertCount::OnStarted() {
    if (_convertersService == nullptr) {
        engine::Log::Error("QuestConvertCount: ConvertersService is null");
        return;
    }
    auto arrived = [this](production::ConverterController& converter) { Attach(converter); };
    if (production::ConverterController* converter =
            _binding.Bind(*_convertersService, _resId, "QuestConvertCount", arrived))
        Attach(*converter);
}

void QuestConvertCount::Attach(production::ConverterController& converter) {
    _controller = &converter;
    // One event can stand for several conversions and is added whole: events of 2 and 3 add 5.
    _converted = converter.EventConverted.Add([this](int count) { Add(count); });
}

void QuestConvertCount::OnEnded() {
    // Ends the wait too, or a converter added later would still attach to the ended quest.
    _binding.Unbind();
    if (_controller != nullptr && _converted != 0) _controller->EventConverted.Remove(_converted);
    _converted = 0;
}

engine::Task<> QuestConvertCount::ShowPlace(engine::CancellationToken token) {
    return _convertersService->ShowConverter(_resId, token);
}

bool QuestConvertCount::IsIconKey(const BaseQuest& key) const {
    // Matches on type and resource alone, so quests with different targets can share an icon.
    const auto* convert = dynamic_cast<const QuestConvertCount*>(&key);
    return convert != nullptr && convert->_resId == _resId;
}

}  // namespace zorez::quests
