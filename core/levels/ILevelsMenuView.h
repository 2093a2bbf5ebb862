#pragma once
// The islands menu: its price text, the buy button and the close buttons.
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace zorez::views::levels {

class ILevelsMenuView {
public:
    virtual ~ILevelsMenuView() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetPriceText(const std::string& text) = 0;
    virtual void SetBuyButtonInteractable(bool interactable) = 0;
    // The click events of the buy button and of each close button.
    virtual engine::Event<>& BuyButton() = 0;
    virtual std::vector<engine::Event<>*> CloseButtons() = 0;
};

}  // namespace zorez::views::levels
