/*
 * Turns a stop in the zone into a payment and the payment into flying coins. The stop handler only
 * calls Pay; the coins start from the buy service's EventPartPayed, which Pay raises before it
 * returns, so the money is already spent and saved when the first coin leaves. The coin tasks call
 * shared_from_this, so the controller has to be owned by a shared_ptr. Its two listeners capture a
 * plain this, so the owner must call Dispose before letting go.
 */
#pragma once
// A buildable place: each stop in its zone pays as much of the rest of the
// price as the player holds, then coins fly from the bag to the pay view while
// its remaining amount counts down. EventBought comes after the completing
// payment's last coin. A running coin animation keeps the controller alive and
// ends with the island's scene (the pay view's destruction).
#include <cmath>
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCombinators.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/AnimationsFactory.h"
#include "framework/feedback/SoundManager.h"
#include "framework/numbers/FloatExtensions.h"
#include "upgrades/places/BuildAblePlaceView.h"
#include "upgrades/places/BuyService.h"
#include "upgrades/places/IStopZone.h"

namespace zorez::buildplaces {

template <class T>
class BuildPlaceController : public std::enable_shared_from_this<BuildPlaceController<T>> {
public:
    // A payment of the whole price flies this many coins, and each coin stands for a twentieth of
    // the price.
    static constexpr int kMaxCoins = 20;
    // Seconds between the starts of two coins: with 20 coins the last one starts 19 * 0.075 =
    // 1.425 s after the first.
    static constexpr float kCoinInterval = 0.075f;

    // Differs from the buy service's event of the same name, which is raised inside Pay, before
    // the coins have flown.
    engine::Event<T> EventBought;

    // The currency service and the factory outlive the island's scene; the buy service is shared
    // with the coin animations.
    BuildPlaceController(T id, views::buildableplace::BuildAblePlaceView& view,
                         std::shared_ptr<currencies::BuyService<T>> buyService,
                         currencies::CurrencyService& currencyService, const places::StopZoneFactory& zones,
                         views::animations::AnimationsFactory& animationsFactory, engine::Transform* bagTransform)
        : _id(id), _view(&view), _buyService(std::move(buyService)), _currencyService(&currencyService),
          _animationsFactory(&animationsFactory), _bagTransform(bagTransform) {
        _stopZone = zones(view.StopZoneView(), true);
        UpdateView();
        _partPayed = _buyService->EventPartPayed.Add(
            [this](const saves::ChangeSaveDataEvent<T>& change) { OnPartPayed(change); });
        _stopped = _stopZone->EventPlayerStopped().Add([this] { OnPlayerStopped(); });
    }
    BuildPlaceController(const BuildPlaceController&) = delete;
    BuildPlaceController& operator=(const BuildPlaceController&) = delete;

    void UpdateView() {
        if (auto* v = _view.get()) v->SetProgress(_buyService->GetPartPayed(_id), _buyService->PriceAmount(_id));
    }

    // Stops new payments and new animations from starting. Coin tasks already running go on, as
    // they hold the controller themselves, and can still raise EventBought; an owner that no
    // longer wants it has to remove its listener too.
    void Dispose() {
        _buyService->EventPartPayed.Remove(_partPayed);
        if (_stopZone) {
            _stopZone->EventPlayerStopped().Remove(_stopped);
            _stopZone->Dispose();
        }
        _partPayed = _stopped = 0;
    }

private:
    // Pays the smaller of the rest and the purse: with 60 left and 25 held it pays 25, with 100
    // held it pays 60. Once the place is paid in full the rest is zero, so further stops do
    // nothing while the last coins are still in the air.
    void OnPlayerStopped() {
        const numbers::BigValue left = _buyService->CountLeftToBuy(_id);
        if (left <= numbers::BigValue(0)) return;
        const numbers::BigValue have = _currencyService->Count(_buyService->Price(_id).Id());
        const numbers::BigValue payment = numbers::BigValue::Min(left, have);
        if (payment <= numbers::BigValue(0)) return;
        _buyService->Pay(_id, payment);
    }

    void OnPartPayed(const saves::ChangeSaveDataEvent<T>& change) {
        // The buy service serves a whole family of items, so payments for other ids arrive here as
        // well.
        if (change.Id() != _id) return;
        auto* view = _view.get();
        if (view == nullptr) return;
        engine::Forget(OnPartPayedAsync(change.NewAmount(), change.PreviousAmount(),
                                        view->GetCancellationTokenOnDestroy()));
    }

