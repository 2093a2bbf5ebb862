#pragma once
// Animates one material float of a renderer from a value to another, once or
// looping. Playing again, or disabling, stops the running animation first, so
// animations never pile up on one renderer.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Easing.h"

namespace zorez::tools {

class RendererShaderParameterChanger : public engine::ComponentOf<RendererShaderParameterChanger> {
public:
    struct Settings {
        std::string parameterName = "_Offset";
        float from = 0.f;
        float to = 0.f;
        float duration = 1.f;
        engine::Ease ease = engine::Ease::Linear;
        bool loop = false;
        bool playOnEnable = true;
    };

    void Configure(Settings settings) { _settings = std::move(settings); }
    void Play();

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Settings _settings;
    engine::Ref<engine::Renderer> _renderer;
};

}  // namespace zorez::tools
