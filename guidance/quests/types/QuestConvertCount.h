/*
 * Joins a counting quest to a converter that may not exist yet. The services are set first, then
 * OnStarted either attaches to the converter or leaves the binding waiting for it, and OnEnded
 * releases whichever of the two is active. The quest owns none of the objects it points to.
 */
#pragma once
// Counts every conversion of the converter making its resource into its saved
// counter; a converter bought while the quest runs is counted from its arrival.
#include "core/resources/ISetResVisualData.h"
#include "core/resources/ResId.h"
#include "guidance/quests/BaseCountQuest.h"
#include "guidance/quests/types/ConverterQuestBinding.h"
#include "production/converters/ISetConverterService.h"

namespace zorez::quests {

class QuestConvertCount : public BaseCountQuest,
                          public production::ISetConverterService,
                          public resources::ISetResVisualData {
public:
    explicit QuestConvertCount(resources::ResId resId = resources::ResId::Converted_1) : _resId(resId) {}
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestConvertCount>(*this); }

    resources::ResId ResId() const { return _resId; }
    using BaseCountQuest::SetService;
    // The overloads declared here would hide those of BaseCountQuest; the using declaration above
    // keeps them callable.
    void SetService(production::ConvertersService& service) override { _convertersService = &service; }
    void SetService(const resources::ResVisualData& service) override { _resVisualData = &service; }

    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;
    engine::Task<> ShowPlace(engine::CancellationToken token) override;
    bool IsIconKey(const BaseQuest& key) const override;

private:
    void Attach(production::ConverterController& converter);

    resources::ResId _resId;
    production::ConvertersService* _convertersService = nullptr;
    // Null until Attach runs. It is kept so that OnEnded removes the listener from the same
    // converter it was added to.
    production::ConverterController* _controller = nullptr;
    const resources::ResVisualData* _resVisualData = nullptr;
    // Holds a listener only while the converter is missing.
    ConverterQuestBinding _binding;
    // Belongs to the event of _controller; 0 while not attached.
    engine::ListenerId _converted = 0;
};

}  // namespace zorez::quests
