#pragma once
// The helper dialogue box: a window with a portrait, one line of text and a
// close button. Every tween of the box runs on unscaled time, so it animates
// while game time is stopped, and carries its target as its id.
//
// Authored fields: "_fadeDuration" (0.2 s, the text's fade), "_showDuration"
// (0.3 s, the window's fade), "_scaleDuration" (0.3 s, the punch of each
// line), "_closeButton", "_icon", "_textField", "_window", "_toAnimate" (the
// box raised by each line's indent), "_textGroup" and "_windowGroup" (the
// canvas groups that fade the text and the window).
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorez::views::hud {

class DialogView : public engine::ComponentOf<DialogView> {
public:
    static constexpr float kShakeStrength = 0.05f;
    static constexpr int kShakeVibrato = 1;
    static constexpr float kShakeElasticity = 0.2f;
    static constexpr float kSoundVolume = 0.8f;
    static constexpr float kMinShowPitch = 0.9f;
    static constexpr float kMaxShowPitch = 1.1f;

    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* textField = nullptr;
        engine::GameObject* window = nullptr;
        engine::Transform* toAnimate = nullptr;
        engine::CanvasGroup* textGroup = nullptr;
        engine::CanvasGroup* windowGroup = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::Button* CloseButton() const { return _closeButton.get(); }
    engine::Text* TextField() const { return _textField.get(); }
    engine::Image* Icon() const { return _icon.get(); }
    engine::GameObject* Window() const { return _window.get(); }
    engine::Transform* ToAnimate() const { return _toAnimate.get(); }
    engine::CanvasGroup* TextGroup() const { return _textGroup.get(); }
    engine::CanvasGroup* WindowGroup() const { return _windowGroup.get(); }

    // Activates the view's object and hides the window.
    void Initialize();
    // Fades the window in from wherever its alpha stands.
    void Show();
    void Hide();
    // Fades the window out, then hides it.
    void HideAnimated();
    // Shows the line at its indent above the box's resting place; ends when the text has faded in.
    engine::Task<> ShowText(std::string text, engine::SpritePtr sprite, float indent, engine::CancellationToken token);
    // Ends when the text has faded out.
    engine::Task<> HideText(engine::CancellationToken token);
    void Shake();

    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Task<> FadeText(float alpha, engine::CancellationToken token);
    void KillWindowFade();

    float _fadeDuration = 0.2f;
    float _showDuration = 0.3f;
    float _scaleDuration = 0.3f;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _textField;
    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::Transform> _toAnimate;
    engine::Ref<engine::CanvasGroup> _textGroup;
    engine::Ref<engine::CanvasGroup> _windowGroup;
    // The resting world position of the box, taken at the first line shown.
    std::optional<engine::Vector3> _position;
};

}  // namespace zorez::views::hud
