/*
 * Mirrors the amounts held by the bag and the currency service into the HUD counters. The
 * constructor subscribes to both sources, has the view build its resource counters and sets the
 * starting amounts directly; after that each change event runs a counting animation on the
 * matching counter. An id with no counter is skipped. Dispose ends both subscriptions.
 */
#include "core/hud/InventoryController.h"

namespace zorez::views::hud {

InventoryController::InventoryController(InventoryView& inventoryView, zorez::resources::ResReceiver& playerBag,
                                         currencies::CurrencyService& currencyService,
                                         const zorez::resources::ResVisualData& visualData)
    : _inventoryView(&inventoryView), _playerBag(&playerBag), _currencyService(&currencyService) {
    _playerBag->Changed.Add(this, &InventoryController::OnBagChanged);
    _currencyService->Changed.Add(this, &InventoryController::OnCurrencyChanged);
    // Must come before the bag loop below: that loop looks its counters up in the map this call
    // fills and would find none for a newly made view.
    inventoryView.CreateResourceViews(visualData.ResIconIds(), visualData);
    // Currency counters are laid out in the scene and may be active there, so they are hidden
    // here, just as the resource counters are when they are made.
    for (const auto& [id, view] : inventoryView.CurrencyUiViews())
        if (CountUiView* v = view.get()) v->SetActive(false);
    for (zorez::resources::ResId id : _playerBag->GetIds()) {
        const engine::Ref<ResUiView>* view = inventoryView.ResourceViews().Find(id);
        if (view != nullptr && view->get() != nullptr) view->get()->SetCount(_playerBag->Count(id));
    }
    for (currencies::CurrencyId id : _currencyService->GetIds()) {
        const engine::Ref<CountUiView>* view = inventoryView.CurrencyUiViews().Find(id);
        if (view != nullptr && view->get() != nullptr) view->get()->SetCount(_currencyService->Count(id));
    }
}

void InventoryController::Dispose() {
    // The destructor calls Dispose as well, so the flag keeps an earlier explicit call from being
    // followed by a second removal.
    if (_disposed) return;
    _disposed = true;
    _playerBag->Changed.Remove(this, &InventoryController::OnBagChanged);
    _currencyService->Changed.Remove(this, &InventoryController::OnCurrencyChanged);
}

void InventoryController::OnBagChanged(const zorez::resources::ResChangeEvent& change) {
    InventoryView* inventory = _inventoryView.get();
    // The controller does not own the view, so an event can still arrive after the view is gone.
    if (inventory == nullptr) return;
    const engine::Ref<ResUiView>* view = inventory->ResourceViews().Find(change.Id());
    if (view == nullptr || view->get() == nullptr) return;
    view->get()->AnimateCount(static_cast<int>(change.PreviousAmount()), static_cast<int>(change.NewAmount()),
                              kCountDuration);
}

void InventoryController::OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change) {
    InventoryView* inventory = _inventoryView.get();
    if (inventory == nullptr) return;
    const engine::Ref<CountUiView>* view = inventory->CurrencyUiViews().Find(change.Id());
    if (view == nullptr || view->get() == nullptr) return;
    view->get()->AnimateCount(change.PreviousAmount(), change.NewAmount(), kCountDuration);
}

}  // namespace zorez::views::hud
