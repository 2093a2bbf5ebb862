/*
 * Turns changes of the bag into a running total by passing on only the gains of one resource. What
 * the bag already held when the quest started is not added here. Showing the place is a separate
 * task that waits for a giver of the resource and then hands it to the camera.
 */
#include "guidance/quests/types/QuestGather.h"

#include "core/resources/ResReceiver.h"
#include "engine/core/Log.h"
#include "hunt/camera/CameraService.h"
#include "hunt/givers/GiversGenerationService.h"

namespace zorez::quests {

std::string QuestGather::GetDescription() const { return ResourceDescription("QuestGather", _resVisualData, _resId); }

void QuestGather::OnStarted() {
    if (_resReceiver == nullptr) {
        engine::Log::Error("QuestGather: ResReceiver is null");
        return;
    }
    _changed = _resReceiver->Changed.Add([this](const resources::ResChangeEvent& change) {
        if (change.Id() != _resId) return;
        const std::int32_t difference = change.Difference();
        // Only gains pass: differences of 3, -6 and 2 add 5, not -1.
        if (difference > 0) Add(difference);
    });
}

void QuestGather::OnEnded() {
    if (_resReceiver != nullptr && _changed != 0) _resReceiver->Changed.Remove(_changed);
    _changed = 0;
}

engine::Task<> QuestGather::ShowPlace(engine::CancellationToken token) {
    // Members are read before the first co_await; after it the task works only with its own
    // locals.
    givers::GiversGenerationService* givers = _giversGenerationService;
    camera::CameraService* camera = _cameraService;
    if (givers == nullptr || camera == nullptr) co_return;
    // The shared pointer keeps the camera service alive while the task waits for a giver.
    auto keepCamera = camera->shared_from_this();
    const givers::GiverId giverId = givers->GetGiverByResId(_resId);
    givers::GiversGenerationService::GiverPtr giver = co_await givers->GiverAsync(giverId, token);
    // The wait can end without a giver, and then the camera is left alone.
    if (giver == nullptr) co_return;
    co_await keepCamera->AddAsync(giver->View().Transform(), 3.f, token);
}

bool QuestGather::IsIconKey(const BaseQuest& key) const {
    const auto* gather = dynamic_cast<const QuestGather*>(&key);
    return gather != nullptr && gather->_resId == _resId;
}

}  // namespace zorez::quests
