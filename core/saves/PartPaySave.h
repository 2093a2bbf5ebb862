#pragma once
// The saved state of items bought in parts: a bought flag and the amount paid
// so far per item.
#include "core/saves/BigValueCatalog.h"
#include "core/saves/BoolCatalog.h"

namespace zorez::saves {

template <class T>
class PartPaySave {
public:
    BoolCatalog<T>& State() { return _state; }
    const BoolCatalog<T>& State() const { return _state; }
    BigValueCatalog<T>& Payed() { return _payed; }
    const BigValueCatalog<T>& Payed() const { return _payed; }

    void Reset() {
        _state.Reset();
        _payed.Reset();
    }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(_state, _payed);
    }

private:
    BoolCatalog<T> _state;
    BigValueCatalog<T> _payed;
};

}  // namespace zorez::saves
