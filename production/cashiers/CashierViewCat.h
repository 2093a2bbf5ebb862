#pragma once
// A hired cashier's desk with its cat: once the desk is hired the cat walks to
// its work place, works and sells there, and turns sad whenever it is pushed
// out of it (checked every _checkTime seconds); it blinks and moves its ears now
// and then.
//
// Authored fields, besides those of the desk: "_catPoint", "_catAgent" (a
// NavMeshAgent), "_catAnimator", "_extraAnimator" (object paths), "_checkTime"
// (0.5 when not set).
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/navigation/NavMeshAgent.h"
#include "production/cashiers/CashierView.h"

namespace zorez::views::cashiers {

class CashierViewCat : public engine::ComponentOf<CashierViewCat, CashierView> {
public:
    static const int Sell;
    static const int Work;
    static const int Sad;
    static const int Blick;
    static const int Ears;

    // Raised after each finished sale.
    engine::Event<> EventSell;

    CashierViewCat() = default;
    CashierViewCat(const CashierViewCat& other);

    engine::Transform* CatTransform() const;
    bool IsInWorkPlace() const { return _isInWorkPlace; }
    void OnSellStart() override;
    void OnSellFinish() override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;

private:
    engine::Task<> CheckPosition(engine::CancellationToken token);
    void OnCameToWorkPlace();
    void OnMovedFromWorkPlace();

    engine::Ref<engine::Transform> _catPoint;
    engine::Ref<engine::NavMeshAgent> _catAgent;
    engine::Ref<engine::Animator> _catAnimator;
    engine::Ref<engine::Animator> _extraAnimator;
    float _checkTime = 0.5f;
    bool _isInWorkPlace = false;
};

}  // namespace zorez::views::cashiers
