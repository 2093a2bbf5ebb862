/*
 * Runs a guided sequence as one coroutine chain: open the island, guide quests once, present
 * workers, miners and the boss, then wait for the quests to finish. Saved checks, bought places
 * and quest state decide which parts still run, so a restarted game picks up where its progress
 * stands. The steps are awaited one after another and share a single cancellation token, the
 * tutorial arrow and the camera queue. The islands button comes back after the final quest wait.
 */
#include "guidance/tutorial/TutorialControllerForFirstLevel.h"

#include <vector>

// These two first: a views::player or views::health namespace declared before them hides the one they name.
#include "core/hud/PlayerGradeUIView.h"
#include "production/clients/ClientsService.h"
#include "core/hud/MinersStorageUiView.h"
#include "core/hud/ResourceButtonView.h"
#include "core/hud/TooltipView.h"
#include "core/hud/TutorialArrow.h"
#include "core/hud/UIContainer.h"
#include "engine/async/Awaiters.h"
#include "engine/runtime/Engine.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "hunt/camera/CameraService.h"
#include "hunt/givers/GiverController.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/views/level/LevelView.h"
#include "production/clients/ClientsService.h"
#include "production/miners/MinerView.h"
#include "production/storageworkers/StorageWorkerView.h"
#include "upgrades/features/ChecksService.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::tutorial {

namespace {

constexpr float kWorkersShownPause = 1.f;

}  // namespace

engine::Task<> TutorialControllerForFirstLevel::StartTutorial() {
    // The coroutine frame holds this shared pointer, so the controller outlives every suspension
    // below even if its other owners let go.
    auto self = engine::SharedFrom(this);
    using givers::GiverId;
    engine::CancellationToken token = Token();
    std::vector<GiverId> givers = {GiverId::Giver1, GiverId::Giver2, GiverId::Giver3};
    co_await OpenIsland(std::move(givers), checks::CheckId::Level2Started, token);
    // The check is set after both quest steps, so a run stopped in between guides them again on
    // the next start.
    if (!_checksService->IsChecked(checks::CheckId::Level2TutorialEnded)) {
        co_await DoNextQuest(token);
        co_await DoNextLevelQuests(token);
        _checksService->SetCheck(checks::CheckId::Level2TutorialEnded);
    }
    // The arrow is shared with the quest steps; both its UI form and its world target are cleared
    // before the presentations use it.
    _tutorialArrow->HideUIArrow();
    _tutorialArrow->ResetTarget();
    // The presentations run in turn: Miners is tested once the storage workers' part has returned.
    if (!_lockedPlacesService->IsBought(places::PlaceId::Servers)) co_await PresentStorageWorkers(token);
    if (!_lockedPlacesService->IsBought(places::PlaceId::Miners)) co_await PresentMiners(token);
    if (!_questsService->IsDone(quests::QuestId::Quest_51_Boss1_map2)) {
        engine::Task<givers::GiversGenerationService::GiverPtr> boss =
            _giversGenerationService->GiverAsync(GiverId::Boss1, token);
        givers::GiversGenerationService::GiverPtr giver = co_await boss;
        co_await _cameraService->AddAsync(giver->View().Transform(), kWorkerShot, token);
    }
    co_await WaitUntilAllQuestsDone(token);
    // Gives up control once more after the last quest before the button appears and the tutorial
    // is reported finished.
    co_await engine::Yield(token);
    SetIslandsButtonActive(true);
    OnTutorialFinished();
}

engine::Task<> TutorialControllerForFirstLevel::PresentStorageWorkers(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await WaitUntilBought(places::PlaceId::Servers, token);
    co_await engine::Delay(kCameraPause, token);
    // With no worker in the scene the tooltip and shot are skipped and the script still moves on.
    if (auto* worker = engine::FindFirstObjectByType<production::StorageWorkerView>()) {
        if (views::hud::TooltipView* tooltip = _levelView->UIContainer()->TooltipView())
            tooltip->ShowText("toolTip.ServersDescription", worker->Transform(), kTooltipDuration);
        co_await _cameraService->AddAsync(worker->Transform(), kWorkerShot, token);
        co_await engine::Delay(kWorkersShownPause, token);
    }
}

engine::Task<> TutorialControllerForFirstLevel::PresentMiners(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await WaitUntilBought(places::PlaceId::Miners, token);
    co_await engine::Delay(kCameraPause, token);
    if (auto* miner = engine::FindFirstObjectByType<production::MinerView>()) {
        if (views::hud::TooltipView* tooltip = _levelView->UIContainer()->TooltipView())
            tooltip->ShowText("toolTip.HunterDescription", miner->Transform(), kTooltipDuration);
        co_await _cameraService->AddAsync(miner->Transform(), kWorkerShot, token);
    }
    views::hud::MinersStorageUiView* panel = _levelView->UIContainer()->MinersStorageUiView();
    views::hud::ResourceButtonView* button = panel != nullptr ? panel->GetButton(resources::ResId::Res_1) : nullptr;
    // Leaves before the arrow is shown, since without a button there would be no click to wait
    // for.
    if (button == nullptr || button->Button() == nullptr) co_return;
    _tutorialArrow->ShowUIArrow(button->RectTransform());
    co_await button->Button()->OnClickAsync(token);
    _tutorialArrow->HideUIArrow();
}

}  // namespace zorez::tutorial
