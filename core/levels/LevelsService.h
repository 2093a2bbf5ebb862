#pragma once
// The islands: the saved index, the price of the next island and its purchase,
// which resets the island-scoped saves.
#include "core/currencies/CurrencyId.h"
#include "core/currencies/CurrencyService.h"
#include "core/levels/LevelData.h"
#include "core/levels/LevelsSave.h"
#include "core/levels/LevelsStaticData.h"
#include "core/saves/IResetLevelSaves.h"
#include "engine/core/Event.h"

namespace zorez::levels {

class LevelsService {
public:
    // The current IsCanBuyLevel, on every change of the island currency.
    engine::Event<bool> EventCanPayLevelChanged;
    // After a purchase, with the new current island's data.
    engine::Event<const LevelData&> EventBuyLevel;

    // Every argument outlives the service.
    LevelsService(saves::IResetLevelSaves& toResetSaves, LevelsSave& save, const LevelsStaticData& staticData,
                  currencies::CurrencyService& currencyService, currencies::CurrencyId currencyId);
    ~LevelsService() { Dispose(); }
    LevelsService(const LevelsService&) = delete;
    LevelsService& operator=(const LevelsService&) = delete;

    int Level() const { return _save->Level; }
    const LevelData& CurrentLevelData() const { return _staticData->GetLevelData(Level()); }
    const LevelData& GetLevelData(int level) const { return _staticData->GetLevelData(level); }
    int MapSceneIndex() const { return CurrentLevelData().SceneIndex; }
    const numbers::BigValue& NextLevelPrice() const { return CurrentLevelData().NextLevelPrice; }
    // False once this island was bought.
    bool IsCanBuyLevel() const {
        return !_isLevelBought && _currencyService->IsHave(_currencyId, NextLevelPrice());
    }

    // Spends the price, moves to the next island, resets the island-scoped saves
    // and raises EventBuyLevel; false, changing nothing, when it cannot be paid.
    // One purchase per island: once one succeeded, every later call gives false,
    // since this island's currency service reads the saves from before the reset.
    bool TryBuyLevel();
    bool IsLevelBought() const { return _isLevelBought; }

    void Dispose();

private:
    void OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change);

    saves::IResetLevelSaves* _toResetSaves;
    LevelsSave* _save;
    const LevelsStaticData* _staticData;
    currencies::CurrencyService* _currencyService;
    currencies::CurrencyId _currencyId;
    bool _isLevelBought = false;
    bool _disposed = false;
};

}  // namespace zorez::levels
