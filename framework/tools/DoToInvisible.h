#pragma once
// Does something to an object that has stayed out of every camera's view for
// longer than a delay (a longer one when it was already out of view when enabled).
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/tools/VisibilityChecker.h"

namespace zorez::tools {

class DoToInvisible : public engine::Component {
public:
    void SetChecker(VisibilityChecker* checker) {
        _visibilityChecker = engine::Ref<VisibilityChecker>(checker);
    }
    bool IsChecking() const { return _check.has_value(); }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    DoToInvisible() = default;
    DoToInvisible(const DoToInvisible&) = default;

    void OnEnable() override;
    void OnDisable() override;
    virtual void DoWhenInvisible() = 0;

private:
    void BecameVisible();
    void BecameInvisible();
    void StartCheck(float delay);
    void StopCheck();
    engine::Task<> Check(float delay, engine::CancellationToken token);

    engine::Ref<VisibilityChecker> _visibilityChecker;
    float _delay = 3.f;
    float _delayFromStart = 5.f;
    float _checkTime = 0.5f;
    std::optional<engine::RoutineId> _check;
    bool _listensVisible = false;
};

}  // namespace zorez::tools
