#pragma once
// Met when a converter's price grade reaches a level. It waits for the
// converter to be added when it is not there yet, and stays subscribed to the
// price grade after it is met, until it is disposed.
#include "core/resources/ResId.h"
#include "production/converters/ISetConverterService.h"
#include "upgrades/features/FeatureCondition.h"

namespace zorez::production {
class ConverterController;
}

namespace zorez::conditions {

class ConverterPriceLevelCondition : public features::FeatureCondition, public production::ISetConverterService {
public:
    ConverterPriceLevelCondition(resources::ResId converterId, int level) : _converterId(converterId), _level(level) {}

    // "QuestConverterPriceLevel" with the machine's localised name ("Machine.Converted_1") and the level.
    std::string GetDescription() const override;
    void SetService(production::ConvertersService& service) override;

protected:
    void OnDispose() override;

private:
    production::ConverterController* Converter() const;
    void OnConverterAdded(resources::ResId id);
    void SubscribeLevelReached();
    void StartTest();
    void OnLevelReached(int level);

    resources::ResId _converterId;
    int _level;
    production::ConvertersService* _convertersService = nullptr;
    engine::ListenerId _added = 0;
    engine::ListenerId _levelReached = 0;
};

}  // namespace zorez::conditions
