#pragma once
// The level tables the market reads: rows of a value and the price of the next
// level-up; a level at or past the end reads the last row. These stand in for
// the grade tables of the upgrades layer, which sits above this one.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "framework/numbers/BigValue.h"

namespace zorez::currencies {

template <class T>
struct GradeData {
    numbers::BigValue Price;
    T Reward{};
};

template <class T>
class LevelDataList {
public:
    LevelDataList() = default;
    explicit LevelDataList(std::vector<GradeData<T>> levels) : _levels(std::move(levels)) {}

    int LastLevel() const { return static_cast<int>(_levels.size()) - 1; }
    const T& GetData(int level) const { return Row(level).Reward; }
    const numbers::BigValue& GetPrice(int level) const { return Row(level).Price; }

private:
    const GradeData<T>& Row(int level) const {
        if (_levels.empty()) throw std::logic_error("A level table holds no row");
        return _levels[static_cast<std::size_t>(std::clamp(level, 0, LastLevel()))];
    }

    std::vector<GradeData<T>> _levels;
};

// A table whose prices are Soft money.
template <class T>
class SoftLevelDataList {
public:
    struct Row {
        T Value{};
        numbers::BigValue Price;
    };

    SoftLevelDataList() = default;
    explicit SoftLevelDataList(std::vector<Row> levels) : _levels(std::move(levels)) {}

    int LastLevel() const { return static_cast<int>(_levels.size()) - 1; }
    const T& GetData(int level) const { return At(level).Value; }
    const numbers::BigValue& GetPrices(int level) const { return At(level).Price; }

private:
    const Row& At(int level) const {
        if (_levels.empty()) throw std::logic_error("A level table holds no row");
        return _levels[static_cast<std::size_t>(std::clamp(level, 0, LastLevel()))];
    }

    std::vector<Row> _levels;
};

}  // namespace zorez::currencies
