#pragma once
// The immutable notice of a change of a saved amount (currencies, part payments):
// the new and the previous amount, stored text included, and, in
// ChangeSaveDataEvent<T>, the id. ChangeSaveDataEvent<> is the id-free base.
#include <utility>

#include "framework/numbers/BigValue.h"

namespace zorez::saves {

template <class T = void>
class ChangeSaveDataEvent;

template <>
class ChangeSaveDataEvent<void> {
public:
    ChangeSaveDataEvent(numbers::BigValue newAmount, numbers::BigValue previousAmount);

    const numbers::BigValue& NewAmount() const { return _newAmount; }
    const numbers::BigValue& PreviousAmount() const { return _previousAmount; }
    numbers::BigValue Difference() const { return _newAmount - _previousAmount; }

private:
    numbers::BigValue _newAmount;
    numbers::BigValue _previousAmount;
};

template <class T>
class ChangeSaveDataEvent : public ChangeSaveDataEvent<void> {
public:
    ChangeSaveDataEvent(T id, numbers::BigValue newAmount, numbers::BigValue previousAmount)
        : ChangeSaveDataEvent<void>(std::move(newAmount), std::move(previousAmount)), _id(id) {}

    T Id() const { return _id; }

private:
    T _id;
};

}  // namespace zorez::saves
