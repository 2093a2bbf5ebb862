#pragma once
// The tutorial of an island: a scene behaviour holding the island's services
// and views, with the awaitable guide tasks the island scripts are made of
// (point the tutorial arrow, wait for one game event, clear the arrow). A
// script runs under the token of this object, which ends when the object is
// destroyed or when the island's services are disposed (Dispose runs first of
// them), so no wait outlives the services it listens to. Resuming after a
// restart rests only on the saved checks and the live game state.
//
// Authored fields: "_startMoney" (Soft granted by AddStartMoney, compact text).
#include <string>

#include "core/saves/PlaceId.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/numbers/BigValue.h"
#include "guidance/dialogue/HelperId.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace zorez {
namespace camera { class CameraService; }
namespace checks { class ChecksService; }
namespace currencies { class CurrencyService; }
namespace dialogue { class DialogController; }
namespace givers { class GiversGenerationService; }
namespace levels { class LevelsService; }
namespace lockedplaces { class LockedPlacesService; }
namespace player { class Damager; class PlayerGradeUIController; }
namespace player_stop_items { class PlayerStopItemsService; }
namespace production { class CashiersService; class ClientsService; class ConvertersService; class StorageService; }
namespace quests { class QuestBuild; class QuestsService; class QuestsUIMenuController; }
namespace resources { class ResReceiver; }
namespace upgrades { template <class T> class ILevelUpService; }
namespace views::hud { class GradeMenuView; class TutorialArrow; }
namespace views::level { class LevelView; }
namespace views::quests { class QuestsUIMenuView; }
}  // namespace zorez

namespace zorez::tutorial {

class BaseTutorialController : public engine::ComponentOf<BaseTutorialController> {
public:
    static constexpr float kCameraPause = 0.5f;
    static constexpr float kRewardsPause = 1.f;
    static constexpr float kButtonPause = 0.1f;

    BaseTutorialController() = default;
    BaseTutorialController(const BaseTutorialController& other);

    // Stores the island's services and views; starts nothing. None of them is owned.
    void Initialize(dialogue::DialogController& dialogController, views::hud::TutorialArrow& tutorialArrow,
                    lockedplaces::LockedPlacesService& lockedPlacesService, checks::ChecksService& checksService,
                    givers::GiversGenerationService& giversGenerationService,
                    player_stop_items::PlayerStopItemsService& playerStopItemsService,
                    resources::ResReceiver& resReceiver, production::ConvertersService& convertersService,
                    production::ClientsService& clientsService, production::StorageService& storageService,
                    production::CashiersService& cashiersService, currencies::CurrencyService& currencyService,
                    quests::QuestsUIMenuController& questsUIMenuController, views::level::LevelView& levelView,
                    player::Damager& damager, camera::CameraService& cameraService,
                    player::PlayerGradeUIController& playerGradeUIController, quests::QuestsService& questsService,
                    levels::LevelsService& levelsService);
    // Ends the running script where it waits.
    void Dispose();

    void AddStartMoney();
    // Raises EventTutorialFinished and logs "Tutorial Finished".
    void OnTutorialFinished();
    // The localised line of `key` in the helper dialogue; ends with the dialogue run it opened.
    engine::Task<> Write(const std::string& key, dialogue::HelperId helperId = dialogue::HelperId::Default,
                         float indent = 0.f);
    // One analytics tutorial step of the current island.
    void LogStep(int index, bool status);
    // The same, for the island `levelIndex` (from 0).
    static void LogStep(int levelIndex, int index, bool status);

    // Points at the place's build zone (with its camera shot when asked) until it is bought.
    engine::Task<> BuildTask(places::PlaceId id, engine::CancellationToken token, bool isMoveCamera);
    engine::Task<> WaitUntilAllQuestsDone(engine::CancellationToken token);
    // Guides the rewards of every done quest in the quest menu, then the pack reward.
    engine::Task<> TryTakeQuestRewards(engine::CancellationToken token);
    // Guides the pack reward while the pack is done and rewarded.
    engine::Task<> TakeLevelRewards(engine::CancellationToken token);

    // Guides opening the grade menu and pressing its button until the service reaches the level
    // and the menu is closed.
    engine::Task<> LevelUpTask(upgrades::ILevelUpService<void>& levelUpService, views::hud::GradeMenuView& gradeMenuView,
                               engine::RectTransform* gradeButton, engine::Vector3 gradeStopZonePosition,
                               int gradeLevel, engine::CancellationToken token);
    engine::Task<> QuestBuildTask(const quests::QuestBuild& buildQuest, engine::CancellationToken token,
                                  bool isTareRewards, float delayAfter);

    // The script's token: cancelled when this object is destroyed or disposed.
    engine::CancellationToken Token();

    engine::Event<> EventTutorialFinished;
    numbers::BigValue StartMoney() const { return _startMoney; }
    void SetStartMoney(numbers::BigValue money) { _startMoney = std::move(money); }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnDestroy() override;

    // Points the UI arrow at a button; a missing button points nowhere.
    void PointAt(engine::Button* button);

    dialogue::DialogController* _dialogController = nullptr;
    views::hud::TutorialArrow* _tutorialArrow = nullptr;
    lockedplaces::LockedPlacesService* _lockedPlacesService = nullptr;
    checks::ChecksService* _checksService = nullptr;
    givers::GiversGenerationService* _giversGenerationService = nullptr;
    player_stop_items::PlayerStopItemsService* _playerStopItemsService = nullptr;
    resources::ResReceiver* _resReceiver = nullptr;
    production::ConvertersService* _convertersService = nullptr;
    production::ClientsService* _clientsService = nullptr;
    production::StorageService* _storageService = nullptr;
    production::CashiersService* _cashiersService = nullptr;
    currencies::CurrencyService* _currencyService = nullptr;
    quests::QuestsUIMenuController* _questsUIMenuController = nullptr;
    views::level::LevelView* _levelView = nullptr;
    player::Damager* _damager = nullptr;
    camera::CameraService* _cameraService = nullptr;
    player::PlayerGradeUIController* _playerGradeUIController = nullptr;
    quests::QuestsService* _questsService = nullptr;
    levels::LevelsService* _levelsService = nullptr;

private:
    // The quest list panel of the quest menu, while it lives.
    views::quests::QuestsUIMenuView* QuestsList() const;
    // Points at the main-quest panel's button and waits for the list to open, unless it is open.
    engine::Task<> OpenQuestsList(engine::CancellationToken token);
    // Races a click of the button against the list being hidden.
    engine::Task<> ClickOrHideList(engine::Button* button, engine::CancellationToken token);

    numbers::BigValue _startMoney;
    engine::CancellationTokenSource _scriptSource;
    bool _hasScriptSource = false;
};

}  // namespace zorez::tutorial
