/*
 * Keeps level records in a map filled on demand, next to a bag held by pointer. GetLevelSave hands
 * out the stored record, so a change to its Value is a change to the save. Saving writes the
 * number of records, an id and level for each, then the bag, and loading must read in that order.
 * Clone copies the records and the bag so that the two saves share neither.
 */
#pragma once
// The player's sub-save: one saved level per upgradable parameter (kept across
// islands) and the contents of the bag.
#include <cstdint>
#include <memory>
#include <string>

#include <cereal/cereal.hpp>

#include "core/resources/ResSave.h"
#include "core/saves/LevelSave.h"
#include "core/saves/PlayerParameterId.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

class PlayerSave {
public:
    engine::Event<> EventDataChangedInEditor;

    // The parameter's record, inserted with level 0 when missing.
    std::shared_ptr<LevelSave> GetLevelSave(player::PlayerParameterId id) {
        if (auto* found = _levels.Find(id)) return *found;
        auto created = LevelSave::New();
        _levels.Add(id, created);
        return created;
    }
    const engine::OrderedMap<player::PlayerParameterId, std::shared_ptr<LevelSave>>& Levels() const { return _levels; }
    resources::ResSave& Bag() { return *_bag; }
    const resources::ResSave& Bag() const { return *_bag; }

    // The island reset empties the bag; the upgrade levels stay.
    void ResetLevelSaves() { _bag->Reset(); }
    void OnChangeInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    // A plain copy would share the LevelSave and bag pointers, and raising a level in one save
    // would raise it in the other. Listeners are not carried over.
    std::shared_ptr<PlayerSave> Clone() const {
        auto copy = std::make_shared<PlayerSave>();
        for (const auto& entry : _levels) copy->_levels.Add(entry.first, LevelSave::Copy(entry.second));
        copy->_bag = std::make_shared<resources::ResSave>(*_bag);
        return copy;
    }

    template <class Archive>
    void save(Archive& archive) const {
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(_levels.Count())));
        for (const auto& entry : _levels) archive(static_cast<std::int32_t>(entry.first), entry.second->Value);
        archive(*_bag);
    }

    template <class Archive>
    void load(Archive& archive) {
        cereal::size_type size = 0;
        archive(cereal::make_size_tag(size));
        // Entries are replaced, not merged. A throw further down leaves the map part filled;
        // SaveData::Deserialize loads into fresh parts, so the live save doesn't see that.
        _levels.Clear();
        for (cereal::size_type i = 0; i < size; ++i) {
            std::int32_t id = 0;
            auto level = LevelSave::New();
            archive(id, level->Value);
            // A second record for one id is refused rather than letting either level win.
            if (!_levels.TryAdd(static_cast<player::PlayerParameterId>(id), level))
                throw cereal::Exception("Saved player levels hold " + std::to_string(id) + " twice");
        }
        archive(*_bag);
    }

private:
    engine::OrderedMap<player::PlayerParameterId, std::shared_ptr<LevelSave>> _levels;
    std::shared_ptr<resources::ResSave> _bag = std::make_shared<resources::ResSave>();
};

}  // namespace zorez::saves
