#pragma once
// The islands menu: the next island's price, the buy button and the close buttons.
#include <vector>

#include "core/levels/ILevelsMenuView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class LevelsMenuView : public engine::ComponentOf<LevelsMenuView>, public levels::ILevelsMenuView {
public:
    void SetParts(engine::Button* buyButton, const std::vector<engine::Button*>& closeButtons, engine::Text* priceText);
    engine::Button* BuyButtonView() const { return _buyButton.get(); }
    engine::Text* PriceText() const { return _priceText.get(); }
    // The close buttons that still live.
    std::vector<engine::Button*> CloseButtonViews() const;

    void SetActive(bool active) override;
    void SetPriceText(const std::string& text) override;
    void SetBuyButtonInteractable(bool interactable) override;
    // Without a buy button, an event that is never raised.
    engine::Event<>& BuyButton() override;
    std::vector<engine::Event<>*> CloseButtons() override;

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::Button> _buyButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Text> _priceText;
    engine::Event<> _noButton;
};

}  // namespace zorez::views::hud
