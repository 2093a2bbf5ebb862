#pragma once
// A circular countdown drawn by a material float: Play runs it from full to empty.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class CircleProgress3d : public engine::ComponentOf<CircleProgress3d> {
public:
    void SetRenderer(engine::Renderer* renderer) { _renderer = engine::Ref<engine::Renderer>(renderer); }
    void Play(float time);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _parameterName = "_Progress";
    engine::Ref<engine::Renderer> _renderer;
    float _duration = 5.f;
    bool _isPlayOnEnabled = false;
};

}  // namespace zorez::tools
