#pragma once
// The archive form every saved catalog shares: the entry count, then
// (id as int, value) pairs in entry order.
#include <cstdint>
#include <string>

#include <cereal/cereal.hpp>

namespace zorez::saves {

class CatalogArchive {
public:
    CatalogArchive() = delete;

    // toStored gives what is written for a value.
    template <class Archive, class Map, class ToStored>
    static void Save(Archive& archive, const Map& items, ToStored toStored) {
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(items.Count())));
        for (const auto& [id, value] : items) archive(static_cast<std::int32_t>(id), toStored(value));
    }

    // restore(id, stored) re-adds an entry and is false for an id already read.
    template <class T, class Stored, class Archive, class Restore>
    static void Load(Archive& archive, Restore restore) {
        cereal::size_type size = 0;
        archive(cereal::make_size_tag(size));
        for (cereal::size_type i = 0; i < size; ++i) {
            std::int32_t id = 0;
            Stored stored{};
            archive(id, stored);
            if (!restore(static_cast<T>(id), std::move(stored)))
                throw cereal::Exception("Saved catalog holds id " + std::to_string(id) + " twice");
        }
    }
};

}  // namespace zorez::saves
