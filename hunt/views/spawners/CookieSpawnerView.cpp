/*
 * Runs the spawner's visible side: the cookie's flight to a landing point and the countdown panel.
 * Initialize fills the pool from which PlaySpawnAnimation later takes its flying copy. The
 * animation returns the landing point, so its caller learns where the cookie came down. The timer
 * methods work apart from this and share the panel, whose tweens are keyed by its transform.
 */
#include "hunt/views/spawners/CookieSpawnerView.h"

#include <fmt/format.h>

#include "engine/async/Awaiters.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/PoolManager.h"

namespace zorez::views::spawners {

engine::Vector3 CookieSpawnerView::Position() const {
    const zorez::givers::SpawnPoint* area = _spawnPoint.get();
    return area != nullptr ? area->Position() : transform()->position();
}

float CookieSpawnerView::Range() const {
    const zorez::givers::SpawnPoint* area = _spawnPoint.get();
    // Without a spawn area the range is zero, matching Position, which then falls back to the
    // spawner's own point.
    return area != nullptr ? area->Range() : 0.f;
}

engine::Vector3 CookieSpawnerView::GetAnimationPoint() const {
    const engine::Transform* from = _animationPoint ? _animationPoint.get() : transform();
    return from->position();
}

void CookieSpawnerView::Initialize() {
    pool::PoolManager::FillPool(_fallAnimation.get(), FallAnimationPoolSize, 0, false);
}

engine::Task<engine::Vector3> CookieSpawnerView::PlaySpawnAnimation(engine::CancellationToken token) {
    // The shared handle keeps the view alive across the waits below, since the fields are read
    // again after each resumption.
    const auto self = engine::SharedFrom(this);
    if (engine::Animator* animator = _animator.get())
        animator->SetTrigger(Spawn);
    co_await engine::Delay(_spawnDelay, token);
    const engine::Vector3 landing = GetSpawnPoint();
    animations::CurrencyAnimation* cookie = nullptr;
    // When the pool yields no copy the flight is skipped, yet the caller still gets a valid
    // landing point, without waiting for the fly duration.
    if (!pool::PoolManager::TryGetInstance(cookie, _fallAnimation.get(), GetAnimationPoint()) ||
        cookie == nullptr)
        co_return landing;
    // Holds the pooled copy for the length of its jump.
    const auto flying = engine::SharedFrom(cookie);
    co_await flying->DoSpawnJump(landing, _flyDuration, token);
    co_return landing;
}

engine::Vector3 CookieSpawnerView::GetSpawnPoint() const {
    const zorez::givers::SpawnPoint* area = _spawnPoint.get();
    const engine::Vector3 point = area != nullptr ? area->GetRandomPosition() : Position();
    // Moves the random point onto the navigation mesh if some lies within 1 unit; otherwise the
    // raw point is used as it is.
    const engine::NavMeshHit hit = engine::NavMesh::SamplePosition(point, 1.f);
    return hit.hit ? hit.position : point;
}

std::string CookieSpawnerView::TimerText(std::chrono::seconds left) {
    const long long total = left.count();
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    // Hours appear from 60 full minutes on: 3599 seconds give 59:59, while 3725 give 01:02:05.
    if (total / 60 >= 60)
        return fmt::format("{:02}:{:02}:{:02}", total / 3600, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void CookieSpawnerView::UpdateTimer(std::chrono::seconds left) {
    engine::Text* text = _timerText.get();
    // Zero or less writes a fixed text, so a late update never formats a negative time, and then
    // closes the panel. Time left changes the text alone; opening the panel takes a call to
    // SetTimerActive.
    if (left.count() <= 0) {
        if (text != nullptr)
            text->SetText("00:00");
        SetTimerActive(false);
        return;
    }
    if (text != nullptr)
        text->SetText(TimerText(left));
}

void CookieSpawnerView::SetTimerActive(bool active) {
    engine::Transform* panel = _timerContainer.get();
    if (panel == nullptr)
        return;
    // Opening and closing drive the same scale, so the running tween is stopped before either
    // starts.
    engine::Tweens::Kill(panel);
    if (active) {
        panel->gameObject()->SetActive(true);
        // Each opening starts from a tenth of full size, even if the panel was already showing.
        panel->SetLocalScale(engine::Vector3::One() * 0.1f);
        engine::Tweens::Scale(panel, 1.f, TimerPopDuration)
            .SetEase(engine::Ease::OutBack)
            .SetId(panel)
            .SetLink(panel->gameObject());
        return;
    }
    // The object is switched off after the shrink has ended, so the closing stays visible. The
    // callback holds a checked reference because the panel may be gone by then.
    const engine::Ref<engine::GameObject> object(panel->gameObject());
    engine::Tweens::Scale(panel, 0.1f, TimerPopDuration)
        .SetEase(engine::Ease::InBack)
        .SetId(panel)
        .SetLink(panel->gameObject())
        .OnComplete([object] {
            if (engine::GameObject* g = object.get())
                g->SetActive(false);
        });
}

void CookieSpawnerView::SetParts(engine::Transform* timerContainer, engine::Text* timerText,
                                 zorez::givers::SpawnPoint* spawnPoint, engine::Transform* animationPoint,
                                 engine::Animator* animator, animations::CurrencyAnimation* fallAnimation) {
    _timerContainer = timerContainer;
    _timerText = timerText;
    _spawnPoint = spawnPoint;
    _animationPoint = animationPoint;
    _animator = animator;
    _fallAnimation = fallAnimation;
}

void CookieSpawnerView::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_timerContainer", [this](engine::GameObject* g) { _timerContainer = g->transform(); });
    reader.ComponentRef("_timerText", _timerText);
    reader.ComponentRef("_spawnPoint", _spawnPoint);
    reader.ObjectRef("_animationPoint", [this](engine::GameObject* g) { _animationPoint = g->transform(); });
    reader.ComponentRef("_animator", _animator);
    reader.ComponentRef("_fallAnimation", _fallAnimation);
    _flyDuration = reader.Float("_flyDuration", _flyDuration);
    _spawnDelay = reader.Float("_spawnDelay", _spawnDelay);
}

// The fall animation is not remapped: it is the template handed to the pool, not a part that the
// clone plays itself.
void CookieSpawnerView::OnCloned(const engine::CloneMap& map) {
    _timerContainer = map.Remap(_timerContainer);
    _timerText = map.Remap(_timerText);
    _spawnPoint = map.Remap(_spawnPoint);
    _animationPoint = map.Remap(_animationPoint);
    _animator = map.Remap(_animator);
}

}  // namespace zorez::views::spawners
