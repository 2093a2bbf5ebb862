#pragma once
// Reading the HUD views' keyed reference maps from a scene description: a list
// of object paths in `field` and, in `field` + "Ids", the member names of the
// keys in the same order ("Soft", "Res_1"). An unknown name is logged and its
// entry skipped.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/MemberName.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

class HudFields {
public:
    HudFields() = delete;

    // The value of T whose member name is `name`, searched over [first, last].
    template <class T>
    static bool TryParse(const std::string& name, int first, int last, T& value) {
        return saves::ParseMemberName(name, first, last, value);
    }

    template <class K, class C>
    static void ReadMap(engine::SceneReader& reader, const std::string& field, int first, int last,
                        engine::OrderedMap<K, engine::Ref<C>>& map) {
        const nlohmann::json* ids = reader.Raw(field + "Ids");
        if (ids == nullptr) return;
        if (!ids->is_array()) {
            reader.Error(field + "Ids", "is not a list of names");
            return;
        }
        auto keys = std::make_shared<std::vector<std::pair<bool, K>>>();
        for (const auto& id : *ids) {
            K key{};
            bool ok = id.is_string() && TryParse(id.get<std::string>(), first, last, key);
            if (!ok) reader.Error(field + "Ids", "unknown name " + id.dump());
            keys->emplace_back(ok, key);
        }
        auto* target = &map;
        reader.ObjectRefs(field, [keys, target](std::size_t index, engine::GameObject* g) {
            if (index >= keys->size() || !(*keys)[index].first) return;
            if (C* c = g->GetComponent<C>()) target->Set((*keys)[index].second, engine::Ref<C>(c));
        });
    }

    template <class C>
    static void ReadList(engine::SceneReader& reader, const std::string& field, std::vector<engine::Ref<C>>& list) {
        auto* target = &list;
        std::size_t n = reader.ObjectRefs(field, [target](std::size_t index, engine::GameObject* g) {
            if (index < target->size()) (*target)[index] = engine::Ref<C>(g->GetComponent<C>());
        });
        if (n > 0) list.assign(n, engine::Ref<C>());
    }

    static void ReadObjects(engine::SceneReader& reader, const std::string& field,
                            std::vector<engine::Ref<engine::GameObject>>& list) {
        auto* target = &list;
        std::size_t n = reader.ObjectRefs(field, [target](std::size_t index, engine::GameObject* g) {
            if (index < target->size()) (*target)[index] = engine::Ref<engine::GameObject>(g);
        });
        if (n > 0) list.assign(n, engine::Ref<engine::GameObject>());
    }
};

}  // namespace zorez::views::hud
