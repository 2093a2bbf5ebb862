#pragma once
// The move hint: an animated hand over the joystick that stays until the
// player touches the joystick.
//
// Authored fields: "_joystick" (found in the scene when not set), "_canvasGroup".
#include "engine/async/Task.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace zorez::views::hud {

class TutorialMoveHandView : public engine::ComponentOf<TutorialMoveHandView> {
public:
    static constexpr float kFadeDuration = 0.5f;

    void SetParts(engine::Joystick* joystick, engine::CanvasGroup* canvasGroup);

    // Shows the hand and ends, hiding it, at the next press of the joystick
    // (at once while the joystick is already steered).
    engine::Task<> ShowAsync();
    void Hide();

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace zorez::views::hud
