/*
 * Gives the worker its look on top of the walking inherited from WorkerView. The controller's
 * calls set the mood, and the Blink routine started in OnEnable reads it through _isSad to decide
 * on ear twitches. Blinks and bubbles depend on the worker being seen. The head, face, tray and
 * checker are each tested before use, so a view lacking one simply does without it.
 */
#include "production/storageworkers/StorageWorkerView.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/EffectsManager.h"

namespace zorez::production {

namespace {

constexpr float kEmojiHeight = 2.f;
// A threshold the random value must exceed: at 0.7 about three calls in ten show the bubble, and a
// higher number makes it rarer.
constexpr float kSleepyChance = 0.7f;

}  // namespace

// The strings have to match the parameter names in the face's animator.
const int StorageWorkerView::Sad = engine::Animator::StringToHash("Sad");
const int StorageWorkerView::Blick = engine::Animator::StringToHash("Blick");
const int StorageWorkerView::Ears = engine::Animator::StringToHash("Ears");

engine::Task<> StorageWorkerView::GoToPoint(engine::Vector3 point, engine::CancellationToken token) {
    return Walk(point, kSettleTime, false, token);
}

void StorageWorkerView::SetLookTarget(engine::Transform* target) {
    if (auto* head = _headAim.get()) head->Follow(target);
}

void StorageWorkerView::Initialize() {
    engine::Transform* own = transform();
    // Starting from zero makes a reused view grow in again.
    own->SetLocalScale(engine::Vector3::Zero());
    // The callback holds a reference to the tray instead of the view, so it can tell at the end of
    // the tween whether the tray still exists.
    const engine::Ref<views::clients::ClientResCountView> tray = _resCountView;
    engine::Tweens::Scale(own, 1.f, kAppearDuration).SetEase(engine::Ease::OutBack).OnComplete([tray] {
        if (auto* carried = tray.get()) carried->OnGetOrder();
    });
}

bool StorageWorkerView::IsVisible() const {
    const auto* checker = _visibilityChecker.get();
    // No checker counts as unseen, which turns off both blinking and bubbles.
    return checker != nullptr && checker->IsVisible();
}

void StorageWorkerView::SetSad(bool isSad) {
    // Rolled on each call, whatever the mood. A worker with nothing to fetch is called about once
    // a second, so while seen it shows a bubble roughly every three seconds.
    if (engine::Random::Value() > kSleepyChance && IsVisible())
        effects::EffectsManager::Show(tools::emoji::EmojiEffect::EmojiType::Sleepy,
                                      Position() + engine::Vector3::Up() * kEmojiHeight);
    _isSad = isSad;
    if (auto* face = _extraAnimator.get()) face->SetBool(Sad, isSad);
}

void StorageWorkerView::OnEnable() {
    StartRoutine([this](engine::CancellationToken token) { return Blink(token); });
}

engine::Task<> StorageWorkerView::Blink(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    while (!token.IsCancellationRequested()) {
        // Looks again each frame while unseen, so the pause before a blink starts counting once
        // the worker comes into view.
        if (!IsVisible()) {
            co_await engine::Yield(token);
            continue;
        }
        co_await engine::Delay(engine::Random::Range(2.f, 6.f), token);
        if (auto* face = _extraAnimator.get()) face->SetTrigger(Blick);
        // About three blinks in ten are double; the frame in between keeps the two triggers apart.
        if (engine::Random::Value() < 0.3f) {
            co_await engine::Yield(token);
            if (auto* face = _extraAnimator.get()) face->SetTrigger(Blick);
        }
        // Ears twitch after about half of the blinks, and only in the sad mood.
        if (_isSad && engine::Random::Value() > 0.5f)
            if (auto* face = _extraAnimator.get()) face->SetTrigger(Ears);
    }
}

void StorageWorkerView::OnCloned(const engine::CloneMap& map) {
    // The base remaps its own references; without this call the clone would keep the original's.
    WorkerView::OnCloned(map);
    _headAim = map.Remap(_headAim);
    _extraAnimator = map.Remap(_extraAnimator);
    _visibilityChecker = map.Remap(_visibilityChecker);
    _resCountView = map.Remap(_resCountView);
}

void StorageWorkerView::Deserialize(engine::SceneReader& reader) {
    // Reads the fields authored for WorkerView, which the ones below add to.
    WorkerView::Deserialize(reader);
    reader.ComponentRef("_headAim", _headAim);
    reader.ComponentRef("_extraAnimator", _extraAnimator);
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
    reader.ComponentRef("_resCountView", _resCountView);
}

}  // namespace zorez::production
