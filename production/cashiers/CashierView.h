#pragma once
// A cashier desk in the scene: the point where the first client of its line
// stands (its forward vector points along the line), a cash effect and the
// sale sound, both only while the desk is on screen.
//
// Authored fields: "_clientPoint" (object path; the view's own transform when
// not set), "_cashEffect" (a ParticleSystem, optional), "_visibilityChecker".
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/tools/VisibilityChecker.h"
#include "production/cashiers/ICashierView.h"

namespace zorez::views::cashiers {

class CashierView : public engine::ComponentOf<CashierView>, public virtual production::ICashierView {
public:
    engine::Vector3 Position() const override;
    engine::Vector3 Direction() const override;
    void ActivateCashier(bool active) override;
    void OnSellFinish() override;
    void OnSellStart() override {}

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    engine::Transform* ClientPoint() const;

private:
    engine::Ref<engine::Transform> _clientPoint;
    engine::Ref<engine::ParticleSystem> _cashEffect;
    engine::Ref<tools::VisibilityChecker> _visibilityChecker;
};

}  // namespace zorez::views::cashiers
