#pragma once
// The second island's script: its introduction once, the first quests guided
// once, then on every start the storage workers and the miners presented when
// their places are bought and the boss while its quest is not done; the
// islands-menu button stays hidden until the current pack is done.
#include "guidance/tutorial/BaseTutorialController.h"

namespace zorez::tutorial {

class TutorialControllerForFirstLevel : public engine::ComponentOf<TutorialControllerForFirstLevel, BaseTutorialController> {
public:
    static constexpr float kWorkerShot = 3.f;
    static constexpr float kTooltipDuration = 3.f;

    engine::Task<> StartTutorial() override;

private:
    engine::Task<> PresentStorageWorkers(engine::CancellationToken token);
    engine::Task<> PresentMiners(engine::CancellationToken token);
};

}  // namespace zorez::tutorial
