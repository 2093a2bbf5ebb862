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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/CheckId.h"
#include "core/saves/PlaceId.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/numbers/BigValue.h"
#include "core/resources/ResId.h"
#include "guidance/dialogue/HelperId.h"
#include "core/saves/GiverId.h"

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
namespace quests {
class BaseQuest;
class QuestBuild;
class QuestConvertCount;
class QuestCurrency;
class QuestGather;
class QuestSell;
class QuestConverterPriceLevel;
class QuestGradeCashierSpeed;
class QuestGradeConverterMain;
class QuestsService;
class QuestsUIMenuController;
}  // namespace quests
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
    static constexpr float kGiverShot = 2.f;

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

    // The island's script; this one guides every quest pack of the island, one quest at a time.
    virtual engine::Task<> StartTutorial();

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
    // The converter's price level up to the quest's target, then the rewards when asked.
    engine::Task<> QuestConverterPriceLevel(const quests::QuestConverterPriceLevel& priceLevelQuest,
                                            engine::CancellationToken token, bool isTakeRewards);
    // The converter's profit multiplier up to the quest's target, then the rewards.
    engine::Task<> QuestGradeConverterMainTask(const quests::QuestGradeConverterMain& quest,
                                               engine::CancellationToken token);
    // The cashiers' serve time up to the quest's target, then the rewards.
    engine::Task<> QuestGradeCashierSpeedTask(const quests::QuestGradeCashierSpeed& quest,
                                              engine::CancellationToken token);
    // QuestConverterPriceLevel for the first converter price-level quest of the pack not done, if any.
    engine::Task<> LevelUpConverterPriceLevelTask(engine::CancellationToken token, bool isTakeRewards);

    // Points at the converter's input zone until the bag gives up some of its input.
    engine::Task<> MoveToConverterInZone(engine::CancellationToken token, resources::ResId id);
    // Points at the converter's output zone until the bag gains the product and holds `count` of it.
    engine::Task<> MoveToConverterOutZone(engine::CancellationToken token, resources::ResId resId, int count);
    // Points at the product's storage until the bag holds none of it.
    engine::Task<> MoveToStorage(engine::CancellationToken token, resources::ResId resId);
    // Points at the player's cashier zone until a cashier sells the product.
    engine::Task<> SellTask(engine::CancellationToken token, resources::ResId resId);
    engine::Task<> WaitUntilConversionStopped(engine::CancellationToken token, resources::ResId resId);
    // A gathered resource into a converter that takes it, a product into its storage.
    engine::Task<> GetRidOfResInBagTask(resources::ResId resId, engine::CancellationToken token);
    // Empties the bag of the resource it holds most of.
    engine::Task<> FreeSomeBagSpaceTask(engine::CancellationToken token);
    engine::Task<> FreeAllBagSpaceTask(engine::CancellationToken token);

    // Each quest task races the quest's completion against its guide, then guides the rewards.
    engine::Task<> QuestGatherTask(const quests::QuestGather& gatherQuest, engine::CancellationToken token);
    engine::Task<> QuestConvertCountTask(const quests::QuestConvertCount& convertQuest, engine::CancellationToken token);
    engine::Task<> QuestSellTask(const quests::QuestSell& quest, engine::CancellationToken token);
    engine::Task<> QuestGetCurrencyTask(const quests::QuestCurrency& quest, engine::CancellationToken token);
    // Gathers the converter's inputs, feeds it and picks up the products, once.
    engine::Task<> QuestConvertCountTaskFlow(const quests::QuestConvertCount& convertQuest,
                                             engine::CancellationToken token);
    // Gather, convert, store and sell passes sized to what the sell quest still needs.
    engine::Task<> SellCountTask(const quests::QuestSell& sellQuest, resources::ResId resId,
                                 engine::CancellationToken token);
    // Fill the bag, convert, store and sell passes until the quest is done.
    engine::Task<> SellTask(const quests::BaseQuest& currencyQuest, resources::ResId resId,
                            engine::CancellationToken token);
    // Gathers the resource until the quest is done, freeing the bag when it is full.
    engine::Task<> GatherTask(resources::ResId resId, const quests::BaseQuest& task, engine::CancellationToken token);
    engine::Task<> GatherUntilBagIsFullOrIsDoneTask(resources::ResId resId, const quests::BaseQuest& quest,
                                                    engine::CancellationToken token);
    engine::Task<> GatherCountTask(resources::ResId resId, const quests::BaseQuest& quest, int count,
                                   engine::CancellationToken token);

    // Guides quests until every quest pack of the island is finished.
    engine::Task<> DoAllQuests(engine::CancellationToken token);
    // Guides each quest of the current pack not done, or the rewards when all are done.
    engine::Task<> DoNextLevelQuests(engine::CancellationToken token);
    // Guides the first quest of the current pack not done (after the rewards when all are done).
    engine::Task<> DoNextQuest(engine::CancellationToken token);
    // The first quest of the current pack not done; false (with a warning) when there is none.
    bool TryGetNextQuest(std::shared_ptr<quests::BaseQuest>& nextQuest) const;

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
    // The button's rectangle, or none.
    static engine::RectTransform* RectOf(engine::Button* button);
    // Ends when the place is bought, at once when it is already.
    engine::Task<> WaitUntilBought(places::PlaceId id, engine::CancellationToken token);
    // Shows or hides the button that opens the islands menu.
    void SetIslandsButtonActive(bool active);
    // Once per island (until `check` is set): a camera shot of each giver kind in turn,
    // the two introduction lines, then the start money with the check.
    engine::Task<> IntroduceIsland(std::vector<givers::GiverId> giverIds, checks::CheckId check,
                                   engine::CancellationToken token);
    // The opening of the islands after the first: giver generation with the islands button
    // hidden, the introduction (IntroduceIsland), then client generation and the quests.
    engine::Task<> OpenIsland(std::vector<givers::GiverId> giverIds, checks::CheckId check,
                              engine::CancellationToken token);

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
    // Races the quest's completion against the guide, then guides the rewards; a cancelled
    // caller stops before the rewards when asked.
    engine::Task<> QuestRace(const quests::BaseQuest& quest, std::function<engine::Task<>(engine::CancellationToken)> guide,
                             engine::CancellationToken token, bool isStopWhenCancelled);
    // Points at givers of the resource until the bag is full, the quest done or, with a count,
    // the bag holds that many.
    engine::Task<> Hunt(resources::ResId resId, const quests::BaseQuest& quest, std::optional<int> count,
                        engine::CancellationToken token);
    // The grade menu and the position of the grade zone of a converter, or false (logged).
    bool TryGetConverterGrades(resources::ResId id, views::hud::GradeMenuView*& menu, engine::Vector3& zone) const;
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
