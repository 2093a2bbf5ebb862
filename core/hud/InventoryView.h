#pragma once
// The HUD's money and bag counters: the currency counters laid out in the
// scene and one resource counter per kind, made from a template at start.
#include <vector>

#include "core/currencies/CurrencyId.h"
#include "core/hud/CountUiView.h"
#include "core/hud/ResUiView.h"
#include "core/resources/ResId.h"
#include "core/resources/ResVisualData.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::views::hud {

class InventoryView : public engine::ComponentOf<InventoryView> {
public:
    using CurrencyViews = engine::OrderedMap<currencies::CurrencyId, engine::Ref<CountUiView>>;
    using ResourceViewMap = engine::OrderedMap<zorez::resources::ResId, engine::Ref<ResUiView>>;

    void SetParts(CurrencyViews currencyUiViews, ResUiView* resUiViewsTemplate, engine::Transform* resViewsContainer);

    // Activates the view and makes a hidden counter for each kind that has none yet.
    void CreateResourceViews(const std::vector<zorez::resources::ResId>& kinds, const zorez::resources::ResVisualData& visualData);
    const ResourceViewMap& ResourceViews() const { return _resourceViews; }
    const CurrencyViews& CurrencyUiViews() const { return _currencyUiViews; }

    void Deserialize(engine::SceneReader& reader) override;

private:
    CurrencyViews _currencyUiViews;
    engine::Ref<ResUiView> _resUiViewsTeplate;
    engine::Ref<engine::Transform> _resViewsContainer;
    ResourceViewMap _resourceViews;
};

}  // namespace zorez::views::hud
