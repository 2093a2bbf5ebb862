#pragma once
// Authored looks of the resources: icon, stacked item template, flying-item
// template, colour and name key. A missing entry gives none, opaque white or
// the empty text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataReader.h"
#include "core/resources/ResId.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace zorez::resources {

class ResVisualData {
public:
    using Template = std::shared_ptr<engine::GameObject>;

    // { "animMaxCount": 10, "resources": [ { "id": "Res_1", "icon", "template": TEMPLATE,
    //   "animation": TEMPLATE, "color": [r, g, b], "nameKey" }, ... ] }: each field but
    // the id may be left out; an id appears once; animMaxCount is 1 or more.
    static std::shared_ptr<ResVisualData> FromData(const data::DataReader& reader);

    engine::OrderedMap<ResId, engine::SpritePtr>& Icons() { return _currencyIcons; }
    engine::OrderedMap<ResId, Template>& Resources() { return _resources; }
    engine::OrderedMap<ResId, Template>& ResourceAnimations() { return _resourceAnimations; }
    engine::OrderedMap<ResId, engine::Color>& ResColors() { return _resColors; }
    engine::OrderedMap<ResId, std::string>& ResNameKeys() { return _resNameKeys; }
    void SetAnimMaxCount(std::int32_t count) { _animMaxCount = count; }

    engine::SpritePtr GetIcon(ResId id) const { return FindOr(_currencyIcons, id, engine::SpritePtr{}); }
    std::vector<ResId> ResIconIds() const { return _currencyIcons.Keys(); }
    engine::GameObject* GetResourceTemplate(ResId id) const { return FindOr(_resources, id, Template{}).get(); }
    std::vector<ResId> ResIds() const { return _resources.Keys(); }
    engine::GameObject* GetAnimation(ResId id) const { return FindOr(_resourceAnimations, id, Template{}).get(); }
    std::vector<ResId> ResAnimationIds() const { return _resourceAnimations.Keys(); }
    engine::Color GetColor(ResId id) const { return FindOr(_resColors, id, engine::Color(1.f, 1.f, 1.f, 1.f)); }
    std::string GetNameKey(ResId id) const { return FindOr(_resNameKeys, id, std::string()); }
    std::int32_t AnimMaxCount() const { return _animMaxCount; }

private:
    template <class V>
    static V FindOr(const engine::OrderedMap<ResId, V>& map, ResId id, V fallback) {
        const V* found = map.Find(id);
        return found == nullptr ? fallback : *found;
    }

    engine::OrderedMap<ResId, engine::SpritePtr> _currencyIcons;
    engine::OrderedMap<ResId, Template> _resources;
    engine::OrderedMap<ResId, Template> _resourceAnimations;
    engine::OrderedMap<ResId, engine::Color> _resColors;
    engine::OrderedMap<ResId, std::string> _resNameKeys;
    std::int32_t _animMaxCount = 10;
};

}  // namespace zorez::resources
