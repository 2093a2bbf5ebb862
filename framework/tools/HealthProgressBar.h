#pragma once
// A world-space bar whose shader shows the fill "_Health": set at once or
// tweened from where it stands, and shown or hidden with a scale pop.
#include <functional>

#include "engine/scene/Component.h"
#include "framework/tools/ShaderFill.h"

namespace zorez::tools {

class HealthProgressBar : public engine::ComponentOf<HealthProgressBar> {
public:
    static constexpr const char* kProperty = "_Health";
    static constexpr float kScaleDuration = 0.3f;

    HealthProgressBar() : _fill(kProperty) {}

    void SetRenderer(engine::Renderer* renderer) { _fill.renderer = engine::Ref<engine::Renderer>(renderer); }
    void SetProgress(float progress);
    void SetProgress(float progress, float time, std::function<void()> callback = {});
    // Nothing happens without a renderer.
    void SetHealthValue(float value) { _fill.Show(value); }
    void Show();
    void Hide();
    float progress() const { return _fill.prevProgress; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnDisable() override;

private:
    ShaderFill _fill;
};

}  // namespace zorez::tools
