#pragma once
// Authored data of the currencies: each one's icon and the template object of
// its flying item. A currency without an entry gives none.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyId.h"
#include "core/data/DataReader.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace zorez::currencies {

class CurrencyStaticData {
public:
    using Template = std::shared_ptr<engine::GameObject>;

    // { "currencies": [ { "id": "Soft", "icon": "icon_soft", "animation": TEMPLATE }, ... ] }:
    // each field but the id may be left out; an id appears once.
    static std::shared_ptr<CurrencyStaticData> FromData(const data::DataReader& reader);

    engine::OrderedMap<CurrencyId, engine::SpritePtr>& CurrencyIcons() { return _currencyIcons; }
    engine::OrderedMap<CurrencyId, Template>& CurrencyAnimations() { return _currencyAnimations; }

    // The currencies that have a flying-item template, in authored order.
    std::vector<CurrencyId> CurrencyAnimationIds() const { return _currencyAnimations.Keys(); }
    engine::SpritePtr GetCurrencyIcon(CurrencyId id) const {
        const engine::SpritePtr* found = _currencyIcons.Find(id);
        return found == nullptr ? nullptr : *found;
    }
    engine::GameObject* GetCurrencyAnimation(CurrencyId id) const {
        const Template* found = _currencyAnimations.Find(id);
        return found == nullptr ? nullptr : found->get();
    }

private:
    engine::OrderedMap<CurrencyId, engine::SpritePtr> _currencyIcons;
    engine::OrderedMap<CurrencyId, Template> _currencyAnimations;
};

}  // namespace zorez::currencies
