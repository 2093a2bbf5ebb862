#pragma once
// Tracks whether a renderer is seen by any camera, as the engine reports it,
// and since when it is not. A disabled checker counts as invisible.
#include "engine/camera/Camera.h"
#include "engine/core/Bounds.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class VisibilityChecker : public engine::ComponentOf<VisibilityChecker> {
public:
    static constexpr float EditorUpdateInterval = 0.2f;

    engine::Event<> OnBecomeVisible;
    engine::Event<> OnBecomeInvisible;

    void SetRenderer(engine::Renderer* renderer) { _renderer = engine::Ref<engine::Renderer>(renderer); }
    bool IsVisible() const { return _isVisible; }
    // 0 while visible, else the game time since it became invisible.
    float InvisibleTime() const;
    void ResetHideTime();
    // The smaller of the renderer's half-sizes across and in depth.
    float Radius() const;

    static bool IsRendererVisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera);
    // Headless a renderer has no mesh: its bounds are a unit cube around its
    // object, scaled with the object.
    static engine::Bounds RendererBounds(const engine::Renderer& renderer);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVisibilityChanged(bool visible);

    engine::Ref<engine::Renderer> _renderer;
    bool _isVisible = false;
    float _hideTime = 0.f;
    engine::Ref<engine::Renderer> _subscribed;
};

}  // namespace zorez::tools
