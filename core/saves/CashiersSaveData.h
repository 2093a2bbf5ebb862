/*
 * Groups four independent levels and the cash pile, each behind its own shared pointer that is
 * never empty after construction. Callers reach the records through the accessors and change them
 * in place. An island reset swaps some records for new ones, while archiving works on the contents
 * of the existing ones.
 */
#pragma once
// The cashiers' sub-save: the serve-time, hired-count, profit and storage-profit
// levels and the cash pile.
#include <memory>

#include <cereal/cereal.hpp>

#include "core/saves/CashierStorageSave.h"
#include "core/saves/LevelSave.h"
#include "engine/core/Event.h"

namespace zorez::saves {

class CashiersSaveData {
public:
    engine::Event<> EventDataChangedInEditor;

    // The accessors return a reference to the member pointer, so the reference follows a later
    // ResetLevelSaves, whereas a copied shared_ptr keeps the old record.
    const std::shared_ptr<LevelSave>& Level() const { return _level; }
    const std::shared_ptr<LevelSave>& Employees() const { return _employees; }
    const std::shared_ptr<LevelSave>& Profit() const { return _profit; }
    const std::shared_ptr<LevelSave>& StorageProfit() const { return _storageProfit; }
    const std::shared_ptr<CashierStorageSave>& CashierStorage() const { return _cashierStorageSave; }

    // The island reset: new serve-time and count levels and an empty cash pile;
    // the profit levels stay.
    void ResetLevelSaves() {
        // New objects are assigned instead of clearing the old ones, so anyone holding a copied
        // pointer, or listening to the old pile's event, must fetch the record again.
        _level = LevelSave::New();
        _employees = LevelSave::New();
        _cashierStorageSave = std::make_shared<CashierStorageSave>();
    }
    void OnLoadingFinished() { _cashierStorageSave->OnLoadingFinished(); }
    void OnChangeInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    std::shared_ptr<CashiersSaveData> Clone() const {
        auto copy = std::make_shared<CashiersSaveData>();
        copy->_level = LevelSave::Copy(_level);
        copy->_employees = LevelSave::Copy(_employees);
        copy->_profit = LevelSave::Copy(_profit);
        copy->_storageProfit = LevelSave::Copy(_storageProfit);
        // Copies the pile's contents into a separate object, so money set on the clone leaves this
        // one alone.
        copy->_cashierStorageSave = std::make_shared<CashierStorageSave>(*_cashierStorageSave);
        return copy;
    }

    template <class Archive>
    void serialize(Archive& archive) {
        // One function both writes and reads, so the argument order is the stored layout. Loading
        // fills the records already held, and pointers to them stay valid.
        archive(_level->Value, _employees->Value, _profit->Value, _storageProfit->Value, *_cashierStorageSave);
    }

private:
    std::shared_ptr<LevelSave> _level = LevelSave::New();
    std::shared_ptr<LevelSave> _employees = LevelSave::New();
    std::shared_ptr<LevelSave> _profit = LevelSave::New();
    std::shared_ptr<LevelSave> _storageProfit = LevelSave::New();
    std::shared_ptr<CashierStorageSave> _cashierStorageSave = std::make_shared<CashierStorageSave>();
};

}  // namespace zorez::saves
