#pragma once
// Fits its rectangle into its parent's every frame, keeping the authored width:height.
#include "engine/scene/Component.h"

namespace zorez::ui::tools {

class UIPreserveAspectRatio : public engine::ComponentOf<UIPreserveAspectRatio> {
public:
    void SetAspect(float width, float height);
    void Fit();

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Update() override { Fit(); }

private:
    float _width = 1.f;
    float _height = 1.f;
};

}  // namespace zorez::ui::tools
