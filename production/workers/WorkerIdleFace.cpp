/*
 * Plays an idle face by setting triggers and a bool on an animator, with a visibility checker
 * deciding when blinks start and bubbles show. SetSad stores the mood and Blink reads it after its
 * wait, so a mood set during the wait already counts in that round. Deserialize fills both
 * references and OnCloned remaps them. Either may be empty: without an animator no trigger is set,
 * and without a checker the face counts as hidden.
 */
#include "production/workers/WorkerIdleFace.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/EffectsManager.h"

namespace zorez::production {

namespace {

constexpr float kSleepyChance = 0.7f;
constexpr float kSleepyHeight = 2.f;
constexpr float kMinBlinkDelay = 2.f;
constexpr float kMaxBlinkDelay = 6.f;
constexpr float kDoubleBlinkChance = 0.3f;
constexpr float kEarsChance = 0.5f;

}  // namespace

bool WorkerIdleFace::IsVisible() const {
    const tools::VisibilityChecker* checker = _visibilityChecker.get();
    return checker != nullptr && checker->IsVisible();
}

void WorkerIdleFace::SetSad(bool isSad, engine::Vector3 position) {
    // The constant is the share of calls without a bubble: a draw of 0.8 can show one, 0.5 cannot.
    if (engine::Random::Value() > kSleepyChance && IsVisible())
        effects::EffectsManager::Show(tools::emoji::EmojiEffect::EmojiType::Sleepy,
                                      position + engine::Vector3::Up() * kSleepyHeight, nullptr);
    _isSad = isSad;
    if (engine::Animator* face = _extraAnimator.get()) face->SetBool(SadKey, isSad);
}

engine::Task<> WorkerIdleFace::Blink(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (!IsVisible()) {
            // Suspending here hands control back while the face is hidden; a bare continue would
            // spin without end.
            co_await engine::Yield(token);
            continue;
        }
        co_await engine::Delay(engine::Random::Range(kMinBlinkDelay, kMaxBlinkDelay), token);
        Fire(BlickKey);
        if (engine::Random::Value() < kDoubleBlinkChance) {
            co_await engine::Yield(token);
            Fire(BlickKey);
        }
        if (_isSad && engine::Random::Value() > kEarsChance) Fire(EarsKey);
    }
}

void WorkerIdleFace::Fire(const char* trigger) {
    if (engine::Animator* face = _extraAnimator.get()) face->SetTrigger(trigger);
}

void WorkerIdleFace::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_extraAnimator", _extraAnimator);
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
}

void WorkerIdleFace::OnCloned(const engine::CloneMap& map) {
    _extraAnimator = map.Remap(_extraAnimator);
    _visibilityChecker = map.Remap(_visibilityChecker);
}

}  // namespace zorez::production
