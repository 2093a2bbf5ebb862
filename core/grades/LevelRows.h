#pragma once
// The rows of a level table, indexed by level. A level at or past the end reads
// the last row; a level below zero or any read of an empty table is a caller's
// error (std::out_of_range).
#include <string>
#include <utility>
#include <vector>
#include <stdexcept>

namespace zorez::grades {

template <class TRow>
class LevelRows {
public:
    LevelRows() = default;
    explicit LevelRows(std::vector<TRow> levels) : _levels(std::move(levels)) {}

    int LastLevel() const { return static_cast<int>(_levels.size()) - 1; }
    const TRow& GetGradeData(int level) const {
        const int count = static_cast<int>(_levels.size());
        const int index = level < count ? level : count - 1;
        if (index < 0)
            throw std::out_of_range("Level " + std::to_string(level) + " is outside a level table of " +
                                    std::to_string(count) + " rows");
        return _levels[static_cast<std::size_t>(index)];
    }
    const std::vector<TRow>& Rows() const { return _levels; }

protected:
    void Append(TRow row) { _levels.push_back(std::move(row)); }

private:
    std::vector<TRow> _levels;
};

}  // namespace zorez::grades
