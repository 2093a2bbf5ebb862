/*
 * Shows a tree's life in the scene: its stage by health, the harvest feedback, its death, its
 * regrowth and the fruit it throws. Initialize has to come first, because it records the authored
 * scales that OnRespawn and PlayFruitFallAnimation grow back to. Each OnDamage replaces the
 * pending stop of the feedback, so it runs on while hits keep coming, and OnDeath ends it at once.
 * The fruit throw picks its model from _data, so SetData must be called before it.
 */
#include "hunt/views/trees/TreesView.h"

#include <algorithm>
#include <cmath>

#include "core/hud/HudFields.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::trees {
namespace {

constexpr float kFeedbackTail = 0.1f;
constexpr float kSmallScale = 0.1f;
constexpr float kFruitStartHeight = 1.5f;
constexpr float kJumpPower = 1.5f;
constexpr int kJumps = 2;
constexpr float kRespawnPopDuration = 0.4f;

// A vector too short to divide by safely gives zero, which the caller tests for before it turns
// the fruit.
engine::Vector3 Normalized(engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : engine::Vector3::Zero();
}

}  // namespace

engine::Vector3 TreesView::Position() const { return transform()->position(); }
engine::Vector3 TreesView::Direction() const { return transform()->forward(); }

void TreesView::Initialize() {
    // Both scales must be read while the objects still have their authored size. A call during the
    // respawn pop would record a shrunken scale as the full one.
    if (auto* fruit = _fruitFallAnimation.get()) _statFruitScale = fruit->localScale();
    _statScale = transform()->localScale();
    SetProgress(1.f);
    if (auto* particles = _fruitFallParticles.get()) particles->gameObject()->SetActive(false);
    if (auto* fruit = _fruitFallAnimation.get()) fruit->gameObject()->SetActive(false);
    SetObstacle(true);
    _onRespawn.Invoke();
}

void TreesView::SetProgress(float progress) {
    const int count = static_cast<int>(_treeStages.size());
    // With no stages the upper bound below would be -1, which std::clamp does not allow.
    if (count == 0) return;
    // Lost health picks the stage. With 4 stages, progress 1 gives 0, 0.5 gives 2, and 0 gives 4,
    // which the clamp brings back to 3.
    const float stage = std::floor((1.f - progress) * static_cast<float>(count));
    // Casting NaN or infinity to int is undefined, so such a progress shows the first stage.
    const int index = std::isfinite(stage) ? std::clamp(static_cast<int>(stage), 0, count - 1) : 0;
    for (int i = 0; i < count; ++i)
        if (auto* g = _treeStages[static_cast<std::size_t>(i)].get()) g->SetActive(i == index);
}

void TreesView::OnDamage(float nextDamageDelay) {
    // The flag keeps a run of hits from starting the feedback again each time.
    if (!_isPlayingFeedbacks) OnStartAttack();
    // The stop scheduled by the previous hit is dropped before a new one starts. With hits 0.5 s
    // apart the stop is due after 0.6 s, so the next hit replaces it 0.1 s before it would fire.
    StopAllRoutines();
    const float delay = nextDamageDelay + kFeedbackTail;
    StartRoutine([this, delay](engine::CancellationToken token) { return StopFeedbacksAfterDelay(delay, token); });
}

engine::Task<> TreesView::StopFeedbacksAfterDelay(float delay, engine::CancellationToken token) {
    // Holds the view in memory across the wait, since members are used after it.
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(delay, token);
    OnStopAttack();
}

void TreesView::OnStartAttack() {
    auto* feedbacks = _harvestFeedbacks.get();
    // Without a feedback player the flag stays false and the start actions do not run;
    // OnStopAttack follows the same rule.
    if (feedbacks == nullptr) return;
    feedbacks->PlayFeedbacks();
    _isPlayingFeedbacks = true;
    _onStartAttack.Invoke();
}

void TreesView::OnStopAttack() {
    auto* feedbacks = _harvestFeedbacks.get();
    if (feedbacks == nullptr) return;
    feedbacks->StopFeedbacks();
    _isPlayingFeedbacks = false;
    _onStopAttack.Invoke();
}

void TreesView::OnDeath() {
    for (auto& stage : _treeStages)
        if (auto* g = stage.get()) g->SetActive(false);
    // The delayed stop goes first, so the stop actions are not run a second time after the death.
    // The direct call below does not look at the flag, so they run even when no feedback was
    // playing.
    StopAllRoutines();
    OnStopAttack();
    _onDeath.Invoke();
    SetObstacle(false);
}

void TreesView::OnRespawn() {
    SetProgress(1.f);
    engine::Transform* t = transform();
    // The small scale is absolute, not a share of the recorded one: a tree authored at scale 2
    // grows from 0.1 to 2.
    t->SetLocalScale(engine::Vector3::One() * kSmallScale);
    engine::Tweens::Scale(t, _statScale, kRespawnPopDuration).SetEase(engine::Ease::OutBack);
    _onRespawn.Invoke();
    // The obstacle is back as soon as the pop starts, not when it ends.
    SetObstacle(true);
}

void TreesView::SetObstacle(bool isStanding) {
    if (auto* obstacle = _navMeshObstacle.get()) obstacle->SetEnabled(isStanding);
}

