/*
 * Gives a controller typed access to the widgets of one panel and holds no upgrade logic of its
 * own. SetParts or Deserialize fills the references first; the getters then return plain pointers.
 * A getter gives null when its part was not set, so callers have to check before use. Parameter
 * views are kept in a map by parameter id, the other parts as single references.
 */
#pragma once
// The player-upgrade panel's parts, filled by its controller.
#include "core/hud/CountUiView.h"
#include "core/hud/NextParameterView.h"
#include "core/hud/ParameterView.h"
#include "core/hud/PlayerGradeLevelView.h"
#include "core/saves/PlayerParameterId.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class PlayerGradeUIView : public engine::ComponentOf<PlayerGradeUIView> {
public:
    using ParameterViewMap = engine::OrderedMap<player::PlayerParameterId, engine::Ref<ParameterView>>;

    // Plain pointers used only to hand the parts over; SetParts wraps them in Ref and copies the
    // map, so the struct can be dropped afterwards. The null defaults let a caller fill in just
    // the parts it has.
    struct Parts {
        ParameterViewMap parameterViews;
        hud::NextParameterView* nextParameterView = nullptr;
        engine::Text* levelText = nullptr;
        engine::Text* priceText = nullptr;
        engine::Button* levelUpButton = nullptr;
        hud::PlayerGradeLevelView* playerGradeLevelView = nullptr;
        engine::Transform* levelsContainer = nullptr;
        CountUiView* currencyView = nullptr;
        engine::ScrollRect* scrollRect = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Button* openButton = nullptr;
        engine::GameObject* content = nullptr;
        engine::GameObject* alert = nullptr;
    };
    void SetParts(const Parts& parts);

    // Refers to the view's own map, so it must not outlive the view, and a later SetParts changes
    // what it shows.
    const ParameterViewMap& ParameterViews() const { return _parameterViews; }
    // The type is written with hud:: because this getter has the same name as the class and hides
    // it inside PlayerGradeUIView.
    hud::NextParameterView* NextParameterView() const { return _nextParameterView.get(); }
    engine::Text* LevelText() const { return _levelText.get(); }
    engine::Text* PriceText() const { return _priceText.get(); }
    engine::Button* LevelUpButton() const { return _levelUpButton.get(); }
    hud::PlayerGradeLevelView* PlayerGradeLevelView() const { return _playerGradeLevelView.get(); }
    engine::Transform* LevelsContainer() const { return _levelsContainer.get(); }
    CountUiView* CurrencyView() const { return _currencyView.get(); }
    engine::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
    engine::Button* CloseButton() const { return _closeButton.get(); }
    engine::Button* OpenButton() const { return _openButton.get(); }
    engine::GameObject* Content() const { return _content.get(); }
    engine::GameObject* Alert() const { return _alert.get(); }

    void Deserialize(engine::SceneReader& reader) override;

private:
    ParameterViewMap _parameterViews;
    engine::Ref<hud::NextParameterView> _nextParameterView;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Button> _levelUpButton;
    engine::Ref<hud::PlayerGradeLevelView> _playerGradeLevelView;
    engine::Ref<engine::Transform> _levelsContainer;
    engine::Ref<CountUiView> _currencyView;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _openButton;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _alert;
};

}  // namespace zorez::views::hud
