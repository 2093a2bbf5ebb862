/*
 * Adds a walking cat to the desk. Enabling the view sends the cat to its point and starts a
 * routine that keeps comparing the two positions; a change between in place and away switches the
 * animator flags. Sales set and clear the Sell flag separately, on top of the base desk's
 * feedback.
 */
#include "production/cashiers/CashierViewCat.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::cashiers {

// The hashes are computed once from the animator's parameter names, so the strings must match
// those in the animator.
const int CashierViewCat::Sell = engine::Animator::StringToHash("Sell");
const int CashierViewCat::Work = engine::Animator::StringToHash("Work");
const int CashierViewCat::Sad = engine::Animator::StringToHash("Sad");
const int CashierViewCat::Blick = engine::Animator::StringToHash("Blick");
const int CashierViewCat::Ears = engine::Animator::StringToHash("Ears");

namespace {

constexpr float kPlaceTolerance = 0.1f;
constexpr float kLookTime = 0.5f;

}  // namespace

// Written out so that a copy takes only the authored fields: EventSell starts without listeners
// and _isInWorkPlace starts false, whatever the source's state.
CashierViewCat::CashierViewCat(const CashierViewCat& other)
    : ComponentOf(other),
      _catPoint(other._catPoint),
      _catAgent(other._catAgent),
      _catAnimator(other._catAnimator),
      _extraAnimator(other._extraAnimator),
      _checkTime(other._checkTime) {}

engine::Transform* CashierViewCat::CatTransform() const {
    engine::NavMeshAgent* agent = _catAgent.get();
    return agent != nullptr ? agent->transform() : nullptr;
}

void CashierViewCat::OnEnable() {
    if (engine::NavMeshAgent* agent = _catAgent.get())
        if (engine::Transform* point = _catPoint.get()) agent->SetDestination(point->position());
    StartRoutine([this](engine::CancellationToken token) { return CheckPosition(token); });
}

engine::Task<> CashierViewCat::CheckPosition(engine::CancellationToken token) {
    // Keeps the view alive while the routine is suspended.
    auto self = engine::SharedFrom(this);
    if (!_catAgent || !_catPoint) {
        engine::Log::Error("CashierViewCat '" + gameObject()->name() + "': _catAgent or _catPoint is not assigned");
        co_return;
    }
    while (!token.IsCancellationRequested()) {
        // Checked again on every pass, since the agent or the point may have gone during the wait.
        if (!_catAgent || !_catPoint) co_return;
        // Compares squared distances, with the tolerance added to the square: a stopping distance
        // of 0.5 gives 0.25 + 0.1 = 0.35, so the cat is in place within about 0.59 units.
        const float stop = _catAgent->stoppingDistance();
        const bool inPlace = engine::Vector3::SqrDistance(_catAgent->transform()->position(),
                                                          _catPoint->position()) <= stop * stop + kPlaceTolerance;
        // Acts only on a change. As the flag starts false, a cat on its first walk is not made
        // sad; that needs an arrival first.
        if (inPlace != _isInWorkPlace) {
            _isInWorkPlace = inPlace;
            if (inPlace)
                OnCameToWorkPlace();
            else
                OnMovedFromWorkPlace();
        }
        // With Value uniform from 0 to 1, about one check in five blinks, and 0.2 × 0.3 = 6% of
        // checks blink twice. Ears move only away from the work place, in half of the blinking
        // checks.
        if (engine::Random::Value() > 0.8f) {
            if (engine::Animator* extra = _extraAnimator.get()) extra->SetTrigger(Blick);
            if (engine::Random::Value() < 0.3f) {
                co_await engine::Yield(token);
                if (engine::Animator* extra = _extraAnimator.get()) extra->SetTrigger(Blick);
            }
            if (!_isInWorkPlace && engine::Random::Value() > 0.5f)
                if (engine::Animator* extra = _extraAnimator.get()) extra->SetTrigger(Ears);
        }
        co_await engine::Delay(_checkTime, token);
    }
}

void CashierViewCat::OnCameToWorkPlace() {
    if (engine::Animator* extra = _extraAnimator.get()) extra->SetBool(Sad, false);
    if (engine::Animator* cat = _catAnimator.get()) cat->SetBool(Work, true);
    // The cat turns over kLookTime towards the client point, where the first client stands.
    if (engine::Transform* cat = CatTransform()) engine::Tweens::LookAt(cat, Position(), kLookTime);
}

void CashierViewCat::OnMovedFromWorkPlace() {
    if (engine::Animator* extra = _extraAnimator.get()) extra->SetBool(Sad, true);
    if (engine::Animator* cat = _catAnimator.get()) cat->SetBool(Work, false);
}

void CashierViewCat::OnSellStart() {
    if (engine::Animator* cat = _catAnimator.get()) cat->SetBool(Sell, true);
}

void CashierViewCat::OnSellFinish() {
    // The base call plays the effect and sound first; listeners of EventSell run last, with the
    // Sell flag already cleared.
    CashierView::OnSellFinish();
    if (engine::Animator* cat = _catAnimator.get()) cat->SetBool(Sell, false);
    if (EventSell.HasListeners()) EventSell.Invoke();
}

void CashierViewCat::OnCloned(const engine::CloneMap& map) {
    // The base remaps the desk's own references, which this class cannot reach because they are
    // private.
    CashierView::OnCloned(map);
    _catPoint = map.Remap(_catPoint);
    _catAgent = map.Remap(_catAgent);
    _catAnimator = map.Remap(_catAnimator);
    _extraAnimator = map.Remap(_extraAnimator);
}

void CashierViewCat::Deserialize(engine::SceneReader& reader) {
    CashierView::Deserialize(reader);
    reader.ComponentRef("_catPoint", _catPoint);
    reader.ComponentRef("_catAgent", _catAgent);
    reader.ComponentRef("_catAnimator", _catAnimator);
    reader.ComponentRef("_extraAnimator", _extraAnimator);
    // Passing the current value as the default keeps 0.5 when the field is absent.
    _checkTime = reader.Float("_checkTime", _checkTime);
}

}  // namespace zorez::views::cashiers
