/*
 * Follows one converter's price level in up to two stages. If the converter exists at the
 * hand-over, its level event is subscribed and the current level tested; otherwise a listener
 * waits for the converter to be added and then does the same. The converter is looked up again at
 * each use and no pointer to it is stored.
 */
#include "upgrades/features/ConverterPriceLevelCondition.h"

#include "framework/localization/LocalizationManager.h"
#include "production/converters/ConvertersService.h"

namespace zorez::conditions {

std::string ConverterPriceLevelCondition::GetDescription() const {
    using localization::LocalizationManager;
    return LocalizationManager::Localize(
        "QuestConverterPriceLevel",
        {LocalizationManager::Localize("Machine." + resources::ToString(_converterId)), std::to_string(_level)});
}

void ConverterPriceLevelCondition::SetService(production::ConvertersService& service) {
    _convertersService = &service;
    if (Converter() != nullptr) {
        SubscribeLevelReached();
        StartTest();
        return;
    }
    _added = service.EventConverterAdded.Add([this](resources::ResId id) { OnConverterAdded(id); });
}

production::ConverterController* ConverterPriceLevelCondition::Converter() const {
    production::ConverterController* converter = nullptr;
    // The pointer starts as null, which callers read as a converter that is not there yet.
    _convertersService->TryGetConverter(_converterId, converter);
    return converter;
}

void ConverterPriceLevelCondition::OnConverterAdded(resources::ResId id) {
    if (id != _converterId) return;
    _convertersService->EventConverterAdded.Remove(_added);
    _added = 0;
    if (Converter() == nullptr) return;
    SubscribeLevelReached();
    StartTest();
}

void ConverterPriceLevelCondition::SubscribeLevelReached() {
    engine::Event<int>& reached = Converter()->PriceLevelUpService().EventLevelReached();
    // A nonzero id is a listener from an earlier call; removing it first keeps a single
    // subscription.
    if (_levelReached != 0) reached.Remove(_levelReached);
    _levelReached = reached.Add([this](int level) { OnLevelReached(level); });
}

void ConverterPriceLevelCondition::StartTest() {
    production::ConverterController* converter = Converter();
    if (converter != nullptr && converter->PriceLevelUpService().CurrentLevel() >= _level) OnDone();
}

void ConverterPriceLevelCondition::OnLevelReached(int level) {
    // With _level 5, reaching 4 does nothing, while 5 and then 6 each call OnDone if the listener
    // is still in place.
    if (level >= _level) OnDone();
}

void ConverterPriceLevelCondition::OnDispose() {
    // Converter() dereferences the service, so a condition never given one, or already disposed,
    // must leave here.
    if (_convertersService == nullptr) return;
    _convertersService->EventConverterAdded.Remove(_added);
    if (production::ConverterController* converter = Converter())
        converter->PriceLevelUpService().EventLevelReached().Remove(_levelReached);
    _added = _levelReached = 0;
    _convertersService = nullptr;
}

}  // namespace zorez::conditions
