#include "guidance/tutorial/TutorialControllerSecondLevel.h"

#include <vector>

#include "engine/async/Awaiters.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "hunt/givers/GiversGenerationService.h"
#include "production/clients/ClientsService.h"
#include "upgrades/features/ChecksService.h"

namespace zorez::tutorial {

engine::Task<> TutorialControllerSecondLevel::StartTutorial() {
    auto self = engine::SharedFrom(this);
    using givers::GiverId;
    engine::CancellationToken token = Token();
    _giversGenerationService->StartGeneration();
    SetIslandsButtonActive(false);
    co_await engine::Delay(kButtonPause, token);
    if (!_checksService->IsChecked(checks::CheckId::Level3Started)) {
        std::vector<GiverId> givers = {GiverId::Giver5, GiverId::Giver4, GiverId::Giver3, GiverId::Giver2,
                                       GiverId::Giver1};
        co_await IntroduceIsland(std::move(givers), checks::CheckId::Level3Started, token);
    }
    _clientsService->StartGeneration();
    co_await engine::Delay(kButtonPause, token);
    _questsUIMenuController->Start();
    co_await WaitUntilAllQuestsDone(token);
    co_await engine::Yield(token);
    SetIslandsButtonActive(true);
    OnTutorialFinished();
}

}  // namespace zorez::tutorial
