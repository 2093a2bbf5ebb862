#pragma once
// The third island's script: its introduction once, then the quests on their
// own; the islands-menu button stays hidden until the current pack is done.
#include "guidance/tutorial/BaseTutorialController.h"

namespace zorez::tutorial {

class TutorialControllerSecondLevel : public engine::ComponentOf<TutorialControllerSecondLevel, BaseTutorialController> {
public:
    engine::Task<> StartTutorial() override;
};

}  // namespace zorez::tutorial
