/*
 * Holds the inventory counters that a controller looks up by id. Currency counters come ready-made
 * from the scene or SetParts, while resource counters are cloned from a template on request and
 * kept in a map.
 */
#include "core/hud/InventoryView.h"

#include "core/hud/HudFields.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::hud {

void InventoryView::SetParts(CurrencyViews currencyUiViews, ResUiView* resUiViewsTemplate,
                             engine::Transform* resViewsContainer) {
    _currencyUiViews = std::move(currencyUiViews);
    _resUiViewsTeplate = engine::Ref<ResUiView>(resUiViewsTemplate);
    _resViewsContainer = engine::Ref<engine::Transform>(resViewsContainer);
}

void InventoryView::CreateResourceViews(const std::vector<zorez::resources::ResId>& kinds,
                                        const zorez::resources::ResVisualData& visualData) {
    if (engine::GameObject* g = gameObject()) g->SetActive(true);
    ResUiView* original = _resUiViewsTeplate.get();
    // Without a template the view is still activated but gets no resource counters, so later
    // lookups by kind find nothing.
    if (original == nullptr) return;
    for (zorez::resources::ResId kind : kinds) {
        // Makes a repeated call, or a kind listed twice, keep the counter that already exists
        // instead of adding a second one.
        if (_resourceViews.Contains(kind)) continue;
        ResUiView* view = engine::Engine::Current().Instantiate(*original, _resViewsContainer.get());
        if (view == nullptr) continue;
        if (engine::Image* icon = view->IconImage()) icon->SetSprite(visualData.GetIcon(kind));
        view->gameObject()->SetActive(false);
        _resourceViews.Set(kind, engine::Ref<ResUiView>(view));
    }
}

void InventoryView::Deserialize(engine::SceneReader& reader) {
    // 0 and 200 bound the currency id values searched for each name, both included; a name whose
    // value lies above 200 is reported as unknown.
    HudFields::ReadMap(reader, "_currencyUiViews", 0, 200, _currencyUiViews);
    reader.ComponentRef("_resUiViewsTeplate", _resUiViewsTeplate);
    reader.ComponentRef("_resViewsContainer", _resViewsContainer);
}

}  // namespace zorez::views::hud
