#pragma once
// The immutable notice of a change in a BigValueCatalog, raised by its count
// service: the new and the previous amount and, in BigValueChangeSaveDataEvent<T>,
// the id. Same shape as ChangeSaveDataEvent, which currencies and part payments
// raise; BigValueChangeSaveDataEvent<> is the id-free base.
#include <utility>

#include "framework/numbers/BigValue.h"

namespace zorez::saves {

template <class T = void>
class BigValueChangeSaveDataEvent;

template <>
class BigValueChangeSaveDataEvent<void> {
public:
    BigValueChangeSaveDataEvent(numbers::BigValue newAmount, numbers::BigValue previousAmount);

    const numbers::BigValue& NewAmount() const { return _newAmount; }
    const numbers::BigValue& PreviousAmount() const { return _previousAmount; }
    numbers::BigValue Difference() const { return _newAmount - _previousAmount; }

private:
    numbers::BigValue _newAmount;
    numbers::BigValue _previousAmount;
};

template <class T>
class BigValueChangeSaveDataEvent : public BigValueChangeSaveDataEvent<void> {
public:
    BigValueChangeSaveDataEvent(T id, numbers::BigValue newAmount, numbers::BigValue previousAmount)
        : BigValueChangeSaveDataEvent<void>(std::move(newAmount), std::move(previousAmount)), _id(id) {}

    T Id() const { return _id; }

private:
    T _id;
};

}  // namespace zorez::saves
