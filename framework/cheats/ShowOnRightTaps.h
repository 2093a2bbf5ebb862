#pragma once
// The hidden gesture that switches the cheats panel's objects. Taps come in
// groups separated by pauses of at least 1 s of game time; a group counts only
// when it has exactly one tap more than the last group that counted, so groups
// of 1, 2 and 3 taps activate the gesture (the activating group switches
// nothing). Five taps more than the last counted group, in one group, start the
// counting over. Once active, every tap flips each object's active flag, for the
// component's lifetime.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace zorez::cheats {

class ShowOnRightTaps : public engine::ComponentOf<ShowOnRightTaps> {
public:
    void SetTargets(engine::Button* button, std::vector<engine::GameObject*> toEnable);
    void OnButtonTap();

    int tapCount() const { return _tapCount; }
    int comboCount() const { return _comboCount; }
    bool isActivated() const { return _isActivated; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> ResetAfterPause(engine::CancellationToken token);

    std::vector<engine::Ref<engine::GameObject>> _toEnablee;
    engine::Ref<engine::Button> _button;
    int _tapCount = 0;
    int _comboCount = 0;
    bool _isActivated = false;
};

}  // namespace zorez::cheats
