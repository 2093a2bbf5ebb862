#pragma once
// The fill shared by the shader-driven bars: a remembered progress shown at
// once or tweened, the tween starting from wherever the bar stands.
#include <functional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class ShaderFill {
public:
    // The fill shows through the material float of that name on the renderer.
    explicit ShaderFill(std::string property) : _property(std::move(property)) {}

    // Kills the running fill tween (its id is the owner) and shows the progress
    // clamped to 0..1; false when there is no renderer to show it.
    bool Set(engine::Component& owner, float progress);
    // Tweens from the remembered progress to the clamped one; then the callback.
    void Tween(engine::Component& owner, float progress, float time, std::function<void()> callback);
    // Writes the value on the renderer's material; false without a renderer.
    bool Show(float value) const;

    engine::Ref<engine::Renderer> renderer;
    float prevProgress = 0.f;

private:
    std::string _property;
};

}  // namespace zorez::tools
