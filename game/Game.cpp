/*
 * Starts one island: checks that its data and views are complete, fills the object pools, then
 * builds the services and wires them to the views and to each other. Deserialize reads the
 * authored references and data, OnAwake decides whether the island may start, and
 * InitializeServices runs on from there as a coroutine that first awaits PoolGameViews. Services
 * are built from those above them and registered in _disposables, which OnDestroy empties in
 * reverse, so a service may hold plain references to earlier ones. _services collects bare
 * pointers along the way, and SetServices hands them to the quests and the locked places'
 * conditions once they are all filled.
 */
#include "game/Game.h"

#include <algorithm>

#include "core/currencies/ISetCurrencyService.h"
#include "core/levels/ISetProgressionService.h"
#include "core/hud/InventoryController.h"
#include "core/levels/LevelsMenuController.h"
#include "core/levels/LevelsService.h"
#include "core/levels/ProgressionUIController.h"
#include "core/analytics/AutoSaveService.h"
#include "core/resources/ISetResReceiver.h"
#include "core/resources/ISetResVisualData.h"
#include "core/resources/PickUpFactory.h"
#include "core/resources/PickUpView.h"
#include "core/resources/TakePickUpController.h"
#include "core/data/StaticDataLoader.h"
#include "core/saves/SaveAssets.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "framework/pool/PoolManager.h"
#include "framework/scenes/GatesManager.h"
#include "hunt/camera/CameraService.h"
#include "hunt/givers/ISetGiversGenerationService.h"
#include "hunt/input/InputController.h"
#include "hunt/player/Damager.h"
#include "hunt/player/PlayerGradeUIController.h"
#include "hunt/player/PlayerGradesController.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/stopitems/PlayerStopItemsService.h"
#include "hunt/trees/TreesService.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/player/RespawnController.h"
#include "hunt/spawners/CookieSpawnService.h"
#include "hunt/spawners/ISetBossesSpawnService.h"
#include "hunt/trees/SawPointsService.h"
#include "hunt/views/units/PlayerUnitView.h"
#include "production/cashiers/ISetCashiersService.h"
#include "production/converters/ConverterPlaceView.h"
#include "production/converters/ISetConverterService.h"
#include "production/storages/ISetStorageService.h"
#include "production/storageworkers/ISetStorageWorkersService.h"
#include "production/storageworkers/StorageWorkerView.h"
#include "production/miners/ISetMinersService.h"
#include "production/miners/MinerView.h"
#include "production/miners/MinersStoragePlaceView.h"
#include "upgrades/grades/LevelUpGradeUIController.h"
#include "upgrades/grades/MainFloatUiController.h"
#include "upgrades/grades/MultiCurrencyLevelUpUIController.h"
#include "upgrades/grades/ShowGradeMenuController.h"
#include "upgrades/features/ISetChecksService.h"
#include "upgrades/places/ISetLockedPlacesService.h"
#include "upgrades/places/LockedPlaceListener.h"
#include "upgrades/places/PlayerStopZones.h"
#include "core/analytics/AnalyticsService.h"
#include "guidance/quests/ISetQuestCountService.h"
#include "guidance/quests/ISetQuestsService.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "guidance/tutorial/BaseTutorialController.h"
#include "hunt/camera/ISetCameraService.h"

