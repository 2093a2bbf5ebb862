/*
 * Walks the player's character onto the desk's work place when the view is enabled, and mirrors
 * the desk's sales in the character's animator flags. Enabling does nothing unless a player view
 * and a work point are already set, so SetPlayerView has to come first. Disabling lowers both
 * flags, stops the routine and kills the walk, which is found by an id made from this view.
 */
#include "production/cashiers/PlayerCashierView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::cashiers {

const int PlayerCashierView::Sell = engine::Animator::StringToHash("Sell");
const int PlayerCashierView::Work = engine::Animator::StringToHash("Work");

namespace {

// A step of the way from one facing to another, on the unit sphere.
engine::Vector3 TurnToward(engine::Vector3 from, engine::Vector3 to, float t) {
    // A vector shorter than about 0.00001 gives no direction to look along, so the other one is
    // returned as it is.
    if (from.SqrMagnitude() < 1e-10f) return to;
    if (to.SqrMagnitude() < 1e-10f) return from;
    const engine::Quaternion turned =
        engine::Quaternion::Slerp(engine::Quaternion::LookRotation(from), engine::Quaternion::LookRotation(to), t);
    return turned * engine::Vector3::Forward();
}

}  // namespace

// Only authored values are copied: a clone starts without a player view or EventSell listeners,
// and does not walk until it gets its own player.
PlayerCashierView::PlayerCashierView(const PlayerCashierView& other)
    : ComponentOf(other), _workPoint(other._workPoint), _moveDuration(other._moveDuration) {}

void PlayerCashierView::OnEnable() {
    if (_playerUnitView == nullptr || !_workPoint) return;
    StartRoutine([this](engine::CancellationToken token) { return MoveToWorkPlace(token); });
}

void PlayerCashierView::OnDisable() {
    if (_playerUnitView != nullptr) {
        SetPlayerFlag(Work, false);
        SetPlayerFlag(Sell, false);
    }
    StopAllRoutines();
    engine::Tweens::Kill(engine::TweenId(this));
}

engine::Task<> PlayerCashierView::MoveToWorkPlace(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    zorez::player::IPlayerUnitView* player = _playerUnitView;
    const engine::Vector3 start = player->Position();
    const engine::Vector3 end = _workPoint->position();
    const engine::Vector3 forward = _workPoint->forward();
    // The getter, the setter and the step share this value, so it lives as long as any of them
    // does.
    auto position = std::make_shared<engine::Vector3>(start);
    auto step = [player, position, forward] {
        // Each update turns by a tenth of the angle still left, so 90 degrees become 81, then
        // 72.9.
        player->SetForward(TurnToward(player->Direction(), forward, kTurnStep));
        player->SetPosition(*position);
    };
    const engine::TweenHandle walk =
        engine::Tweens::To<engine::Vector3>([position] { return *position; },
                                            [position](engine::Vector3 p) { *position = p; }, end, _moveDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetId(engine::TweenId(this))
            .OnUpdate(step);
    co_await engine::AwaitKill(walk, token);
    SetPlayerFlag(Work, true);
}

// Dereferences the player view, so callers check it for null first; a character without an
// animator is skipped.
void PlayerCashierView::SetPlayerFlag(int id, bool value) const {
    if (engine::Animator* animator = _playerUnitView->Animator()) animator->SetBool(id, value);
}

void PlayerCashierView::OnSellStart() {
    CashierView::OnSellStart();
    if (_playerUnitView != nullptr) SetPlayerFlag(Sell, true);
}

void PlayerCashierView::OnSellFinish() {
    CashierView::OnSellFinish();
    if (_playerUnitView != nullptr) SetPlayerFlag(Sell, false);
    // Raised last, so listeners find the desk's own finish done and the Sell flag down.
    if (EventSell.HasListeners()) EventSell.Invoke();
}

void PlayerCashierView::OnCloned(const engine::CloneMap& map) {
    CashierView::OnCloned(map);
    _workPoint = map.Remap(_workPoint);
}

void PlayerCashierView::Deserialize(engine::SceneReader& reader) {
    CashierView::Deserialize(reader);
    reader.ComponentRef("_workPoint", _workPoint);
    _moveDuration = reader.Float("_moveDuration", _moveDuration);
}

}  // namespace zorez::views::cashiers
