/*
 * Tracks the pile as a pair of amounts so that an editor notice can report what was there before a
 * hand edit. SetMoney moves both together and raises no event; only OnMoneyChangeInEditor
 * announces, and then catches the previous amount up.
 */
#pragma once
// The cash pile: the amount lying on it and the amount last seen by the
// editor's change notice.
#include <string>

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>

#include "core/saves/ChangeSaveDataEvent.h"
#include "engine/core/Event.h"
#include "framework/numbers/BigValue.h"

namespace zorez::saves {

class CashierStorageSave {
public:
    engine::Event<const ChangeSaveDataEvent<>&> EventMoneyChangedInEditor;

    const numbers::BigValue& Money() const { return _money; }
    // A negative amount counts as 0.
    void SetMoney(const numbers::BigValue& amount) {
        _money = amount < numbers::BigValue(0) ? numbers::BigValue::Zero() : amount;
        // Keeps the next notice limited to the hand edit: after SetMoney(20), an edit to 50
        // announces 50 with previous 20, a difference of 30.
        _prevMoney = _money;
    }
    // Replaces the previous amount read from the archive with the loaded money.
    void OnLoadingFinished() { _prevMoney = _money; }
    void OnMoneyChangeInEditor() {
        if (EventMoneyChangedInEditor.HasListeners())
            EventMoneyChangedInEditor.Invoke(ChangeSaveDataEvent<>(_money, _prevMoney));
        _prevMoney = _money;
    }

    template <class Archive>
    void save(Archive& archive) const {
        // The previous amount goes first, and load must read the two texts in this order.
        archive(_prevMoney.SerializedValue(), _money.SerializedValue());
    }

    template <class Archive>
    void load(Archive& archive) {
        std::string previous;
        std::string money;
        archive(previous, money);
        _prevMoney.SetSerializedValue(std::move(previous));
        _money.SetSerializedValue(std::move(money));
    }

private:
    numbers::BigValue _prevMoney;
    numbers::BigValue _money;
};

}  // namespace zorez::saves
