#pragma once
// The tutorial island's script: from the first greeting to buying the second
// island, in 25 reported steps. Each block is skipped once its saved check is
// set (or its place bought), so a restart resumes at the first block not done.
//
// Authored fields: "_startMoney" (as the base), "_minResCountForTutorial" (4):
// how many Res_1 the first hunt gathers, how many inputs the first sale loads
// into the blender and how much juice the bag must hold after its pick-up.
#include "guidance/tutorial/BaseTutorialController.h"

namespace zorez::tutorial {

class TutorialControllerForTutorial : public engine::ComponentOf<TutorialControllerForTutorial, BaseTutorialController> {
public:
    static constexpr int kStartSoft = 150;
    static constexpr int kFirstIncome = 20;
    static constexpr int kStepsCount = 25;

    engine::Task<> StartTutorial() override;

    int MinResCountForTutorial() const { return _minResCountForTutorial; }
    void Deserialize(engine::SceneReader& reader) override;

protected:
    // Kills the button animations of the player upgrade steps.
    void OnDisable() override;

private:
    engine::Task<> Greeting(engine::CancellationToken token);
    engine::Task<> BuildBlender(engine::CancellationToken token);
    engine::Task<> BuildJuiceStorage(engine::CancellationToken token);
    engine::Task<> PickUpSaw(engine::CancellationToken token);
    // False when the script has to end (no blender).
    engine::Task<bool> FirstHunt(engine::CancellationToken token);
    // False when the script has to end (no blender or no juice storage).
    engine::Task<bool> FirstSale(engine::CancellationToken token);
    engine::Task<> PriceAndFirstRewards(engine::CancellationToken token);
    engine::Task<> CurrentPack(engine::CancellationToken token);
    engine::Task<> CashierPlace(engine::CancellationToken token);
    engine::Task<> PlayerUpgrade(engine::CancellationToken token);
    engine::Task<> CardGrade(engine::CancellationToken token);
    engine::Task<> NextIsland(engine::CancellationToken token);

    // Waits for a bag change of the resource that passes the predicate.
    engine::Task<> BagChange(resources::ResId id, std::function<bool(int)> isNewAmount, engine::CancellationToken token);
    void SetBlenderMenuActive(bool active);

    int _minResCountForTutorial = 4;
};

}  // namespace zorez::tutorial
