#pragma once
// The composition root of an island: one per island scene. When it wakes it
// reads its static data (refusing to start the island when a file does not
// read), sets the frame rate and starts the island's one initialisation,
// which pre-warms the pools and then builds every service in one fixed order
// (Game.cpp, InitializeServices). The disposable services are kept in
// Disposables, which is disposed in reverse order when the Game is destroyed.
//
// Authored fields: "_saveData" (the save asset's name, "SaveData"), one file per
// static-data asset (GameStaticData), "_levelView" (the LevelView object),
// "_soundManager" (the SoundManager object), "_tutorialController" (the island's tutorial script).
#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/game/GameDataState.h"
#include "core/game/ISetService.h"
#include "core/levels/ProgressionService.h"
#include "core/resources/ResReceiver.h"
#include "core/saves/SaveData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "framework/feedback/AnimationsFactory.h"
#include "framework/feedback/SoundManager.h"
#include "framework/singletons/StaticBehaviour.h"
#include "game/Disposables.h"
#include "game/GameStaticData.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/givers/SpawnPointProvider.h"
#include "guidance/dialogue/DialogController.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "hunt/camera/CameraService.h"
#include "hunt/spawners/BossesSpawnService.h"
#include "hunt/views/level/LevelView.h"
#include "production/cashiers/CashiersService.h"
#include "production/clients/ClientsService.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"
#include "production/miners/MinersService.h"
#include "production/storageworkers/StorageWorkersService.h"
#include "upgrades/features/ChecksService.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::game {

// What the hand-over gives the objects that ask for it (SetServices), in the
// hand-over's order; each service joins when its row is built.
struct IslandServices {
    production::StorageService* storageService = nullptr;
    levels::ProgressionService* progressionService = nullptr;
    production::ConvertersService* convertersService = nullptr;
    currencies::CurrencyService* currencyService = nullptr;
    checks::ChecksService* checksService = nullptr;
    resources::ResReceiver* playerBag = nullptr;
    lockedplaces::LockedPlacesService* lockedPlacesService = nullptr;
    givers::GiversGenerationService* giversGenerationService = nullptr;
    const resources::ResVisualData* resVisualData = nullptr;
    quests::QuestsService* questsService = nullptr;
    production::CashiersService* cashiersService = nullptr;
    camera::CameraService* cameraService = nullptr;
    production::MinersService* minersService = nullptr;
    production::StorageWorkersService* storageWorkersService = nullptr;
    spawners::BossesSpawnService* bossesSpawnService = nullptr;
    // Not handed over: the island's tutorial starts its generation.
    production::ClientsService* clientsService = nullptr;
};

class Game : public engine::ComponentOf<Game, tools::StaticBehaviour<Game>> {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kSaveInterval = 15.f;
    static constexpr int kCurrencyPoolSize = 20;
    static constexpr int kPickUpPoolSize = 20;
    static constexpr float kPickUpUpdateTime = 0.5f;

    Game() = default;
    // A copy keeps the authored fields and starts with nothing built.
    Game(const Game& other);

    // The loaded island's composition root, or none; unlike Instance it never
    // makes one (a Game made on demand has no island and refuses to start).
    static Game* Current();

    // The island's one initialisation, started on waking and never awaited.
    engine::Task<> InitializeServices();
    // Fills the pools of the flying items and pick-ups, a frame apart.
    engine::Task<> PoolGameViews(engine::CancellationToken token);
    // Gives each object every service whose setter interface it implements,
    // in the hand-over's fixed order.
    static void SetServices(const std::vector<ISetService*>& objects, const IslandServices& services);

    // Whether InitializeServices has built every service.
    bool IsInitialized() const { return _initialized; }
    const IslandServices& Services() const { return _services; }
    const GameStaticData& StaticData() const { return _staticData; }
    saves::SaveData* SaveData() const { return _saveData.get(); }
    std::size_t DisposablesCount() const { return _disposables.Count(); }
    // Row 53: the quest menu, which the island's tutorial starts.
    quests::QuestsUIMenuController* QuestsUIMenuController() const { return _questsUIMenuController.get(); }
    // Row 55: the helper dialogue, which the island's tutorial speaks through.
    dialogue::DialogController* DialogController() const { return _dialogController.get(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // The authored references the services need; a missing one is named in the log.
    std::vector<std::string> MissingViews() const;
    // Each tree view's kind, read from the file the view names; false when one does not read (logged).
    bool LoadTreesData();

    std::shared_ptr<saves::SaveData> _saveData;
    GameStaticData _staticData;
    bool _staticDataRead = false;
    std::shared_ptr<GameDataState> _gameDataState = GameDataState::Instance();
    engine::Ref<views::level::LevelView> _levelView;
    engine::Ref<sound::SoundManager> _soundManager;
    engine::Ref<tutorial::BaseTutorialController> _tutorialController;
    Disposables _disposables;

    // Row 2: the flying-coin factory, not disposable.
    std::shared_ptr<views::animations::AnimationsFactory> _animationsFactory;
    // Row 3: the check flags over the save's set, not disposable.
    std::shared_ptr<checks::ChecksService> _checksService;
    // Row 11: the giver kinds' spawn points, not disposable.
    std::shared_ptr<givers::SpawnPointProvider> _spawnPointProvider;
    std::shared_ptr<quests::QuestsUIMenuController> _questsUIMenuController;
    std::shared_ptr<dialogue::DialogController> _dialogController;
    IslandServices _services;
    bool _initialized = false;
};

}  // namespace zorez::game
