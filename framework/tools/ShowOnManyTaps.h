#pragma once
// A hidden multi-tap: five presses of the button, each less than 2 s of game
// time after the previous one, flip the listed objects on or off.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::tools {

class ShowOnManyTaps : public engine::ComponentOf<ShowOnManyTaps> {
public:
    static constexpr float kResetTime = 2.f;

    void SetTargets(engine::Button* button, std::vector<engine::GameObject*> toEnable);
    void OnTap();
    int tapCount() const { return _tapCount; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> ResetLater(engine::CancellationToken token);

    int _maxTapCount = 5;
    std::vector<engine::Ref<engine::GameObject>> _toEnable;
    engine::Ref<engine::Button> _button;
    int _tapCount = 0;
};

}  // namespace zorez::tools
