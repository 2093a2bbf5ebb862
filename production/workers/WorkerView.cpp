#include "production/workers/WorkerView.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/EffectsManager.h"

namespace zorez::production {

void WorkerView::SetSpeed(float speed) {
    if (engine::NavMeshAgent* agent = Agent())
        agent->SetSpeed(speed);
}

void WorkerView::Move(engine::Vector3 direction) {
    MovedUnitView::Move(direction * engine::Time::deltaTime());
}

engine::Task<> WorkerView::GoToPoint(engine::Vector3 point, engine::CancellationToken token) {
    if (IsAgentActive())
        Agent()->SetDestination(point);
    co_await WaitForArrival(kArrivalStartDelay, true, token);
}

engine::Task<> WorkerView::WaitForArrival(float startDelay, bool isVelocityChecked, engine::CancellationToken token) {
    const engine::Ref<engine::NavMeshAgent> agent(Agent());
    co_await engine::Delay(startDelay, token);
    const auto arrived = [agent, isVelocityChecked] {
        const engine::NavMeshAgent* a = agent.get();
        if (a == nullptr || !a->isActiveAndEnabled()) return false;
        if (a->remainingDistance() > a->stoppingDistance() + kArrivalSlack) return false;
        return !isVelocityChecked || a->velocity().SqrMagnitude() < kMovingSqrSpeed;
    };
    co_await engine::WaitUntil(arrived, token);
}

bool WorkerView::IsVisible() const {
    const tools::VisibilityChecker* checker = _visibilityChecker.get();
    return checker != nullptr && checker->IsVisible();
}

void WorkerView::SetSad(bool isSad) {
    if (engine::Random::Value() > kSleepyChance && IsVisible())
        effects::EffectsManager::Show(tools::emoji::EmojiEffect::EmojiType::Sleepy,
                                      Position() + engine::Vector3::Up() * kSleepyHeight, nullptr);
    _isSad = isSad;
    if (engine::Animator* face = _extraAnimator.get())
        face->SetBool(SadKey, isSad);
}

void WorkerView::OnEnable() {
    StartRoutine([this](engine::CancellationToken token) { return BlinkRoutine(token); });
}

engine::Task<> WorkerView::BlinkRoutine(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    while (!token.IsCancellationRequested()) {
        if (!IsVisible()) {
            co_await engine::Yield(token);
            continue;
        }
        co_await engine::Delay(engine::Random::Range(kMinBlinkDelay, kMaxBlinkDelay), token);
        FireFace(BlickKey);
        if (engine::Random::Value() < kDoubleBlinkChance) {
            co_await engine::Yield(token);
            FireFace(BlickKey);
        }
        if (_isSad && engine::Random::Value() > kEarsChance)
            FireFace(EarsKey);
    }
}

void WorkerView::FireFace(const char* trigger) {
    if (engine::Animator* face = _extraAnimator.get())
        face->SetTrigger(trigger);
}

void WorkerView::Deserialize(engine::SceneReader& reader) {
    MovedUnitView::Deserialize(reader);
    reader.ComponentRef("_extraAnimator", _extraAnimator);
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
}

void WorkerView::OnCloned(const engine::CloneMap& map) {
    MovedUnitView::OnCloned(map);
    _extraAnimator = map.Remap(_extraAnimator);
    _visibilityChecker = map.Remap(_visibilityChecker);
}

}  // namespace zorez::production
