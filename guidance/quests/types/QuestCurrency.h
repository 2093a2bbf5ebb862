/*
 * Expresses a quest whose amounts are BigValue rather than the integer counts of other quests. It
 * therefore replaces the done check and both progress texts, which work from the service's balance
 * and the stored target. The currency service is borrowed and must be set before OnStarted for
 * changes to be reported.
 */
#pragma once
// Done while the amount held of its currency is at least its target; its
// progress texts are the held amount and the target in compact text.
#include "core/currencies/CurrencyId.h"
#include "core/currencies/ISetCurrencyService.h"
#include "framework/numbers/BigValue.h"
#include "guidance/quests/BaseQuest.h"

namespace zorez::quests {

class QuestCurrency : public BaseQuest, public currencies::ISetCurrencyService {
public:
    // The default target of 0 is already met by an empty balance, so a quest that asks for
    // something has to pass its own.
    QuestCurrency(currencies::CurrencyId currencyId = currencies::CurrencyId::Soft,
                  numbers::BigValue maxCurrencyCount = numbers::BigValue(0))
        : _currencyId(currencyId), _maxCurrencyCount(std::move(maxCurrencyCount)) {}
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestCurrency>(*this); }

    currencies::CurrencyId CurrencyId() const { return _currencyId; }
    void SetService(currencies::CurrencyService& service) override { _currencyService = &service; }

    bool IsDone() const override;
    // Always 0, since the balance is a BigValue; read IsDone and CountText for the real progress.
    std::int32_t Count() const override { return 0; }
    std::string CountText() const override;
    std::string MaxCountText() const override { return _maxCurrencyCount.ToCompactString(); }
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;
    engine::Task<> ShowPlace(engine::CancellationToken token) override;
    bool IsIconKey(const BaseQuest& key) const override;

private:
    currencies::CurrencyId _currencyId;
    numbers::BigValue _maxCurrencyCount;
    currencies::CurrencyService* _currencyService = nullptr;
    // Listener id on the service's Changed event; 0 while not listening.
    engine::ListenerId _changed = 0;
};

}  // namespace zorez::quests
