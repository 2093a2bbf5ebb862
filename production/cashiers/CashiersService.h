#pragma once
// The island's cashier desks: the hired cashiers (a Gems grade of their
// number), the player's desk taken by stopping in its zone, the choice of a
// desk for each client, the four cashier grades and the cash pile.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/resources/IResBag.h"
#include "core/saves/CashiersSaveData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/player/PlayerStopZone.h"
#include "production/cashiers/CashierController.h"
#include "production/cashiers/CashierStaticData.h"
#include "production/cashiers/ICashiersPlacesView.h"
#include "production/cashiers/IConverterPrices.h"
#include "production/cashiers/MoneyStorageController.h"
#include "upgrades/grades/LevelUpService.h"
#include "upgrades/grades/MultiCurrencyLevelUpService.h"

namespace zorez::production {

class CashiersService : public std::enable_shared_from_this<CashiersService> {
public:
    static constexpr float kShowPlaceTime = 2.f;
    static constexpr float kWaitLineDistance = 1.f;

    engine::Event<CashierController&> EventCashierAdded;
    engine::Event<CashierController&> EventPlayerRemoved;
    engine::Event<CashierController&> EventPlayerAdded;
    engine::Event<const resources::ResCount&> EventSell;
    engine::Event<> EventCashiersCountChanged;

    // The save, the static data, the currency service, the prices, the views and the bag outlive the service.
    static std::shared_ptr<CashiersService> Create(
        saves::CashiersSaveData& cashiersSaveData, const CashierStaticData& staticData,
        currencies::CurrencyService& currencyService, IConverterPrices& convertersService,
        ICashiersPlacesView& cashierViews, std::shared_ptr<player::PlayerMoveController> playerMoveController,
        resources::IResBag& bagSizeController,
        std::shared_ptr<views::animations::AnimationsFactory> currencyAnimationsFactory);
    CashiersService(const CashiersService&) = delete;
    CashiersService& operator=(const CashiersService&) = delete;

    upgrades::LevelUpService<float>& ServeTimeLevelUpService() const { return *_serveTimeLevelUpService; }
    upgrades::LevelUpService<int>& CashCountLevelUpService() const { return *_cashCountLevelUpService; }
    upgrades::MultiCurrencyLevelUpService<float>& ProfitLevelUpService() const { return *_profitLevelUpService; }
    upgrades::MultiCurrencyLevelUpService<float>& StorageProfitLevelUpService() const {
        return *_storageProfitLevelUpService;
    }
    CashierController* PlayerCashierController() const { return _playerCashierController.get(); }
    IPlayerCashierView& PlayerCashierView() const { return *_cashierViews->PlayerCashier(); }
    engine::Vector3 PlayerStopZonePosition() const;
    int PlayerWaitingClientsCount() const;
    const std::vector<std::shared_ptr<CashierController>>& Cashiers() const { return _cashiers; }
    MoneyStorageController& MoneyStorage() const { return *_moneyStorage; }

    // The desk with the shortest line, hired cashiers first on a tie; none when no desk is in use.
    bool TryGetBestCashier(std::shared_ptr<CashierController>& cashier) const;
    // Enters the client into the player's waiting line and gives its place there.
    engine::Vector3 PositionInPlayerWaitLine(std::shared_ptr<ILineClient> client);
    // The cashiers' grade place's camera for 2 s of real time.
    engine::Task<> ShowCashiersGradePlace(engine::CancellationToken token);
    void Dispose();

private:
    CashiersService(saves::CashiersSaveData& cashiersSaveData, const CashierStaticData& staticData,
                    currencies::CurrencyService& currencyService, IConverterPrices& convertersService,
                    ICashiersPlacesView& cashierViews);

    void ApplyLevels();
    void SetCashiersCount(const int& count);
    std::shared_ptr<CashierController> GetNewCashier(ICashierView& view, float serveDuration);
    void RemoveCashier(const std::shared_ptr<CashierController>& cashier);
    void OnPlayerStopped();
    void OnPlayerMove();
    void UpdateServeDuration(const float& seconds);
    void UpdateProfitLevel(const float& factor);
    void UpdateStorageProfitLevel(const float& factor);
    void UpdatePriceMultiplier();
    void OnSell(const resources::ResCount& line);

    saves::CashiersSaveData* _cashiersSaveData;
    const CashierStaticData* _staticData;
    currencies::CurrencyService* _currencyService;
    IConverterPrices* _convertersService;
    ICashiersPlacesView* _cashierViews;
    std::unique_ptr<upgrades::LevelUpService<int>> _cashCountLevelUpService;
    std::shared_ptr<player::PlayerStopZone> _stopZone;
    std::unique_ptr<upgrades::LevelUpService<float>> _serveTimeLevelUpService;
    std::unique_ptr<upgrades::MultiCurrencyLevelUpService<float>> _profitLevelUpService;
    std::unique_ptr<upgrades::MultiCurrencyLevelUpService<float>> _storageProfitLevelUpService;
    std::vector<std::shared_ptr<CashierController>> _cashiers;
    std::shared_ptr<CashierController> _playerCashierController;
    std::shared_ptr<MoneyStorageController> _moneyStorage;
    float _serveClientDuration = 0.f;
    std::vector<std::shared_ptr<ILineClient>> _orders;
    bool _disposed = false;
};

}  // namespace zorez::production
