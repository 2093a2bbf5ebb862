/*
 * Keeps boss records behind shared pointers, so whoever holds a record from Saves() edits the save
 * itself. The archive takes the record count and then each BossSave in list order, and load
 * rebuilds the list the same way.
 */
#pragma once
// The bosses' sub-save: one record per boss kind killed at least once on this
// island, in the order of first kills.
#include <memory>
#include <vector>

#include <cereal/cereal.hpp>

#include "core/saves/BossSave.h"

namespace zorez::saves {

class BossesSaves {
public:
    std::vector<std::shared_ptr<BossSave>>& Saves() { return _saves; }
    const std::vector<std::shared_ptr<BossSave>>& Saves() const { return _saves; }

    void Reset() { _saves.clear(); }

    // Each record is copied into a new BossSave, because copying the vector alone would leave both
    // saves pointing at the same records.
    std::shared_ptr<BossesSaves> Clone() const {
        auto copy = std::make_shared<BossesSaves>();
        for (const auto& record : _saves) copy->_saves.push_back(std::make_shared<BossSave>(*record));
        return copy;
    }

    template <class Archive>
    void save(Archive& archive) const {
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(_saves.size())));
        for (const auto& record : _saves) archive(*record);
    }

    template <class Archive>
    void load(Archive& archive) {
        cereal::size_type size = 0;
        archive(cereal::make_size_tag(size));
        // Loading replaces the list; a record pointer taken earlier stays valid but no longer
        // belongs to the save.
        _saves.clear();
        for (cereal::size_type i = 0; i < size; ++i) {
            auto record = std::make_shared<BossSave>();
            archive(*record);
            _saves.push_back(std::move(record));
        }
    }

private:
    std::vector<std::shared_ptr<BossSave>> _saves;
};

}  // namespace zorez::saves