void TreesView::ActivateFruitView(givers::GiverId id) {
    // An id without an entry in the map hides every fruit model.
    for (const auto& [giverId, view] : _giverFruitViews)
        if (auto* t = view.get()) t->gameObject()->SetActive(giverId == id);
}

engine::Task<engine::Vector3> TreesView::PlayFruitFallAnimation() {
    // The view stays in memory until the coroutine ends, so IsAlive can still be asked after the
    // wait even if the tree was destroyed meanwhile.
    auto self = engine::SharedFrom(this);
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    engine::Transform* fruit = _fruitFallAnimation.get();
    engine::Transform* center = _createUnitPoint.get();
    // Without a fruit or a centre there is no animation, but the caller still gets a usable point:
    // the tree's own position.
    if (fruit == nullptr || center == nullptr) co_return Position();

    ActivateFruitView(_data.GiverId);
    fruit->SetLocalScale(engine::Vector3::One() * kSmallScale);
    fruit->SetPosition(Position() + engine::Vector3::Up() * kFruitStartHeight);
    fruit->gameObject()->SetActive(true);
    if (auto* particles = _fruitFallParticles.get()) particles->gameObject()->SetActive(false);

    // The two offsets are independent, so the area is a square: with a range of 1 a corner lies
    // about 1.41 from the centre.
    const float rx = engine::Random::Range(-_randomFallRange, _randomFallRange);
    const float rz = engine::Random::Range(-_randomFallRange, _randomFallRange);
    const engine::Vector3 candidate = center->position() + engine::Vector3{rx, 0.f, rz};
    const engine::NavMeshHit hit = engine::NavMesh::SamplePosition(candidate, _randomFallRange);
    // When no mesh point is found within the range, the unsnapped point is used.
    const engine::Vector3 landing = hit.hit ? hit.position : candidate;

    engine::Vector3 facing = Normalized(landing - fruit->position());
    // Dropping the height keeps the fruit upright. From (0, 1.5, 0) to (0.6, 0, 0.8) it faces
    // (0.6, 0, 0.8). A landing straight below gives zero, and the fruit keeps its facing.
    facing = Normalized({facing.x, 0.f, facing.z});
    if (facing.SqrMagnitude() > 0.f) fruit->SetForward(facing);

    // The fruit is full size after 30% of the flight, while the two full turns and both jumps take
    // all of it.
    engine::Tweens::Scale(fruit, _statFruitScale, _flyDuration * 0.3f).SetEase(engine::Ease::OutCubic);
    engine::Tweens::RotateBy(fruit, {0.f, 720.f, 0.f}, _flyDuration).SetEase(engine::Ease::Linear);
    auto jump = engine::Tweens::Jump(fruit, landing, kJumpPower, kJumps, _flyDuration).SetEase(engine::Ease::Linear);
    co_await engine::AwaitCompletion(jump, destroyed);
    // The wait can also end because the tree was destroyed. Throwing here keeps the code below
    // from touching the scene objects and the caller from receiving a landing point.
    if (!IsAlive()) throw engine::OperationCanceledException();

    fruit->gameObject()->SetActive(false);
    if (auto* particles = _fruitFallParticles.get()) {
        // The particles are moved before they are switched on, so they do not appear at the
        // previous landing.
        particles->transform()->SetPosition(landing);
        particles->gameObject()->SetActive(true);
    }
    co_return landing;
}

void TreesView::OnCloned(const engine::CloneMap& map) {
    // Copied references still name the source tree's objects; each is exchanged for the clone's
    // own, or the clone would animate the source. A new reference field needs a line here too.
    for (auto& entry : _giverFruitViews) entry.second = map.Remap(entry.second);
    for (auto& stage : _treeStages) stage = map.Remap(stage);
    _harvestFeedbacks = map.Remap(_harvestFeedbacks);
    _createUnitPoint = map.Remap(_createUnitPoint);
    _fruitFallAnimation = map.Remap(_fruitFallAnimation);
    _fruitFallParticles = map.Remap(_fruitFallParticles);
    _navMeshObstacle = map.Remap(_navMeshObstacle);
}

void TreesView::Deserialize(engine::SceneReader& reader) {
    hud::HudFields::ReadMap(reader, "_giverFruitViews", 0, static_cast<int>(givers::GiverId::Cookie), _giverFruitViews);
    hud::HudFields::ReadObjects(reader, "_treeStages", _treeStages);
    reader.ComponentRef("_harvestFeedbacks", _harvestFeedbacks);
    reader.ObjectRef("_createUnitPoint", [this](engine::GameObject* g) { _createUnitPoint = engine::Ref(g->transform()); });
    reader.ObjectRef("_fruitFallAnimation",
                     [this](engine::GameObject* g) { _fruitFallAnimation = engine::Ref(g->transform()); });
    reader.ComponentRef("_fruitFallParticles", _fruitFallParticles);
    reader.ComponentRef("_navMeshObstacle", _navMeshObstacle);
    _randomFallRange = reader.Float("_randomFallRange", _randomFallRange);
    _radius = reader.Float("_radius", _radius);
    _flyDuration = reader.Float("_flyDuration", _flyDuration);
    // Only the file name is read here; _data keeps its defaults until SetData.
    _dataFile = reader.String("_data");
}

}  // namespace zorez::views::trees
