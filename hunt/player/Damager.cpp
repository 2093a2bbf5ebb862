/*
 * Finds targets with checkers and hits them from one detached loop. Activate builds the checkers,
 * the subscriptions and the loop together, and Clear takes them down together, so the loop may use
 * the checkers only while its token is not cancelled. SeeRange bounds the giver and tree checkers,
 * while each round of hits asks them for DamageAngle and AttackRange.
 */
#include "hunt/player/Damager.h"

#include "engine/async/Awaiters.h"
#include "hunt/views/trees/TreesView.h"

namespace zorez::player {

Damager::Damager(weapons::WeaponSettings settings, BagSizeController& bag, std::shared_ptr<IPlayerUnitView> view,
                 interfaces::IUnitsProvider<givers::GiverController>& givers,
                 interfaces::IUnitsProvider<views::trees::SawPointView>& sawPoints,
                 interfaces::IUnitsProvider<trees::TreesController>& trees)
    : _settings(settings),
      _bag(&bag),
      _view(std::move(view)),
      _giversGenerationService(&givers),
      _sawPointsService(&sawPoints),
      _treeService(&trees) {}

void Damager::Activate() {
    // Ends the loop of an earlier Activate, so that two never attack side by side.
    Clear();
    _giversChecker = std::make_unique<givers::GiverChecker>(_settings.SeeRange, *_view, *_giversGenerationService,
                                                            kCheckInterval);
    _treesChecker = std::make_unique<weapons::UnitsChecker<trees::TreesController>>(_settings.SeeRange, *_view,
                                                                                   *_treeService, kCheckInterval);
    _sawPointChecker = std::make_unique<weapons::UnitsChecker<views::trees::SawPointView>>(
        kSawPointRange, *_view, *_sawPointsService, kCheckInterval);
    _sawPointChecker->EventTargetChanged.Add(this, &Damager::OnTargetChanged);
    _giversChecker->EventTargetChanged.Add(this, &Damager::OnGiverTargetChanged);
    _treesChecker->EventTargetChanged.Add(this, &Damager::OnTreeTargetChanged);
    _cts = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(AttackLoop(_cts->Token()));
    // A point the checker already holds would raise no change, so the first state is read
    // directly.
    _view->SetSawState(_sawPointChecker->IsHasUnits());
}

void Damager::Deactivate() {
    _view->SetSawState(false);
    Clear();
}

// Each part is tested for null, as this also runs before the first Activate and again from the
// destructor.
void Damager::Clear() {
    if (_sawPointChecker) _sawPointChecker->EventTargetChanged.Remove(this, &Damager::OnTargetChanged);
    if (_giversChecker) _giversChecker->EventTargetChanged.Remove(this, &Damager::OnGiverTargetChanged);
    if (_treesChecker) _treesChecker->EventTargetChanged.Remove(this, &Damager::OnTreeTargetChanged);
    if (_cts) {
        _cts->Cancel();
        _cts->Dispose();
        _cts.reset();
    }
    _sawPointChecker.reset();
    _giversChecker.reset();
    _treesChecker.reset();
}

engine::Task<> Damager::AttackLoop(engine::CancellationToken token) {
    // Keeps the saw alive while the loop runs, and needs a shared_ptr to own it. Dropping the
    // outside references does not end the loop; Deactivate or Dispose does.
    auto self = shared_from_this();
    while (true) {
        co_await engine::Delay(_settings.AttackCooldown, token);
        const auto givers = _giversChecker->InAngle(_settings.DamageAngle, _settings.AttackRange);
        for (const auto& giver : givers) {
            // GetDamage is asked anew for each hit: a weapon's 10 and a bonus of 5 give 15, and a
            // SetDamage during the round counts from the next hit.
            const bool killed = giver->TakeDamage(GetDamage(), *_bag, _view);
            _view->OnHit(giver->View(), killed);
        }
        // A hit may have put the saw away.
        if (token.IsCancellationRequested()) co_return;
        // Clear cancels the token and resets the checkers together, so without the test above
        // _treesChecker could be null here.
        const auto trees = _treesChecker->InAngle(_settings.DamageAngle, _settings.AttackRange);
        for (const auto& tree : trees) {
            const bool killed = tree->TakeDamage(GetDamage(), _view, _settings.AttackCooldown);
            _view->OnHit(tree->View(), killed);
        }
        // A hit on a tree may have stopped the saw as well, and the view's damage state is then
        // left alone.
        if (token.IsCancellationRequested()) co_return;
        _view->SetDamageState(!givers.empty() || !trees.empty());
    }
}

void Damager::OnTargetChanged(const std::shared_ptr<views::trees::SawPointView>& point) {
    const bool isNear = point != nullptr;
    _view->SetSawState(isNear);
    EventDangerZoneStateChanged.Invoke(isNear);
}

}  // namespace zorez::player
