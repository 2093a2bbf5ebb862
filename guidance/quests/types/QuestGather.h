#pragma once
// Counts every increase of its resource in the player's bag into its saved
// counter; dropping or spending the resource never lowers it.
#include "core/resources/ISetResReceiver.h"
#include "core/resources/ISetResVisualData.h"
#include "core/resources/ResId.h"
#include "guidance/quests/BaseCountQuest.h"
#include "hunt/camera/ISetCameraService.h"
#include "hunt/givers/ISetGiversGenerationService.h"

namespace zorez::quests {

class QuestGather : public BaseCountQuest,
                    public resources::ISetResReceiver,
                    public givers::ISetGiversGenerationService,
                    public camera::ISetCameraService,
                    public resources::ISetResVisualData {
public:
    explicit QuestGather(resources::ResId resId = resources::ResId::Res_1) : _resId(resId) {}
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestGather>(*this); }

    resources::ResId ResId() const { return _resId; }
    using BaseCountQuest::SetService;
    void SetService(resources::ResReceiver& service) override { _resReceiver = &service; }
    void SetService(givers::GiversGenerationService& service) override { _giversGenerationService = &service; }
    void SetService(camera::CameraService& service) override { _cameraService = &service; }
    void SetService(const resources::ResVisualData& service) override { _resVisualData = &service; }

    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;
    // The camera on the first living giver that yields the resource (or the
    // next one made) for 3 s.
    engine::Task<> ShowPlace(engine::CancellationToken token) override;
    bool IsIconKey(const BaseQuest& key) const override;

private:
    resources::ResId _resId;
    resources::ResReceiver* _resReceiver = nullptr;
    givers::GiversGenerationService* _giversGenerationService = nullptr;
    camera::CameraService* _cameraService = nullptr;
    const resources::ResVisualData* _resVisualData = nullptr;
    engine::ListenerId _changed = 0;
};

}  // namespace zorez::quests
