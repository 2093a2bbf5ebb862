#pragma once
// One converter in play: loads inputs, turns each full batch into a product
// after the conversion time of game time, hands products out, prices them and
// owns the three grades of the converter. At start it makes the products of the
// whole conversion times that passed on the UTC clock since the last conversion.
#include <memory>
#include <string>

#include "core/currencies/CurrencyService.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/ConverterSave.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "production/converters/ConverterData.h"
#include "production/converters/IConverterView.h"
#include "upgrades/grades/LevelUpService.h"
#include "upgrades/grades/MultiCurrencyLevelUpService.h"

namespace zorez::production {

class ConverterController : public std::enable_shared_from_this<ConverterController> {
public:
    engine::Event<> EventChanged;
    engine::Event<int> EventConverted;
    engine::Event<> EventStopped;
    engine::Event<resources::ResId, const numbers::BigValue&> EventPriceChanged;

    // Builds the controller, makes the products of the time the game was away and
    // starts the timer loop. The view, data and currency service outlive it.
    static std::shared_ptr<ConverterController> Create(IConverterView& view, std::shared_ptr<saves::ConverterSave> save,
                                                       const ConverterData& data,
                                                       currencies::CurrencyService& currencyService,
                                                       const resources::ResVisualData& resVisualData);
    ConverterController(const ConverterController&) = delete;
    ConverterController& operator=(const ConverterController&) = delete;

    resources::ResId InputResId() const { return _data->InputResource(); }
    resources::ResId OutputResId() const { return _data->OutputResource(); }
    int InCount() const { return _save->CountIn; }
    int OutCount() const { return _save->CountOut; }
    int InCountToConvert() const { return _data->InCountToConvert(); }
    // Whole batches loaded; none when a product takes no inputs.
    int ConvertableCount() const;
    bool IsCanConvert() const { return ConvertableCount() > 0; }
    bool IsConverted() const { return _isConverted; }
    const std::string& LastConvertTime() const { return _save->LastConvertTime; }
    int MaxLevel() const { return _data->MaxLevel(); }
    IConverterView& View() const { return *_view; }
    // The price of one product: the price level's value times the profit factor, truncated.
    numbers::BigValue GetPrice() const;
    // Whole conversion times elapsed on the UTC clock since the last conversion.
    int ConvertableCountFromLastTime() const;

    upgrades::LevelUpService<float>& ConvertDurationLevelUpService() { return *_convertDurationLevelUpService; }
    upgrades::MultiCurrencyLevelUpService<float>& PriceMultiplierLevelUpService() {
        return *_priceMultiplierLevelUpService;
    }
    upgrades::LevelUpService<numbers::BigValue>& PriceLevelUpService() { return *_priceLevelUpService; }

    // Loads inputs flying in from `inPosition`; nothing happens for 0.
    void AddIn(int amount, tools::Delegates::GetVector inPosition);
    // The caller has checked that a product is waiting.
    void GetOutOne(engine::Transform* toTransform);
    // Hands out up to `amount` products to a carrier's tray.
    void GetOut(int amount, IClientResCountView* resCountView);
    // Makes `amount` products of the loaded inputs and stamps the time.
    void Convert(int amount);

    void SetConvertTime(float time);
    void SetPriceMultiplier(float factor);
    void SetPrice(const numbers::BigValue& price);
    void OnEditorChanges();
    void Dispose();

private:
    ConverterController(IConverterView& view, std::shared_ptr<saves::ConverterSave> save, const ConverterData& data,
                        currencies::CurrencyService& currencyService, const resources::ResVisualData& resVisualData);
    void StartConvertProcess();
    void ConvertFromLastTime();
    void TryStartTimer();
    engine::Task<> Timer(engine::CancellationToken token);
    engine::Task<> ConvertAsync(engine::CancellationToken token);
    void RaisePriceChanged();

    IConverterView* _view;
    std::shared_ptr<saves::ConverterSave> _save;
    const ConverterData* _data;
    std::unique_ptr<upgrades::LevelUpService<float>> _convertDurationLevelUpService;
    std::unique_ptr<upgrades::MultiCurrencyLevelUpService<float>> _priceMultiplierLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<numbers::BigValue>> _priceLevelUpService;
    currencies::CurrencyService* _currencyService;
    float _convertTime = 0.f;
    float _priceMultiplier = 0.f;
    numbers::BigValue _price;
    bool _isConverted = false;
    engine::CancellationTokenSource _cts;
    engine::ListenerId _convertTimeListener{};
};

}  // namespace zorez::production
