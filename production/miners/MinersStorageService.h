#pragma once
// The miners' storage: the depot the miners unload into and the player takes
// resources from. Every kind has the same capacity, set by the size level; a
// kind's count rises when the miner's items have landed and falls at once
// when the player takes some. Its panel pops up while the player is within 4
// units (from Activate on) and a tap on a kind's button moves as much of it
// as fits into the player's bag.
//
// Held by shared_ptr: an unload in flight keeps the service until it lands.
#include <functional>
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/resources/ResChangeEvent.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/MinersStorageSave.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/async/Delegates.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/player/PlayerTrigger.h"
#include "production/miners/IMinersStorageView.h"
#include "production/miners/MinersStorageStaticData.h"
#include "upgrades/grades/MultiCurrencyLevelUpService.h"

namespace zorez::production {

class MinersStorageService : public std::enable_shared_from_this<MinersStorageService> {
public:
    using ResId = resources::ResId;
    // The input of every converter in play, in the converters' order.
    using ConverterInputs = std::function<std::vector<ResId>()>;

    static constexpr float kPlayerRange = 4.f;
    static constexpr float kPlayerPollInterval = 0.5f;

    engine::Event<int> EventMaxSizeChanged;
    engine::Event<const resources::ResChangeEvent&> EventResChanged;

    // Every argument but the move controller outlives the service (the save
    // also any unload still in flight).
    static std::shared_ptr<MinersStorageService> Create(
        saves::MinersStorageSave& save, const MinersStorageStaticData& staticData,
        IMinersStorageView& view, currencies::CurrencyService& currencyService,
        std::shared_ptr<player::PlayerMoveController> playerController, player::BagSizeController& playerBag,
        ConverterInputs converterInputs, views::hud::MinersStorageUiView& uiView,
        const resources::ResVisualData& visualData);
    MinersStorageService(const MinersStorageService&) = delete;
    MinersStorageService& operator=(const MinersStorageService&) = delete;

    // Starts the player trigger; a second call changes nothing.
    void Activate();

    int Count(ResId id) const { return _save->Storage().Count(id); }
    // The room left for the kind; never below 0, also when overlapping
    // unloads filled the kind past the capacity.
    int CountFree(ResId id) const;
    // Among the converters' inputs, the one held least of (the earlier on a
    // tie); Res_1 without converters.
    ResId MinResourceId() const;
    std::vector<ResId> EnabledConverters() const { return _converterInputs(); }
    bool IsFull() const { return _save->Storage().TotalCount() >= _maxSize; }
    int MaxSize() const { return _maxSize; }
    IMinersStorageView& View() const { return *_view; }
    resources::ResSave& Storage() const { return _save->Storage(); }
    upgrades::MultiCurrencyLevelUpService<int>& MaxSizeLevelUpService() const { return *_maxSizeLevelUpService; }

    // A miner's unload: as much as there is room for at the start flies in
    // from the point and is counted when it has landed; nothing for an amount
    // of 0 or less or a full kind.
    engine::Task<> AddIn(ResId id, int amount, tools::Delegates::GetVector fromPosition);
    // Hands out up to the amount at once; the items fly to the transform.
    void GetOut(ResId id, int amount, engine::Transform* toTransform);

    void OnPlayerEnter();
    void OnPlayerExit();
    void OnResourceClicked(ResId id);
    void SetMaxSize(const int& maxSize);
    void OnCountChangedInEditor(const saves::IntChangeSaveDataEvent<ResId>& changeEvent);
    void OnMaxSizeEditorChange();

    void Dispose();

private:
    MinersStorageService(saves::MinersStorageSave& save, IMinersStorageView& view,
                         std::shared_ptr<player::PlayerMoveController> playerController,
                         player::BagSizeController& playerBag, ConverterInputs converterInputs,
                         const resources::ResVisualData& visualData);
    void Initialize(const MinersStorageStaticData& staticData, currencies::CurrencyService& currencyService,
                    views::hud::MinersStorageUiView& uiView);
    void RaiseResChanged(ResId id, int previous);

    saves::MinersStorageSave* _save;
    IMinersStorageView* _view;
    std::shared_ptr<player::PlayerMoveController> _playerController;
    player::BagSizeController* _playerBag;
    ConverterInputs _converterInputs;
    const resources::ResVisualData* _visualData;
    std::unique_ptr<upgrades::MultiCurrencyLevelUpService<int>> _maxSizeLevelUpService;
    std::shared_ptr<player::PlayerTrigger> _playerTrigger;
    views::hud::MinersStorageUiView* _uiView = nullptr;
    int _maxSize = 0;
    bool _isDisposed = false;
};

}  // namespace zorez::production