    // The payment's share of the price in coins, rounded down but at least one: at a price of 100,
    // paying 25 gives 5 coins and paying 3 gives 0.6, raised to 1.
    static int CoinsCount(const numbers::BigValue& paid, const numbers::BigValue& total) {
        const float coins = numbers::FloatExtensions::ToRatio(paid, total) * static_cast<float>(kMaxCoins);
        // Converting a NaN or an infinity to int is undefined, so such a ratio is caught before
        // the cast.
        if (!std::isfinite(coins)) return 1;
        return std::max(1, static_cast<int>(coins));
    }

    engine::Task<> OnPartPayedAsync(numbers::BigValue newAmount, numbers::BigValue previousAmount,
                                    engine::CancellationToken token) {
        // Keeps the controller alive until the coins have landed, even if its owner drops it
        // meanwhile.
        auto self = this->shared_from_this();
        const numbers::BigValue total = _buyService->PriceAmount(_id);
        const int coins = CoinsCount(newAmount - previousAmount, total);
        // A step is a share of the price, not of the payment, so the coins' amounts only
        // approximate what was paid. At a price of 100, paying 33 on top of 10 flies 6 coins
        // showing 15 to 40, and the update after the last coin sets the true 43.
        const numbers::BigValue step = total / kMaxCoins;
        std::vector<engine::Task<>> flights;
        for (int i = 0; i < coins; ++i)
            flights.push_back(ShowAnimation(previousAmount + step * (i + 1), total, static_cast<float>(i) * kCoinInterval,
                                            token));
        co_await engine::WhenAll(std::move(flights));
        auto* view = _view.get();
        if (view == nullptr) co_return;
        // The saved amount, so that an earlier payment's coins landing last cannot roll the text back.
        view->SetProgress(_buyService->GetPartPayed(_id), total);
        // newAmount is the total right after this payment, so an earlier part payment whose coins
        // land late does not announce the purchase.
        if (newAmount >= total) OnBought();
    }

    engine::Task<> ShowAnimation(numbers::BigValue count, numbers::BigValue maxCount, float delay,
                                 engine::CancellationToken token) {
        auto self = this->shared_from_this();
        co_await engine::Delay(delay, token);
        // The view can be destroyed while the task is suspended, so it is looked up again after
        // each wait.
        auto* view = _view.get();
        if (view == nullptr) co_return;
        sound::SoundManager::PlayPitch(sound::SoundType::ResourceGet, 1.f, 0.5f);
        // Without a bag the coin starts at the view's own position.
        engine::Transform* bag = _bagTransform.get();
        const engine::Vector3 target = view->transform()->position();
        // Outside the co_await: GCC 12 evaluates both arms of a conditional written inside one.
        const engine::Vector3 from = bag != nullptr ? bag->position() : target;
        co_await _animationsFactory->ToPlaceRandom(from, target, nullptr, true, true);
        view = _view.get();
        // The flight takes no token, so cancellation is checked by hand here before the view is
        // touched.
        if (view == nullptr || token.IsCancellationRequested()) co_return;
        engine::Haptics::LightImpact();
        view->SetProgress(count, maxCount);
        view->PlayPayedFeedbacks();
    }

    void OnBought() {
        sound::SoundManager::Play(sound::SoundType::BuildingDone, 1.f, 1.f, 0.f, false);
        engine::Haptics::Success();
        // A listener may drop and dispose this controller during the call; the reference held by
        // OnPartPayedAsync keeps it valid until the task ends.
        if (EventBought.HasListeners()) EventBought.Invoke(_id);
    }

    T _id;
    engine::Ref<views::buildableplace::BuildAblePlaceView> _view;
    std::shared_ptr<currencies::BuyService<T>> _buyService;
    currencies::CurrencyService* _currencyService;
    std::unique_ptr<places::IStopZone> _stopZone;
    views::animations::AnimationsFactory* _animationsFactory;
    engine::Ref<engine::Transform> _bagTransform;
    engine::ListenerId _partPayed = 0, _stopped = 0;
};

}  // namespace zorez::buildplaces
