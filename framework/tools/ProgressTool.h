#pragma once
// A world-space progress indicator whose shader shows the fill "_Progress":
// set at once or tweened from where it stands, shown empty when enabled, and
// turned after every frame to face the camera.
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/tools/ShaderFill.h"

namespace zorez::tools {

class ProgressTool : public engine::ComponentOf<ProgressTool> {
public:
    static constexpr const char* kProperty = "_Progress";

    ProgressTool() : _fill(kProperty) {}

    void SetRenderer(engine::Renderer* renderer) { _fill.renderer = engine::Ref<engine::Renderer>(renderer); }
    void SetProgress(float progress);
    void SetProgress(float progress, float time, std::function<void()> callback = {});
    // The renderer is required: without one the value is dropped and an error logged once.
    void SetHealthValue(float value);
    float progress() const { return _fill.prevProgress; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ReportMissingRenderer();

    ShaderFill _fill;
    bool _isRotate = true;
    bool _isSetZeroOnEnable = true;
    engine::Ref<engine::Camera> _camera;
    bool _reportedMissingRenderer = false;
};

}  // namespace zorez::tools
