#pragma once
// Authored pick-ups: what each gives (resources, or money for currency
// pick-ups) and the template of its view.
#include <memory>
#include <vector>

#include "core/currencies/Price.h"
#include "core/data/DataReader.h"
#include "core/resources/PickUpId.h"
#include "core/resources/ResCount.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"

namespace zorez::views::resources {
class PickUpView;
}

namespace zorez::resources {

class PickUpsStaticData {
public:
    using Template = std::shared_ptr<engine::GameObject>;

    // { "defaultPickUpView": TEMPLATE, "pickUps": [ { "id": "Res1_5", "res": RESCOUNT
    //   or "currency": PRICE, "view": TEMPLATE }, ... ] }: a pick-up gives resources or
    // money, not both; every view carries a PickUpView; an id appears once.
    static std::shared_ptr<PickUpsStaticData> FromData(const data::DataReader& reader);

    engine::OrderedMap<PickUpId, ResCount>& PickUps() { return _pickUps; }
    engine::OrderedMap<PickUpId, currencies::Price>& CurrencyPickUps() { return _currencyPickUps; }
    // Templates are objects carrying a PickUpView.
    engine::OrderedMap<PickUpId, Template>& PickUpViews() { return _pickUpViews; }
    void SetDefaultPickUpView(Template view) { _defaultPickUpView = std::move(view); }

    // The ids that have their own view template.
    std::vector<PickUpId> AllIds() const { return _pickUpViews.Keys(); }
    // The id's template; the default one, with a warning, for an id without its own.
    views::resources::PickUpView* GetPickUpView(PickUpId id) const;
    bool TryGetResCountData(PickUpId id, ResCount& count) const { return _pickUps.TryGetValue(id, count); }
    bool TryGetCurrencyData(PickUpId id, currencies::Price& price) const { return _currencyPickUps.TryGetValue(id, price); }

private:
    engine::OrderedMap<PickUpId, ResCount> _pickUps;
    engine::OrderedMap<PickUpId, currencies::Price> _currencyPickUps;
    engine::OrderedMap<PickUpId, Template> _pickUpViews;
    Template _defaultPickUpView;
};

}  // namespace zorez::resources
