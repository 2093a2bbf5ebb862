#pragma once
// Binds the HUD's inventory view to the money and the player's bag: every
// change counts the matching counter from the previous to the new amount.
#include "core/currencies/CurrencyService.h"
#include "core/hud/InventoryView.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/ResVisualData.h"
#include "engine/scene/Ref.h"

namespace zorez::views::hud {

class InventoryController {
public:
    static constexpr float kCountDuration = 0.4f;

    // The bag and the currency service outlive the controller.
    InventoryController(InventoryView& inventoryView, zorez::resources::ResReceiver& playerBag,
                        currencies::CurrencyService& currencyService, const zorez::resources::ResVisualData& visualData);
    ~InventoryController() { Dispose(); }
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    void Dispose();

private:
    void OnBagChanged(const zorez::resources::ResChangeEvent& change);
    void OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change);

    engine::Ref<InventoryView> _inventoryView;
    zorez::resources::ResReceiver* _playerBag;
    currencies::CurrencyService* _currencyService;
    bool _disposed = false;
};

}  // namespace zorez::views::hud
