#pragma once
// The immutable notice of a change of a saved 32-bit count: the new and the
// previous count and, in IntChangeSaveDataEvent<T>, the id.
// IntChangeSaveDataEvent<> is the id-free base.
#include <cstdint>

namespace zorez::saves {

template <class T = void>
class IntChangeSaveDataEvent;

template <>
class IntChangeSaveDataEvent<void> {
public:
    IntChangeSaveDataEvent(std::int32_t newAmount, std::int32_t previousAmount);

    std::int32_t NewAmount() const { return _newAmount; }
    std::int32_t PreviousAmount() const { return _previousAmount; }
    // Wraps like 32-bit integer arithmetic when the two lie more than 2^31 apart.
    std::int32_t Difference() const;

private:
    std::int32_t _newAmount;
    std::int32_t _previousAmount;
};

template <class T>
class IntChangeSaveDataEvent : public IntChangeSaveDataEvent<void> {
public:
    IntChangeSaveDataEvent(T id, std::int32_t newAmount, std::int32_t previousAmount)
        : IntChangeSaveDataEvent<void>(newAmount, previousAmount), _id(id) {}

    T Id() const { return _id; }

private:
    T _id;
};

}  // namespace zorez::saves
