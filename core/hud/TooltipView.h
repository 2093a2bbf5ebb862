#pragma once
// A tooltip over a world target: pops in with a localised text and, when given
// a duration, shrinks away after it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/tools/OverlayWorldUIFollower.h"

namespace zorez::views::hud {

class TooltipView : public engine::ComponentOf<TooltipView> {
public:
    static constexpr float kScaleDuration = 0.3f;
    static constexpr float kHiddenScale = 0.1f;

    void SetParts(engine::Transform* toScale, ui::tools::OverlayWorldUIFollower* follower, engine::Text* text);

    // With a duration of 0 or less the tooltip stays until something hides it.
    void ShowText(const std::string& key, engine::Transform* target, float duration);
    void HideAnimated();
    void Hide();

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnDisable() override;

private:
    engine::Task<> HideAfter(float duration, engine::CancellationToken token);
    void KillScaleTweens();

    engine::Ref<engine::Transform> _toScale;
    engine::Ref<ui::tools::OverlayWorldUIFollower> _fallower;
    engine::Ref<engine::Text> _text;
};

}  // namespace zorez::views::hud
