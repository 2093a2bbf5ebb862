#pragma once
// One counting button of the miners' storage panel: the resource's icon and
// count, coloured as an alert at or above its maximum; a press raises
// EventClicked with its kind.
#include "core/resources/ResId.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class ResourceButtonView : public engine::ComponentOf<ResourceButtonView> {
public:
    engine::Event<zorez::resources::ResId> EventClicked;

    void SetParts(engine::Image* icon, engine::Text* countText, engine::Button* button);
    engine::Button* Button() const { return _button.get(); }
    engine::Text* CountText() const { return _countText.get(); }
    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    zorez::resources::ResId Id() const { return _id; }
    int CurrentCount() const { return _currentCount; }
    int MaxCount() const { return _maxCount; }

    void Initialize(zorez::resources::ResId id, const engine::SpritePtr& sprite, int count);
    void SetCount(int count);
    // 0: no maximum.
    void SetMaxCount(int maxCount);
    // Counts with thousands separators and updates the alert colour when the count ends.
    void AnimateCount(int from, int to, float duration);
    void AnimateCount(int to, float duration) { AnimateCount(_currentCount, to, duration); }
    void UpdateAlert();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClicked();
    void KillTextTweens();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Button> _button;
    engine::Color _alertColor{1.f, 0.f, 0.f, 1.f};
    engine::Color _defaultColor{1.f, 1.f, 1.f, 1.f};
    engine::Ref<engine::RectTransform> _rectTransform;
    int _maxCount = 0;
    int _currentCount = 0;
    zorez::resources::ResId _id = zorez::resources::ResId::Res_1;
};

}  // namespace zorez::views::hud
