/*
 * Runs a converter on the counts kept in a shared save, with the view following each change.
 * Create first settles the products earned since the saved stamp, then starts the timer loop,
 * which makes one product per round and ends when no full batch is left. AddIn starts the loop
 * again if it is resting. Products are made in Convert alone, which moves the counts, stamps the
 * time and raises the events. Grade upgrades reach the running converter through listeners that
 * replace the cached time, factor and price.
 */
#include "production/converters/ConverterController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "hunt/spawners/SavedUtcTime.h"

namespace zorez::production {

namespace {

// Single-precision quotient truncated toward zero, saturating at the int range (NaN gives 0).
int TruncateSaturated(float quotient) {
    // NaN fails both comparisons below, and casting it or an out-of-range value to int is
    // undefined, so these cases are settled before the cast.
    if (std::isnan(quotient)) return 0;
    if (quotient >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (quotient <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(quotient);
}

}  // namespace

std::shared_ptr<ConverterController> ConverterController::Create(IConverterView& view,
                                                                 std::shared_ptr<saves::ConverterSave> save,
                                                                 const ConverterData& data,
                                                                 currencies::CurrencyService& currencyService,
                                                                 const resources::ResVisualData& resVisualData) {
    std::shared_ptr<ConverterController> controller(
        new ConverterController(view, std::move(save), data, currencyService, resVisualData));
    // Kept out of the constructor because Timer calls shared_from_this, which needs a shared_ptr
    // that already owns the object. Products made here raise their events before a caller can have
    // subscribed.
    controller->StartConvertProcess();
    return controller;
}

ConverterController::ConverterController(IConverterView& view, std::shared_ptr<saves::ConverterSave> save,
                                         const ConverterData& data, currencies::CurrencyService& currencyService,
                                         const resources::ResVisualData& resVisualData)
    : _view(&view), _save(std::move(save)), _data(&data), _currencyService(&currencyService) {
    _convertDurationLevelUpService = std::make_unique<upgrades::LevelUpService<float>>(
        _data->ConvertDurations(), _save->DurationLevel, *_currencyService, currencies::CurrencyId::Soft);
    _convertTimeListener =
        _convertDurationLevelUpService->EventLevelUp.Add([this](const float& time) { SetConvertTime(time); });
    // The level-up event reports later changes, so the value of the saved level has to be read
    // once here.
    _convertTime = _convertDurationLevelUpService->GetLevelData();

    _priceMultiplierLevelUpService = std::make_unique<upgrades::MultiCurrencyLevelUpService<float>>(
        _data->ProfitMultiplier(), _save->ProfitLevel, *_currencyService);
    _priceMultiplierLevelUpService->EventLevelUp.Add([this](const float& factor) { SetPriceMultiplier(factor); });
    SetPriceMultiplier(_priceMultiplierLevelUpService->GetLevelData());

    _priceLevelUpService = std::make_unique<upgrades::LevelUpService<numbers::BigValue>>(
        _data->Price(), _save->PriceLevel, *_currencyService, currencies::CurrencyId::Soft);
    _priceLevelUpService->EventLevelUp.Add([this](const numbers::BigValue& price) { SetPrice(price); });
    SetPrice(_priceLevelUpService->GetLevelData());

    const resources::ResId in = InputResId();
    const resources::ResId out = OutputResId();
    // Init comes before the amounts because the view divides the input count by the batch size it
    // receives here.
    _view->Init(resVisualData.GetResourceTemplate(out), resVisualData.GetAnimation(in),
                resVisualData.GetAnimation(out), resVisualData.GetColor(in), InCountToConvert());
    _view->SetIcons(resVisualData.GetIcon(in), resVisualData.GetIcon(out));
    _view->SetOutAmount(_save->CountOut);
    _view->SetInAmount(_save->CountIn);
    _view->SetWorkState(false);
    _view->SetProgress(1.f);
}

int ConverterController::ConvertableCount() const {
    const int perProduct = InCountToConvert();
    // Integer division leaves a partial batch waiting: 7 inputs at 3 per product give 2. The check
    // also prevents a division by zero.
    return perProduct > 0 ? _save->CountIn / perProduct : 0;
}

numbers::BigValue ConverterController::GetPrice() const { return _price * _priceMultiplier; }

int ConverterController::ConvertableCountFromLastTime() const {
    const auto now = engine::Time::UtcNow();
    spawners::SavedUtcTime::Time stamp;
    const bool isStamped = spawners::SavedUtcTime::TryParse(_save->LastConvertTime, stamp);
    // A stamp that does not parse counts as no time passed, so a converter without a past
    // conversion earns nothing.
    const float elapsed =
        isStamped ? static_cast<float>(std::chrono::duration<double>(now - stamp).count()) : 0.f;
    // 95 seconds at 10 seconds per product give 9. A conversion time of zero gives infinity or
    // NaN, which the helper turns into INT_MAX or 0.
    return TruncateSaturated(elapsed / _convertTime);
}

void ConverterController::AddIn(int amount, tools::Delegates::GetVector inPosition) {
    if (amount == 0) return;
    const int from = _save->CountIn;
    // The save takes the whole amount at once, while the view's flights catch up later from the
    // two counts passed below.
    _save->CountIn += amount;
    if (EventChanged.HasListeners()) EventChanged.Invoke();
    _view->SetInAmount(_save->CountIn);
    engine::Forget(_view->AddInCount(from, _save->CountIn, std::move(inPosition)));
    TryStartTimer();
}

void ConverterController::GetOutOne(engine::Transform* toTransform) {
    --_save->CountOut;
    // The view lowers its own shown count when the flight starts, so no amount is sent to it here.
    engine::Forget(_view->RemoveOne(toTransform));
    if (EventChanged.HasListeners()) EventChanged.Invoke();
}

void ConverterController::GetOut(int amount, IClientResCountView* resCountView) {
    // With 3 products waiting, a request for 5 hands out 3; an empty converter or a negative
    // request ends at the next check.
    if (amount > _save->CountOut) amount = _save->CountOut;
    if (amount <= 0) return;
    _save->CountOut -= amount;
    engine::Forget(_view->RemoveCount(amount, resCountView));
    if (EventChanged.HasListeners()) EventChanged.Invoke();
}

void ConverterController::Convert(int amount) {
    // Does not check the stock, so callers first make sure that enough batches are loaded. At 3
    // inputs per product, an amount of 2 takes 6 inputs.
    _save->CountIn -= amount * InCountToConvert();
    _save->CountOut += amount;
    _save->LastConvertTime = spawners::SavedUtcTime::Format(spawners::SavedUtcTime::Now());
    _view->SetOutAmount(_save->CountOut);
    _view->SetInAmount(_save->CountIn);
    if (EventChanged.HasListeners()) EventChanged.Invoke();
    if (EventConverted.HasListeners()) EventConverted.Invoke(amount);
}

void ConverterController::SetConvertTime(float time) { _convertTime = time; }

void ConverterController::SetPriceMultiplier(float factor) {
    _priceMultiplier = factor;
    RaisePriceChanged();
}

void ConverterController::SetPrice(const numbers::BigValue& price) {
    _price = price;
    RaisePriceChanged();
}

void ConverterController::RaisePriceChanged() {
    if (EventPriceChanged.HasListeners()) EventPriceChanged.Invoke(OutputResId(), GetPrice());
}

void ConverterController::OnEditorChanges() {
    // Reads the three grade values again and tries the timer, since a changed batch size may make
    // the loaded inputs enough for a product.
    _convertTime = _convertDurationLevelUpService->GetLevelData();
    SetPriceMultiplier(_priceMultiplierLevelUpService->GetLevelData());
    SetPrice(_priceLevelUpService->GetLevelData());
    if (EventChanged.HasListeners()) EventChanged.Invoke();
    TryStartTimer();
}

void ConverterController::Dispose() {
    _convertDurationLevelUpService->EventLevelUp.Remove(_convertTimeListener);
    // Ends the timer loop, which otherwise holds a reference to this controller while it runs.
    _cts.Cancel();
    _cts.Dispose();
    EventChanged.Clear();
}

void ConverterController::StartConvertProcess() {
    ConvertFromLastTime();
    TryStartTimer();
}

void ConverterController::ConvertFromLastTime() {
    const int elapsedCount = ConvertableCountFromLastTime();
    if (elapsedCount < 1) return;
    // Limited by both time and stock: 9 elapsed conversions with 4 batches loaded make 4. Convert
    // stamps the present time, so the unused time is dropped.
    const int amount = std::min(ConvertableCount(), elapsedCount);
    if (amount >= 1) Convert(amount);
}

void ConverterController::TryStartTimer() {
    // Lets one loop run at a time. Inputs added meanwhile are picked up by its next
    // ConvertableCount check.
    if (_isConverted || ConvertableCount() < 1) return;
    engine::Forget(Timer(_cts.Token()));
}

engine::Task<> ConverterController::Timer(engine::CancellationToken token) {
    // Keeps the controller alive across the waits, even if its other owners let go.
    auto self = shared_from_this();
    _isConverted = true;
    _view->SetWorkState(true);
    while (ConvertableCount() > 0 && !token.IsCancellationRequested()) {
        _view->SetProgress(1.f);
        _view->SetProgress(0.f, _convertTime);
        // The time is read anew each round, so an upgrade during a wait applies from the next
        // product.
        co_await engine::Delay(_convertTime, token);
        // The stock may have changed during the wait, so it is checked again before a product
        // takes flight.
        if (token.IsCancellationRequested() || ConvertableCount() < 1) {
            _isConverted = false;
            co_return;
        }
        co_await ConvertAsync(token);
        if (token.IsCancellationRequested()) {
            _isConverted = false;
            co_return;
        }
    }
    _view->SetWorkState(false);
    _isConverted = false;
    if (EventStopped.HasListeners()) EventStopped.Invoke();
}

engine::Task<> ConverterController::ConvertAsync(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // Passes the count from before this product. The view shows it on landing, and Convert then
    // writes the current count over it.
    co_await _view->ConvertOne(_save->CountOut);
    // The island may have been bought (and this save emptied) while the product flew.
    if (token.IsCancellationRequested() || ConvertableCount() < 1) co_return;
    Convert(1);
}

}  // namespace zorez::production
