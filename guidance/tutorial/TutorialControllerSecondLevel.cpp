/*
 * Plays an island's script as one coroutine: the introduction with its givers, the wait for the
 * quests, then the islands button and the report that the script is over.
 */
#include "guidance/tutorial/TutorialControllerSecondLevel.h"

#include <vector>

#include "engine/async/Awaiters.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "hunt/givers/GiversGenerationService.h"
#include "production/clients/ClientsService.h"
#include "upgrades/features/ChecksService.h"

namespace zorez::tutorial {

engine::Task<> TutorialControllerSecondLevel::StartTutorial() {
    // Holds the component through the waits, because the lines after them still use it.
    auto self = engine::SharedFrom(this);
    using givers::GiverId;
    engine::CancellationToken token = Token();
    std::vector<GiverId> givers = {GiverId::Giver5, GiverId::Giver4, GiverId::Giver3, GiverId::Giver2,
                                   GiverId::Giver1};
    co_await OpenIsland(std::move(givers), checks::CheckId::Level3Started, token);
    co_await WaitUntilAllQuestsDone(token);
    co_await engine::Yield(token);
    SetIslandsButtonActive(true);
    OnTutorialFinished();
}

}  // namespace zorez::tutorial
