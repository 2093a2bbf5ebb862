#pragma once
// A carried tray: items stand on its slots in filling order (more items than
// slots stack on the last), and the carrier holds it in its carrying pose
// while it is shown. Items are pooled copies of the resource's template.
// Activation empties it.
//
// Authored fields: "_transform" (the items' parent; the view's own transform
// when not set), "_trayTransform", "_animatorController" (object paths),
// "_positions" (the slots, [x, y, z] local to _transform).
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/clients/IClientResCountView.h"

namespace zorez::views::clients {

class ClientResCountView : public engine::ComponentOf<ClientResCountView>, public production::IClientResCountView {
public:
    static const int Carring;
    static constexpr float kPopTime = 0.3f;

    engine::Transform* Transform() const override;
    engine::Vector3 GetViewPosition(int index) const override;
    engine::Vector3 GetLastPosition() const override;
    void Show(engine::GameObject* resourceTemplate) override;
    void OnGetOrder() override;
    void Hide() override;
    void HideLast() override;
    engine::Vector3 GetNextPosition() const override;

    int ShownCount() const { return static_cast<int>(_resourceViews.size()); }
    void SetPositions(std::vector<engine::Vector3> positions) { _positions = std::move(positions); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override { Hide(); }

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _trayTransform;
    engine::Ref<engine::Animator> _animatorController;
    std::vector<engine::Vector3> _positions;
    std::vector<engine::Ref<engine::Transform>> _resourceViews;
};

}  // namespace zorez::views::clients
