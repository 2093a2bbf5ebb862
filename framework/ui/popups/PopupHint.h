#pragma once
// The hint bubble. Shown, it grows from the pressed point to its authored
// column, TopIndent above the point, then waits the given time and hides; hiding
// shrinks it back to the point and switches it off. Both animations run in
// unscaled time, so they play while the game is paused, and each new show or
// hide kills the one running.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/events/BusEvents.h"

namespace zorez::ui::popups {

class PopupHint : public engine::ComponentOf<PopupHint> {
public:
    static constexpr int TopIndent = 250;

    void SetParts(engine::Text* text, engine::Transform* container);
    // A duration of 0.1 s or less keeps the bubble until Hide.
    void Show(const std::string& text, engine::Vector3 point, float duration = 0.f);
    void Hide();
    void OnShowHintEvent(const events::EventShowHint& hint);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Transform> _container;
    float _animationTime = 0.5f;
    engine::Vector3 _startPoint;
    float _centralXPosition = 0.f;
};

}  // namespace zorez::ui::popups