namespace zorez::game {

using currencies::CurrencyId;

namespace {

// The registry's views still alive, shared for the services that keep them.
template <class T>
std::vector<std::shared_ptr<T>> LiveViews(const std::vector<engine::Ref<T>>& views) {
    // Views that are already gone are left out and the rest keep their order, so the result can be
    // shorter than the input and an index into one does not fit the other.
    std::vector<std::shared_ptr<T>> live;
    for (const auto& view : views)
        if (auto shared = view.lock()) live.push_back(std::move(shared));
    return live;
}

// The island's place views of one kind, by the resource each place's data gives it,
// in the places' order.
template <class View, class TryGetResId>
engine::OrderedMap<resources::ResId, View*> PlaceViewsByRes(const views::level::LevelView& level,
                                                           TryGetResId tryGetResId) {
    // The map holds bare pointers to views that the scene owns. A place is left out when its view
    // is null or of another type, since dynamic_cast gives null for both, or when the data names
    // no resource for it.
    engine::OrderedMap<resources::ResId, View*> views;
    for (const auto& [place, view] : level.LockedPlaceViews()) {
        resources::ResId id{};
        auto* typed = dynamic_cast<View*>(view);
        // The type is tested first, so the data is asked only about places whose view is of the
        // wanted kind.
        if (typed != nullptr && tryGetResId(place, id)) views.Set(id, typed);
    }
    return views;
}

// The converters' place views by the product of the converter each place builds.
engine::OrderedMap<resources::ResId, production::ConverterPlaceView*> ConverterPlaceViews(
    const views::level::LevelView& level, const production::ConvertersStaticData& converters) {
    // Capturing converters by reference works because PlaceViewsByRes calls the lambda before it
    // returns and does not store it.
    return PlaceViewsByRes<production::ConverterPlaceView>(
        level, [&](places::PlaceId place, resources::ResId& id) {
            return converters.StaticValues().TryGetResIdByPlaceId(place, id);
        });
}

// The storage places by the resource of their shelf.
production::StorageService::Views StorageViews(const views::level::LevelView& level,
                                               const production::StorageStaticData& data) {
    return PlaceViewsByRes<views::storages::StoragePlaceView>(
        level, [&](places::PlaceId place, resources::ResId& id) { return data.TryGetResIdByPlaceId(place, id); });
}

// The miners' storage of the island's Miners place, or none on an island without one.
production::MinersStorageView* MinersStorageViewOf(const views::level::LevelView& level) {
    // The local copy of the map has to live until the end of the function, because place points to
    // an entry inside it.
    const auto views = level.LockedPlaceViews();
    auto* const* place = views.Find(places::PlaceId::Miners);
    // Null can come from three causes: no Miners place, a place view of another type, or a place
    // view without its storage. MissingViews therefore asks only when the island has the place,
    // and InitializeServices takes null to mean that no miners' services are built.
    auto* minersPlace = place != nullptr ? dynamic_cast<production::MinersStoragePlaceView*>(*place) : nullptr;
    return minersPlace != nullptr ? minersPlace->MinersStorageView() : nullptr;
}

// The input of every converter in play, in the converters' order.
production::MinersStorageService::ConverterInputs ConverterInputs(
    const std::shared_ptr<production::ConvertersService>& convertersService) {
    // The closure holds a weak pointer, so the service that stores it does not keep the converters
    // alive; once they are gone it returns an empty list. The inputs are gathered anew at each
    // call, and two converters with the same input list that resource twice.
    return [converters = std::weak_ptr<production::ConvertersService>(convertersService)] {
        std::vector<resources::ResId> inputs;
        if (const auto service = converters.lock())
            for (resources::ResId id : service->ConverterIds()) inputs.push_back(service->GetInId(id));
        return inputs;
    };
}

}  // namespace

// Only the authored state is copied: the save asset, the static data with its read flag, and the
// scene references. Members not listed, such as _disposables and _services, start from their
// defaults, so a copy never shares the original's running services. A new authored field has to be
// added to this list, or the copy silently loses it.
Game::Game(const Game& other)
    : ComponentOf(other),
      _saveData(other._saveData),
      _staticData(other._staticData),
      _staticDataRead(other._staticDataRead),
      _levelView(other._levelView),
      _soundManager(other._soundManager),
      _tutorialController(other._tutorialController) {}

// Searches at each call instead of caching a pointer, so nothing kept here goes stale when the
// island's scene is replaced.
Game* Game::Current() {
    return engine::FindFirstObjectByType<Game>();
}

// After the copy constructor these references still point to the original's components; Remap
// turns them to their counterparts in the clone. The save and static data are left alone, as they
// are assets and not parts of the scene.
void Game::OnCloned(const engine::CloneMap& map) {
    _levelView = map.Remap(_levelView);
    _soundManager = map.Remap(_soundManager);
    _tutorialController = map.Remap(_tutorialController);
}

// The save asset is looked up by name, with the standard asset name as the default when the scene
// gives none.
void Game::Deserialize(engine::SceneReader& reader) {
    _saveData = saves::SaveAssets::Get(reader.String("_saveData", saves::SaveData::kAssetName));
    // A failed read is only remembered here. The scene goes on loading, and OnAwake refuses to
    // start the island when the flag is false.
    _staticDataRead = _staticData.Load(reader);
    reader.ComponentRef("_levelView", _levelView);
    reader.ComponentRef("_soundManager", _soundManager);
    reader.ComponentRef("_tutorialController", _tutorialController);
}

// Collects every missing part instead of stopping at the first, so one log line tells a scene
// author all there is to add. Parts are looked up only through a parent that exists.
// InitializeServices dereferences most of these parts without a test, so a new unguarded
// dereference there needs a matching line here.
std::vector<std::string> Game::MissingViews() const {
    std::vector<std::string> missing;
    // Taking const void* lets one lambda accept pointers to unrelated view types; it compares them
    // with null and never dereferences them.
    auto need = [&missing](const void* part, const char* name) {
        if (part == nullptr) missing.emplace_back(name);
    };
    need(_saveData.get(), "_saveData");
    need(_soundManager.get(), "_soundManager");
    need(_levelView.get(), "_levelView");
    need(_tutorialController.get(), "_tutorialController");
    if (_levelView) {
        const views::units::PlayerUnitView* player = _levelView->PlayerView();
        need(player, "LevelView._playerView");
        if (player != nullptr) need(player->HealthView().get(), "PlayerUnitView._healthView");
        need(_levelView->CameraServiceView(), "LevelView._cameraServiceView");
        // The servers' parts are demanded only where the island has a Servers place, so a scene
        // without one is still complete.
        if (_levelView->LockedPlaceViews().Contains(places::PlaceId::Servers)) {
            const views::servers::ServersPlaceView* servers = _levelView->ServersPlaceView();
            need(servers, "LevelView._serversPlaceView");
            if (servers != nullptr) need(servers->ServersView(), "ServersPlaceView._serversView");
        }
        if (_levelView->LockedPlaceViews().Contains(places::PlaceId::Miners))
            need(MinersStorageViewOf(*_levelView), "the MinersStoragePlaceView of Miners with its _minersStorageView");
        // Cashiers have no such condition: rows 28, 41 to 44 and 48 are built on every island, so
        // the whole branch is required.
        const views::cashiers::CashiersPlacesView* cashiers = _levelView->Cashiers();
        need(cashiers, "LevelView._cashiers");
        if (cashiers != nullptr) {
            need(cashiers->PlayerCashier(), "CashiersPlacesView._playerCashier");
            need(cashiers->StopZoneView(), "CashiersPlacesView._stopZoneView");
            need(cashiers->MoneyStorage(), "CashiersPlacesView._moneyStorage");
            const views::cashiers::CashiersGradePlaceView* grades = cashiers->CashiersGradePlaceView();
            need(grades, "CashiersPlacesView._cashiersGradePlaceView");
            if (grades != nullptr) need(grades->StopZoneView(), "CashiersGradePlaceView._stopZoneView");
        }
        need(_levelView->ClientSpawnPointsView(), "LevelView._clientSpawnPointsView");
        // The callback of row 46 dereferences both of these pointers whenever it comes to run,
        // possibly long after start-up, so their absence has to be found here.
        if (_levelView->LockedPlaceViews().Contains(places::PlaceId::CookieSpawner)) {
            const views::spawners::CookieSpawnerPlaceView* cookies = _levelView->CookieSpawnerPlaceView();
            need(cookies, "LevelView._cookieSpawnerPlaceView");
            if (cookies != nullptr) need(cookies->CookieSpawnerView(), "CookieSpawnerPlaceView._cookieSpawnerView");
        }
    }
    // Without a level view, ui is null as well, so the list then names both _levelView and
    // LevelView._uiContainer.
    const views::hud::UIContainer* ui = _levelView ? _levelView->UIContainer() : nullptr;
    need(ui, "LevelView._uiContainer");
    if (ui != nullptr) {
        need(ui->LevelsUIView(), "UIContainer._levelsUIView");
        need(ui->LevelUpMenuView(), "UIContainer._levelUpMenuView");
        need(ui->ProgressionView(), "UIContainer._progressionView");
        need(ui->InventoryView(), "UIContainer._inventoryView");
        need(ui->QuestsMenu(), "UIContainer._questsMenu");
        need(ui->PlayerGradeUIView(), "UIContainer._playerGradeUIView");
        if (_levelView->LockedPlaceViews().Contains(places::PlaceId::Servers)) {
            const views::hud::GradeMenuView* menu = ui->ServersGradeUIView();
            need(menu, "UIContainer._serversGradeUIView");
            if (menu != nullptr) {
                // The row numbers are fixed by InitializeServices: 0 goes to the run speed upgrade
                // and 1 to the worker count upgrade.
                need(menu->GradeUIViews(0), "the servers' grade menu's row 0");
                need(menu->GradeUIViews(1), "the servers' grade menu's row 1");
                need(menu->MainGradeUIView(), "the servers' grade menu's main grade");
                need(menu->MainDescriptionView(), "the servers' grade menu's description");
            }
        }
        if (_levelView->LockedPlaceViews().Contains(places::PlaceId::Miners)) {
            need(ui->MinersStorageUiView(), "UIContainer._minersStorageUiView");
            const views::hud::GradeMenuView* menu = ui->MinersGradeUIView();
            need(menu, "UIContainer._minersGradeUIView");
            if (menu != nullptr) {
                // Here row 0 belongs to the miners' damage and row 1 to their count, while the
                // main grade raises the maximum size of their storage.
                need(menu->GradeUIViews(0), "the miners' grade menu's row 0");
                need(menu->GradeUIViews(1), "the miners' grade menu's row 1");
                need(menu->MainGradeUIView(), "the miners' grade menu's main grade");
                need(menu->MainDescriptionView(), "the miners' grade menu's description");
            }
        }
        const views::hud::GradeMenuView* cashiersMenu = ui->CashiersGradeUIView();
        need(cashiersMenu, "UIContainer._cashiersGradeUIView");
        if (cashiersMenu != nullptr) {
            // For the cashiers, row 0 is the cash count, row 1 the serve time, and the main grade
            // the profit.
            need(cashiersMenu->GradeUIViews(0), "the cashiers' grade menu's row 0");
            need(cashiersMenu->GradeUIViews(1), "the cashiers' grade menu's row 1");
            need(cashiersMenu->MainGradeUIView(), "the cashiers' grade menu's main grade");
            need(cashiersMenu->MainDescriptionView(), "the cashiers' grade menu's description");
        }
        need(ui->DialogView(), "UIContainer._dialogView");
        need(ui->TutorialArrow(), "UIContainer._tutorialArrow");
    }
    if (_staticData.currencyStaticData) {
        // Row 2 takes the CurrencyAnimation from this template without a test. A missing template
        // and a template without the component are reported by the same entry.
        const engine::GameObject* soft = _staticData.currencyStaticData->GetCurrencyAnimation(CurrencyId::Soft);
        need(soft ? soft->GetComponent<views::animations::CurrencyAnimation>() : nullptr,
             "the flying Soft item of _currencyStaticData");
    }
    return missing;
}

// Three checks run in a fixed order: static data, views, trees' data. The order matters, because
// LoadTreesData dereferences _levelView, which MissingViews has just shown to be present. A failed
// check logs an error and returns, which leaves this component in the scene without any services.
void Game::OnAwake() {
    StaticBehaviour::OnAwake();
    // Set ahead of the checks, so the frame rate holds even when the island does not start.
    engine::Engine::Current().SetTargetFrameRate(kTargetFrameRate);
    if (!_staticDataRead) {
        engine::Log::Error("Game: the island does not start: its static data did not read (see the lines above)");
        return;
    }
    if (const auto missing = MissingViews(); !missing.empty()) {
        std::string names;
        // The separator goes before each name but the first: two missing parts read as "_saveData,
        // _soundManager".
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Error("Game: the island does not start: missing " + names);
        return;
    }
    if (!LoadTreesData()) {
        engine::Log::Error("Game: the island does not start: its trees' data did not read (see the lines above)");
        return;
    }
    // Nobody awaits the task, so OnAwake returns while the pools are still being filled over the
    // following frames. Code that runs in that time must not expect the services to exist;
    // _initialized turns true when they do.
    engine::Forget(InitializeServices());
}

// One loader serves all the trees, so its error state covers every file. A tree whose file fails
// is left without data and the loop goes on, which gets all the broken files logged before the
// false result stops the island.
bool Game::LoadTreesData() {
    data::StaticDataLoader loader;
    for (const auto& view : _levelView->Trees())
        if (views::trees::TreesView* tree = view.get())
            if (const auto read = loader.Load<trees::TreesData>(tree->DataFile())) tree->SetData(*read);
    return !loader.HasErrors();
}

// When this comes while the pools are still filling, there may be nothing to dispose yet. The
// destructor of Disposables calls Dispose again, which then finds an empty list.
void Game::OnDestroy() {
    StaticBehaviour::OnDestroy();
    _disposables.Dispose();
}

// The island's services, built in one fixed order; the numbers are the rows of
// that order. A subsystem adds its rows at their numbered place: build the
// service from the services and views above it, wrap it in
// _disposables.Register(...) when it is disposable, and add it to
// IslandServices when the hand-over (SetServices) gives it out.
engine::Task<> Game::InitializeServices() {
    // The shared pointer lives in the coroutine's frame and keeps this object's memory valid
    // across the waits, even when the scene lets go of it meanwhile.
    auto self = engine::SharedFrom(this);
    // The token ties the waits to this object's life: if the island is destroyed during pooling,
    // the pending wait is cancelled and the rows below are not built for a dead scene.
    engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // The tutorial's move hint starts hidden; the arrow turns the player's head.
    views::hud::UIContainer& hud = *_levelView->UIContainer();
    // The hand may be absent, as MissingViews does not ask for it, hence the test. Hiding it
    // before the first wait keeps it from showing while the pools fill.
    if (views::hud::TutorialMoveHandView* hand = hud.TutorialHand()) hand->Hide();
    hud.TutorialArrow()->SetHeadAim(_levelView->PlayerView()->HeadLook());
    co_await PoolGameViews(token);

    // From here on, one frame: no further wait.
    saves::SaveData& save = *_saveData;
    // These references are taken after the wait, so none of them is carried over from an earlier
    // frame.
    views::level::LevelView& level = *_levelView;
    views::hud::UIContainer& ui = *level.UIContainer();
    const GameStaticData& data = _staticData;

    // 1
    _soundManager->Initialize(save.GameSettingsPtr());
    // 2
    _animationsFactory = std::make_shared<views::animations::AnimationsFactory>(
        data.animationsStaticData,
        data.currencyStaticData->GetCurrencyAnimation(CurrencyId::Soft)->GetComponent<views::animations::CurrencyAnimation>(),
        false);
    // 3
    _checksService = std::make_shared<checks::ChecksService>(save.Checks());
    // _services holds bare pointers only. The owner of this service is the _checksService member;
    // the services made through _disposables.Register are kept alive by that list. The pointers
    // are therefore good only until OnDestroy.
    _services.checksService = _checksService.get();
    // 4
    auto currencyService = _disposables.Register(std::make_shared<currencies::CurrencyService>(save.Currency()));
    // Many of the rows below take the currency service by reference, so it has to stay above them;
    // disposal in reverse order then ends its users first.
    _services.currencyService = currencyService.get();
    // 5
    auto levelsService = _disposables.Register(std::make_shared<levels::LevelsService>(
        save, save.LevelsSave(), *data.levelsStaticData, *currencyService, CurrencyId::Soft));
    // 6
    _disposables.Register(std::make_shared<levels::LevelsMenuController>(
        *levelsService, *ui.LevelsUIView(), [](int sceneIndex) { scenes::GatesManager::LoadScene(sceneIndex); }));
    // 7
    auto progressionService = _disposables.Register(
        std::make_shared<levels::ProgressionService>(save.ProgressionSave(), *data.progressionData, *currencyService));
    // Needed again by the level display in row 8, the quests in row 49 and the analytics in row
    // 50.
    _services.progressionService = progressionService.get();
    // 8
    _disposables.Register(
        levels::ProgressionUIController::Create(*ui.LevelUpMenuView(), *ui.ProgressionView(), *progressionService));
    // 9
    auto pickUpFactory = _disposables.Register(std::make_shared<resources::PickUpFactory>(*data.pickUpsStaticData));
    // 10
    auto sawPointsService =
        _disposables.Register(std::make_shared<trees::SawPointsService>(LiveViews(level.SawPoints())));
    // 11
    _spawnPointProvider = std::make_shared<givers::SpawnPointProvider>(level.GiversSpawnPoints());
    // 12
    auto playerBag = _disposables.Register(std::make_shared<resources::ResReceiver>(save.PlayerSave().Bag()));
    _services.playerBag = playerBag.get();
    // This is static data and not a built service, but it travels with the services because
    // objects that ask for it through ISetResVisualData are served by the same hand-over.
    _services.resVisualData = data.resVisualData.get();
    // 13
    views::units::PlayerUnitView& playerView = *level.PlayerView();
    // Rows 13, 17 and 19 take the player's view as a shared pointer, while other rows use the
    // plain reference.
    auto playerViewPtr = engine::SharedFrom(&playerView);
    // The last argument is the player's position at this moment, taken before row 19 builds the
    // controller that moves the player.
    auto respawnController = _disposables.Register(std::make_shared<player::RespawnController>(
        playerView.HealthView(), playerViewPtr, *playerBag, *sawPointsService, playerView.Position()));
    // 14
    auto giversGenerationService = _disposables.Register(std::make_shared<givers::GiversGenerationService>(
        *data.giversStaticData, *pickUpFactory, *_spawnPointProvider, *currencyService, *data.resVisualData,
        *data.currencyStaticData, *respawnController));
    // The rows for trees, damage, cookies, miners and bosses all use this service, so it must stay
    // above them.
    _services.giversGenerationService = giversGenerationService.get();
    // 15
    auto treesService = _disposables.Register(std::make_shared<trees::TreesService>(
        LiveViews(level.Trees()),
        [givers = std::weak_ptr<givers::GiversGenerationService>(giversGenerationService)](
            givers::GiverId id, engine::Vector3 position) {
            // The trees hold only a weak pointer to the giver service. A call that arrives after
            // that service was released does nothing, instead of reaching a dead object or
            // prolonging its life.
            if (auto generation = givers.lock()) generation->CreateNewGiver(id, position);
        }));
    // 16
    auto bagSizeController =
        _disposables.Register(std::make_shared<player::BagSizeController>(*playerBag, playerView.BagView()));
    // 17
    auto damager = std::make_shared<player::Damager>(data.playerStaticData->WeaponSettings(), *bagSizeController,
                                                     playerViewPtr, *giversGenerationService, *sawPointsService,
                                                     *treesService);
    // The damager works from the start. The storage workers, the miners and the grade menu openers
    // are different: they are activated by the place listeners of rows 45, 47 and 48.
    damager->Activate();
    _disposables.Register(damager);
    // 18
    auto takePickUpController = _disposables.Register(resources::TakePickUpController::Create(
        *bagSizeController, *currencyService, *pickUpFactory,
        [view = engine::Ref<views::units::PlayerUnitView>(&playerView)] {
            // The closure can outlive the player's view; once the view is gone it answers with the
            // origin instead of dereferencing it.
            return view ? view->Position() : engine::Vector3::Zero();
        },
        kPickUpUpdateTime));
    // 19
    auto moveController = _disposables.Register(
        player::PlayerMoveController::Create(playerViewPtr, input::InputController::Shared(), damager));
    // 20
    auto playerGradesController = _disposables.Register(std::make_shared<player::PlayerGradesController>(
        save.PlayerSave(), data.playerStaticData, *currencyService, *playerBag, *moveController,
        *takePickUpController, *damager, *respawnController, CurrencyId::PlayerEnergyPoints));
    // 21
    auto playerGradeUIController = _disposables.Register(std::make_shared<player::PlayerGradeUIController>(
        *playerGradesController, *ui.PlayerGradeUIView(), data.playerStaticData, *currencyService));
    // 22
    _disposables.Register(std::make_shared<views::hud::InventoryController>(*ui.InventoryView(), *playerBag,
                                                                            *currencyService, *data.resVisualData));
    // 23
    player_stop_items::PlayerStopItemsService::Views stopItemViews;
    // Items whose view no longer exists are dropped, so the service receives only ids with a live
    // view.
    for (const auto& [id, view] : level.PlayerStopItems())
        if (auto live = view.lock()) stopItemViews.Set(id, std::move(live));
    auto stopItemsService = _disposables.Register(
        std::make_shared<player_stop_items::PlayerStopItemsService>(moveController, std::move(stopItemViews)));
    // 24
    auto cameraService = _disposables.Register(
        std::make_shared<camera::CameraService>(engine::SharedFrom(level.CameraServiceView())));
    _services.cameraService = cameraService.get();
    // 25
    auto lockedPlacesService = _disposables.Register(std::make_shared<lockedplaces::LockedPlacesService>(
        save.LockedPlacesSave(), *data.lockedPlacesStaticData, *currencyService, level.LockedPlaceViews(),
        places::PlayerStopZones::Of(moveController), *_animationsFactory, playerView.BagView().Transform()));
    // Storages, converters and the place listeners below all take this service by reference.
    _services.lockedPlacesService = lockedPlacesService.get();
    // 26
    auto storageViews = StorageViews(level, *data.storageData);
    // The shelves receive their animation data before the service that works with them is
    // constructed. The map is moved into that service right after, so storageViews must not be
    // read below that point. A place without a shelf keeps its entry.
    for (auto& entry : storageViews)
        if (auto* shelf = entry.second->StorageView()) shelf->SetAnimationsStaticData(data.animationsStaticData);
    auto storageService = _disposables.Register(std::make_shared<production::StorageService>(
        save.StorageSaveData(), *data.storageData, moveController, *bagSizeController, std::move(storageViews),
        *lockedPlacesService, *data.resVisualData));
    _services.storageService = storageService.get();
    // 27
    production::ConvertersService::Views converterViews;
    // A place whose view has no converter is left out here, so the service sees only converters
    // that are really present in the scene.
    for (const auto& [id, place] : ConverterPlaceViews(level, *data.convertersStaticData))
        if (production::ConverterView* view = place->ConverterView()) {
            view->SetAnimationsStaticData(data.animationsStaticData);
            converterViews.Set(id, view);
        }
    production::ConvertersService::GradeMenus converterMenus;
    // Converter menus are optional: MissingViews does not ask for them, and an empty reference
    // simply means that no menu is passed for that converter.
    for (const auto& [id, menu] : ui.ConverterGradeUIViews())
        if (auto* live = menu.get()) converterMenus.Set(id, live);
    auto convertersService = _disposables.Register(std::make_shared<production::ConvertersService>(
        save.Converters(), *data.convertersStaticData, *currencyService, std::move(converterViews),
        std::move(converterMenus), *lockedPlacesService, places::PlayerStopZones::Of(moveController),
        *bagSizeController, *data.resVisualData));
    _services.convertersService = convertersService.get();
    // 28
    auto cashiersService = _disposables.Register(production::CashiersService::Create(
        save.Cashiers(), *data.cashierStaticData, *currencyService, *convertersService, *level.Cashiers(),
        moveController, *bagSizeController, _animationsFactory));
    // Has to come before the clients of row 30 and also before the servers' menu, whose main grade
    // belongs to this service.
    _services.cashiersService = cashiersService.get();
    // 29
    std::shared_ptr<production::StorageWorkersService> storageWorkersService;
    // Null on an island without a servers' place view. storageWorkersService then stays null too,
    // rows 33 to 36 and 45 are left out, and SetServices passes over the setters for storage
    // workers.
    views::servers::ServersView* serversView =
        level.ServersPlaceView() != nullptr ? level.ServersPlaceView()->ServersView() : nullptr;
    if (serversView != nullptr) {
        storageWorkersService = _disposables.Register(std::make_shared<production::StorageWorkersService>(
            save.StorageWorkersSave(), *data.storageWorkersStaticData, *storageService, *convertersService,
            *currencyService, *_gameDataState, serversView->Position(), moveController));
        _services.storageWorkersService = storageWorkersService.get();
    }
    // 30
    auto clientsService = _disposables.Register(
        production::ClientsService::Create(*level.ClientSpawnPointsView(), *data.generationSettings, *cashiersService,
                                           *storageService, _gameDataState, moveController));
    _services.clientsService = clientsService.get();
    // 31
    std::shared_ptr<production::MinersStorageService> minersStorageService;
    // The same lookup as in MissingViews. When it gives null, rows 31 and 32 build nothing, and
    // rows 37 to 40 and 47 are left out with them.
    if (production::MinersStorageView* minersStorageView = MinersStorageViewOf(level)) {
        // As with shelves and converters, the view gets its animation data before its service is
        // created.
        minersStorageView->SetAnimationsStaticData(data.animationsStaticData);
        minersStorageService = _disposables.Register(production::MinersStorageService::Create(
            save.MinersStorageSave(), *data.minersStorageStaticData, *minersStorageView, *currencyService,
            moveController, *bagSizeController, ConverterInputs(convertersService), *ui.MinersStorageUiView(),
            *data.resVisualData));
    }
    // 32
    std::shared_ptr<production::MinersService> minersService;
    // The miners' service exists only if the storage service does. Rows 39, 40 and 47 rely on
    // this: they test minersService alone and then dereference minersStorageService too.
    if (minersStorageService) {
        minersService = _disposables.Register(std::make_shared<production::MinersService>(
            *data.minersStaticData, save.MinersSave(), *currencyService, *giversGenerationService,
            minersStorageService, *_gameDataState));
        _services.minersService = minersService.get();
    }
    // Declared outside the block because the listener of row 45 needs it. It is set exactly when
    // storageWorkersService is, so that row tests only the service.
    std::shared_ptr<upgrades::ShowGradeMenuController> serversOpener;
    if (storageWorkersService) {
        // Two of the three upgrades in this menu belong to the workers' service; the main one is
        // the storage profit of the cashiers' service. The value types differ as well: run speed
        // is a float and the count an int, and the controller's template argument has to match.
        views::hud::GradeMenuView& serversMenu = *ui.ServersGradeUIView();
        // 33
        _disposables.Register(std::make_shared<upgrades::LevelUpGradeUIController<float>>(
            *serversMenu.GradeUIViews(0), storageWorkersService->RunSpeedLevelUpService(), *currencyService));
        // 34
        _disposables.Register(std::make_shared<upgrades::LevelUpGradeUIController<int>>(
            *serversMenu.GradeUIViews(1), storageWorkersService->CountLevelUpService(), *currencyService));
        // 35
        _disposables.Register(std::make_shared<upgrades::MainFloatUiController>(
            *serversMenu.MainGradeUIView(), *serversMenu.MainDescriptionView(),
            cashiersService->StorageProfitLevelUpService(), *currencyService));
        // 36
        serversOpener = _disposables.Register(std::make_shared<upgrades::ShowGradeMenuController>(
            serversView->StopZoneView(), places::PlayerStopZones::Of(moveController), serversMenu));
    }
    // Kept outside the block for row 47, and set exactly when minersService is.
    std::shared_ptr<upgrades::ShowGradeMenuController> minersOpener;
    if (minersService) {
        // The main grade uses the controller for several currencies, unlike the main grades of the
        // servers and the cashiers, which use MainFloatUiController.
        views::hud::GradeMenuView& minersMenu = *ui.MinersGradeUIView();
        // 37
        _disposables.Register(std::make_shared<upgrades::LevelUpGradeUIController<int>>(
            *minersMenu.GradeUIViews(0), minersService->DamageLevelUpService(), *currencyService));
        // 38
        _disposables.Register(std::make_shared<upgrades::LevelUpGradeUIController<int>>(
            *minersMenu.GradeUIViews(1), minersService->CountLevelUpService(), *currencyService));
        // 39
        _disposables.Register(std::make_shared<upgrades::MultiCurrencyLevelUpUIController<int>>(
            *minersMenu.MainGradeUIView(), *minersMenu.MainDescriptionView(),
            minersStorageService->MaxSizeLevelUpService(), *currencyService));
        // 40
        minersOpener = _disposables.Register(std::make_shared<upgrades::ShowGradeMenuController>(
            minersStorageService->View().StopZoneView(), places::PlayerStopZones::Of(moveController), minersMenu));
    }
    // This menu needs no condition, since MissingViews demands its rows and the cashiers' grade
    // place on every island.
    views::hud::GradeMenuView& cashiersMenu = *ui.CashiersGradeUIView();
    // 41
    _disposables.Register(std::make_shared<upgrades::LevelUpGradeUIController<int>>(
        *cashiersMenu.GradeUIViews(0), cashiersService->CashCountLevelUpService(), *currencyService));
    // 42
    _disposables.Register(std::make_shared<upgrades::LevelUpGradeUIController<float>>(
        *cashiersMenu.GradeUIViews(1), cashiersService->ServeTimeLevelUpService(), *currencyService));
    // 43
    _disposables.Register(std::make_shared<upgrades::MainFloatUiController>(
        *cashiersMenu.MainGradeUIView(), *cashiersMenu.MainDescriptionView(), cashiersService->ProfitLevelUpService(),
        *currencyService));
    // 44
    auto cashiersOpener = _disposables.Register(std::make_shared<upgrades::ShowGradeMenuController>(
        level.Cashiers()->CashiersGradePlaceView()->StopZoneView(), places::PlayerStopZones::Of(moveController),
        cashiersMenu));

    // 45
    if (storageWorkersService)
        _disposables.Register(std::make_shared<lockedplaces::LockedPlaceListener>(
            *lockedPlacesService, places::PlaceId::Servers,
            [workers = storageWorkersService.get(), opener = serversOpener.get()] {
                // The bare pointers in this callback stay valid as long as the listener does: it
                // is registered after both targets, so it is disposed and released before them.
                // The workers are activated before the menu that upgrades them can open.
                workers->Activate();
                opener->Activate();
            }));
    // 46
    _disposables.Register(std::make_shared<lockedplaces::LockedPlaceListener>(
        *lockedPlacesService, places::PlaceId::CookieSpawner,
        [this, moveController, giversGenerationService] {
            // The cookie service is created only when the CookieSpawner callback runs, and it
            // joins _disposables at that moment. Its place in the disposal order therefore depends
            // on when that happens. The closure keeps shared pointers to the two services it
            // passes on, so both still exist then.
            auto cookieSpawnService = _disposables.Register(std::make_shared<spawners::CookieSpawnService>(
                _saveData->CookieSave(), *_staticData.cookieStaticData,
                *_levelView->CookieSpawnerPlaceView()->CookieSpawnerView(), moveController, *giversGenerationService));
            // Initialize comes after registration, so the service already belongs to _disposables
            // when it starts to work.
            cookieSpawnService->Initialize();
        }));
    // 47
    if (minersService)
        _disposables.Register(std::make_shared<lockedplaces::LockedPlaceListener>(
            *lockedPlacesService, places::PlaceId::Miners,
            [miners = minersService.get(), storage = minersStorageService.get(), opener = minersOpener.get()] {
                // Miners first, then the storage they deliver to, and the menu opener last, so the
                // menu can open only when both are active.
                miners->Activate();
                storage->Activate();
                opener->Activate();
            }));
    // 48
    _disposables.Register(std::make_shared<lockedplaces::LockedPlaceListener>(
        *lockedPlacesService, places::PlaceId::CashierGrades, [opener = cashiersOpener.get()] { opener->Activate(); }));
    // 49
    auto questsService = _disposables.Register(std::make_shared<quests::QuestsService>(
        save.QuestsSaveData(), *data.questsStaticData, *progressionService));
    // The bosses' service is the only entry of _services filled later than this one, so the
    // hand-over has to wait for row 51.
    _services.questsService = questsService.get();
    // 50
    _disposables.Register(
        std::make_shared<analytics::AnalyticsService>(*levelsService, *questsService, *progressionService));
    // 51
    auto bossesSpawnService = _disposables.Register(std::make_shared<spawners::BossesSpawnService>(
        *giversGenerationService, save.BossesSaves(), *data.bossesStaticData));
    _services.bossesSpawnService = bossesSpawnService.get();
    // 52
    {
        // The hand-over must not move up: SetServices dereferences nearly every pointer in
        // _services without a test, and the last of them is filled by row 51.
        std::vector<ISetService*> quests;
        // Every quest goes into the list; SetServices finds out by casting which services each of
        // them wants. The bare pointers are used only during that call, while the static data
        // keeps the quests.
        for (const auto& quest : data.questsStaticData->Quests()) quests.push_back(quest.get());
        SetServices(quests, _services);
    }
    // 53
    _questsUIMenuController = _disposables.Register(std::make_shared<quests::QuestsUIMenuController>(
        *ui.QuestsMenu(), *questsService, *currencyService, *data.currencyStaticData));
    // 54
    std::vector<ISetService*> lockedConditions;
    // Held in a local until SetServices has returned, because lockedConditions contains only bare
    // pointers to these objects.
    const auto conditions = lockedPlacesService->GetLockedConditions();
    // Unlike the quests, a condition need not take any service; the cast drops those that do not.
    for (const auto& condition : conditions)
        if (auto* object = dynamic_cast<ISetService*>(condition.get())) lockedConditions.push_back(object);
    SetServices(lockedConditions, _services);
    // 55
    _dialogController = _disposables.Register(
        std::make_shared<dialogue::DialogController>(*ui.DialogView(), *data.helpersVisualLibrary));
    // 56: the script's waits end before the services they listen to are disposed
    tutorial::BaseTutorialController& tutorialController = *_tutorialController;
    // Initialize only passes the services in. The script itself starts at row 58, when automatic
    // saving exists and the island counts as initialized.
    tutorialController.Initialize(*_dialogController, *ui.TutorialArrow(), *lockedPlacesService, *_checksService,
                                  *giversGenerationService, *stopItemsService, *playerBag, *convertersService,
                                  *clientsService, *storageService, *cashiersService, *currencyService,
                                  *_questsUIMenuController, level, *damager, *cameraService, *playerGradeUIController,
                                  *questsService, *levelsService);
    // The controller is a scene component, yet it is registered like a service: the list shares
    // its ownership and disposes it ahead of everything registered above.
    _disposables.Register(engine::SharedFrom(&tutorialController));
    // 57
    _disposables.Register(analytics::AutoSaveService::Create(save, kSaveInterval, lockedPlacesService.get(),
                                                             *levelsService, questsService.get()));

    // Set after the last service is built and before the tutorial starts, so whatever the tutorial
    // triggers already finds the island ready.
    _initialized = true;
    engine::Log::Info("Game: island services built");
    // 58
    engine::Forget(tutorialController.StartTutorial());
}

// Fills the pools in groups, with waits in between, so that the work is spread over several
// frames. The sizes of the worker and item pools come from the last upgrade level, so they fit a
// fully upgraded island and not just its first day. The row numbers are a list of their own,
// separate from the rows of InitializeServices.
engine::Task<> Game::PoolGameViews(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    const GameStaticData& data = _staticData;

    // 2
    const currencies::CurrencyStaticData& currencies = *data.currencyStaticData;
    // A currency without a usable flying item loses only its pool: the error is logged and the
    // loop goes on. For Soft this cannot happen here, because MissingViews has already checked it.
    for (CurrencyId id : currencies.CurrencyAnimationIds()) {
        const engine::GameObject* flying = currencies.GetCurrencyAnimation(id);
        auto* item = flying ? flying->GetComponent<views::animations::CurrencyAnimation>() : nullptr;
        if (item == nullptr) {
            engine::Log::ErrorF("Currency Id {} not found in CurrencyStaticData animations!", currencies::ToString(id));
            continue;
        }
        pool::PoolManager::FillPool(item, kCurrencyPoolSize, 0, false);
    }

    // 3: each converter's output stack, then the stack of the storage of the same product, a frame each
    const resources::ResVisualData& visuals = *data.resVisualData;
    // Both maps are keyed by product, which lets one id find a converter and the storage that
    // takes its output.
    const auto converterPlaces = ConverterPlaceViews(*_levelView, *data.convertersStaticData);
    // Not const, because storages are removed as they are handled and the loop after this one
    // takes whatever is left.
    auto storagePlaces = StorageViews(*_levelView, *data.storageData);
    // Accepts a null place and a place without a shelf, giving null for both, so the callers need
    // a single test.
    auto storageLayout = [](views::storages::StoragePlaceView* place) {
        views::storages::StorageView* shelf = place ? place->StorageView() : nullptr;
        return shelf ? shelf->LayoutView() : nullptr;
    };
    for (resources::ResId id : data.convertersStaticData->AllConverterIds()) {
        engine::GameObject* product =
            visuals.GetResourceTemplate(data.convertersStaticData->GetConverterData(id)->OutputResource());
        // Find gives null when the data knows a converter that this island has no place for; view
        // and layout then become null as well and the step is passed over.
        production::ConverterPlaceView* const* place = converterPlaces.Find(id);
        production::ConverterView* view = place ? (*place)->ConverterView() : nullptr;
        if (production::IStackLayoutView* layout = view ? view->LayoutView() : nullptr) {
            layout->Initialize(product);
            // The wait sits inside the branch, so only a stack that was really laid out costs a
            // frame: three converter stacks and two storage stacks take five waits.
            co_await engine::Yield(token);
        }
        views::storages::StoragePlaceView* const* storage = storagePlaces.Find(id);
        if (views::storages::StorageLayoutView* layout = storageLayout(storage ? *storage : nullptr)) {
            layout->Initialize(product);
            co_await engine::Yield(token);
        }
        // Comes last because storage points into the map and must not be used after the removal. A
        // storage without a shelf is removed too, which keeps it out of the loop below.
        if (storage != nullptr) storagePlaces.Remove(id);
    }
    // A storage whose product no converter of the island makes still stacks its own resource.
    for (const auto& [id, place] : storagePlaces)
        if (views::storages::StorageLayoutView* layout = storageLayout(place))
            layout->Initialize(visuals.GetResourceTemplate(id));

    // 4: enough items for every worker's full bag and every client's largest order
    const production::GenerationSettings& generation = *data.generationSettings;
    const production::StorageWorkersStaticData& servers = *data.storageWorkersStaticData;
    // Both factors are taken at their last level. With 4 workers and a bag size of 5 there, the
    // workers can carry 20 items of one resource at once.
    const int carryCapacity = servers.WorkersCountByLevel().GetData(servers.WorkersCountByLevel().LastLevel()) *
                              servers.WorkersBagSizeByLevel().GetData(servers.WorkersBagSizeByLevel().LastLevel());
    for (resources::ResId id : visuals.ResIds()) {
        // Stays 0 for a resource that no client orders, which still gets enough copies for the
        // workers' bags.
        int largestOrder = 0;
        for (const resources::ResCount& line : generation.GetClientOptionByResId(id))
            largestOrder = std::max(largestOrder, line.Count());
        engine::GameObject* item = visuals.GetResourceTemplate(id);
        // A resource without a template is logged and skipped; the other resources still get their
        // pools.
        if (item == nullptr) {
            engine::Log::ErrorF("Res Id {} not found in ResVisualData animations!", resources::ToString(id));
            continue;
        }
        // Continuing the example of 20 carried items: order lines of 2 and 3 make the largest
        // order 3, and with 10 clients the pool gets 20 + 3 * 10 = 50 copies.
        pool::PoolManager::FillPool(item->transform(), carryCapacity + largestOrder * generation.MaxClientsCount(), 0,
                                    false);
    }
    co_await engine::Yield(token);

    // 5
    for (resources::ResId id : visuals.ResAnimationIds()) {
        // These are the flying copies of the resources, apart from the stacked items pooled above;
        // a resource without such an animation component is logged and skipped.
        const engine::GameObject* flying = visuals.GetAnimation(id);
        auto* item = flying ? flying->GetComponent<views::animations::CurrencyAnimation>() : nullptr;
        if (item == nullptr) {
            engine::Log::ErrorF("Res Id {} not found in ResVisualData animations!", resources::ToString(id));
            continue;
        }
        pool::PoolManager::FillPool(item, visuals.AnimMaxCount(), visuals.AnimMaxCount(), true);
    }
    co_await engine::Yield(token);

    // 6
    const production::MinersStaticData& miners = *data.minersStaticData;
    // The data may come without a miner's view, in which case there is nothing to pool. The count
    // is that of the last level, so buying more miners does not outgrow the pool.
    if (production::MinerView* miner = miners.GetMinerView()) {
        const auto& counts = miners.WorkersCountByLevel();
        pool::PoolManager::FillPool(miner, counts.GetData(counts.LastLevel()), 0, false);
    }

    // 7
    if (auto* server = servers.WorkerView()->GetComponent<production::StorageWorkerView>()) {
        const auto& counts = servers.WorkersCountByLevel();
        pool::PoolManager::FillPool(server, counts.GetData(counts.LastLevel()), 0, false);
    }

    // 8
    pool::PoolManager::FillPool(generation.ClientView(), generation.MaxTotalClientsCount(), 0, false);
    co_await engine::Yield(token);

    // 9
    const resources::PickUpsStaticData& pickUps = *data.pickUpsStaticData;
    // Every pick-up gets the same fixed number of copies, as no level or order in the data sets a
    // limit here.
    for (resources::PickUpId id : pickUps.AllIds())
        pool::PoolManager::FillPool(pickUps.GetPickUpView(id), kPickUpPoolSize, 0, false);
    // This last wait puts the building of the services into a frame of its own, away from the
    // pooling work.
    co_await engine::Yield(token);
}

// Gives each object the services it asks for by the setter interfaces it implements. Apart from
// the miners' and the storage workers' services, which some islands lack, every pointer used here
// must be filled before the call.
void Game::SetServices(const std::vector<ISetService*>& objects, const IslandServices& services) {
    // The setters in the hand-over's order: storages, progression, converters, currencies, checks,
    // the player's bag, locked places, quests, quest counters, cashiers, giver generation, camera,
    // miners, storage workers, resource visual data, bosses. Each joins at its place with its service.
    for (ISetService* object : objects) {
        // The tests are separate and not an else chain, because one object may implement several
        // setters: a quest that wants storages and currencies gets the storages first, then the
        // currencies. A null object fails every cast and is passed over.
        if (auto* setter = dynamic_cast<production::ISetStorageService*>(object))
            setter->SetService(*services.storageService);
        if (auto* setter = dynamic_cast<levels::ISetProgressionService*>(object))
            setter->SetService(*services.progressionService);
        if (auto* setter = dynamic_cast<production::ISetConverterService*>(object))
            setter->SetService(*services.convertersService);
        if (auto* setter = dynamic_cast<currencies::ISetCurrencyService*>(object))
            setter->SetService(*services.currencyService);
        if (auto* setter = dynamic_cast<checks::ISetChecksService*>(object)) setter->SetService(*services.checksService);
        if (auto* setter = dynamic_cast<resources::ISetResReceiver*>(object)) setter->SetService(*services.playerBag);
        if (auto* setter = dynamic_cast<lockedplaces::ISetLockedPlacesService*>(object))
            setter->SetService(*services.lockedPlacesService);
        if (auto* setter = dynamic_cast<quests::ISetQuestsService*>(object)) setter->SetService(*services.questsService);
        // The counters have no entry of their own in IslandServices; they are reached through the
        // quests' service.
        if (auto* setter = dynamic_cast<quests::ISetQuestCountService*>(object))
            setter->SetService(services.questsService->CountService());
        if (auto* setter = dynamic_cast<production::ISetCashiersService*>(object))
            setter->SetService(*services.cashiersService);
        if (auto* setter = dynamic_cast<givers::ISetGiversGenerationService*>(object))
            setter->SetService(*services.giversGenerationService);
        if (auto* setter = dynamic_cast<camera::ISetCameraService*>(object)) setter->SetService(*services.cameraService);
        // On an island without miners the setter is not called at all, so an object that
        // implements it has to manage without the service.
        if (auto* setter = dynamic_cast<production::ISetMinersService*>(object); setter && services.minersService)
            setter->SetService(*services.minersService);
        // The same holds for storage workers on an island without servers.
        if (auto* setter = dynamic_cast<production::ISetStorageWorkersService*>(object);
            setter && services.storageWorkersService)
            setter->SetService(*services.storageWorkersService);
        if (auto* setter = dynamic_cast<resources::ISetResVisualData*>(object))
            setter->SetService(*services.resVisualData);
        // Depends on the entry that is filled last, in row 51; a hand-over before that row would
        // dereference a pointer not yet set.
        if (auto* setter = dynamic_cast<spawners::ISetBossesSpawnService*>(object))
            setter->SetService(*services.bossesSpawnService);
    }
}

}  // namespace zorez::game
