#pragma once
// The player's desk: when the player takes it, the player's character is
// walked onto the work place over _moveDuration seconds, turning gradually to
// the work place's forward vector, and starts working; sales play the
// character's sell animation.
//
// Authored fields, besides those of the desk: "_workPoint" (object path),
// "_moveDuration" (0.7 when not set).
#include "engine/core/Event.h"
#include "hunt/player/IPlayerUnitView.h"
#include "production/cashiers/CashierView.h"
#include "production/cashiers/ICashiersPlacesView.h"

namespace zorez::views::cashiers {

class PlayerCashierView : public engine::ComponentOf<PlayerCashierView, CashierView>,
                          public virtual production::IPlayerCashierView {
public:
    static const int Sell;
    static const int Work;
    static constexpr float kTurnStep = 0.1f;

    PlayerCashierView() = default;
    PlayerCashierView(const PlayerCashierView& other);

    // Raised after each finished sale.
    engine::Event<> EventSell;

    void SetPlayerView(zorez::player::IPlayerUnitView* playerUnitView) override { _playerUnitView = playerUnitView; }
    void OnSellStart() override;
    void OnSellFinish() override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> MoveToWorkPlace(engine::CancellationToken token);
    void SetPlayerFlag(int id, bool value) const;

    engine::Ref<engine::Transform> _workPoint;
    float _moveDuration = 0.7f;
    zorez::player::IPlayerUnitView* _playerUnitView = nullptr;
};

}  // namespace zorez::views::cashiers
