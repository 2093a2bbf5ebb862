/*
 * Turns a request for an effect or emoji into a pooled copy of the library's template, placed and
 * set up for the caller. The static Show functions go to the scene's instance, which looks up the
 * template and asks PoolManager for a copy. Start separately fills those pools ahead of use,
 * spread over frames. The library has to be set before Start for the fill to happen.
 */
#include "framework/feedback/EffectsManager.h"

#include <chrono>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"
#include "framework/pool/PoolManager.h"

namespace zorez::effects {
namespace {
constexpr const char* kNoLibrary = "NO EffectsLibrary is EffectsManager";
}

engine::ParticleSystem* EffectsManager::Show(EffectTypeId typeId, engine::Vector3 position,
                                             std::optional<engine::Vector3> direction,
                                             engine::Transform* parent, float scale) {
    // Checked before Instance(), so a request for None does not look up or create the manager.
    if (typeId == EffectTypeId::None)
        return nullptr;
    return Instance()->ShowEffect(typeId, position, direction, parent, scale);
}

tools::emoji::EmojiEffect* EffectsManager::Show(tools::emoji::EmojiEffect::EmojiType emojiType,
                                                engine::Vector3 position, engine::Transform* parent) {
    return Instance()->ShowEmoji(emojiType, position, parent);
}

engine::ParticleSystem* EffectsManager::ShowEffect(EffectTypeId typeId, engine::Vector3 position,
                                                   std::optional<engine::Vector3> direction,
                                                   engine::Transform* parent, float scale) {
    engine::ParticleSystem* effect = _effectsLibrary ? _effectsLibrary->Effect(typeId) : nullptr;
    // The same message covers a manager without a library and a library that has neither this
    // effect nor a default.
    if (effect == nullptr) {
        engine::Log::Error(kNoLibrary);
        return nullptr;
    }
    engine::ParticleSystem* copy = nullptr;
    if (!pool::PoolManager::TryGetInstance(copy, effect, position, direction, parent) || copy == nullptr)
        return nullptr;
    // The scale comes from the template because a reused copy may still have the size of its last
    // use. A template scale of 2 shown at 1.5 gives 3 each time, without building up.
    copy->transform()->SetLocalScale(effect->transform()->localScale() * scale);
    return copy;
}

tools::emoji::EmojiEffect* EffectsManager::ShowEmoji(tools::emoji::EmojiEffect::EmojiType emojiType,
                                                     engine::Vector3 position, engine::Transform* parent) {
    tools::emoji::EmojiEffect* emoji = _effectsLibrary ? _effectsLibrary->EmojiEffect() : nullptr;
    if (emoji == nullptr) {
        engine::Log::Error(kNoLibrary);
        return nullptr;
    }
    tools::emoji::EmojiEffect* copy = nullptr;
    if (!pool::PoolManager::TryGetInstance(copy, emoji, position, std::nullopt, parent) || copy == nullptr)
        return nullptr;
    // Set on each showing, since a reused copy may still have the emoji from last time.
    copy->SetEmoji(emojiType);
    return copy;
}

void EffectsManager::Start() {
    if (!_effectsLibrary) {
        engine::Log::Error(kNoLibrary);
        return;
    }
    StartRoutine([this](engine::CancellationToken token) { return FillPools(token); });
}

engine::Task<> EffectsManager::FillPools(engine::CancellationToken token) {
    // Keeps the manager alive across the waits below.
    auto self = engine::SharedFrom(this);
    // The library stays alive for the whole fill even if the field changes.
    std::shared_ptr<EffectsLibrary> library = _effectsLibrary;
    co_await engine::Yield(token);
    if (auto* emoji = library->EmojiEffect())
        pool::PoolManager::FillPool(emoji, library->EmojiPoolSize(), library->EmojiPoolSize(), true);
    co_await engine::Yield(token);
    using Clock = std::chrono::steady_clock;
    auto noted = Clock::now();
    // A copy, because the loop can pause for a frame and the library's counts may be changed
    // meanwhile.
    const auto entries = library->EffectsInScreen();
    for (const auto& [type, count] : entries) {
        if (count == 0)
            continue;
        if (engine::ParticleSystem* effect = library->Effect(type))
            pool::PoolManager::FillPool(effect, count, count, true);
        // The time is checked after a whole pool is filled, so a single fill is not split. Fills
        // of 20 ms and 15 ms add up to 35 ms and cause a wait. The clock restarts after the wait
        // so that the time between frames is not counted.
        if (std::chrono::duration<double>(Clock::now() - noted).count() >= kFillBudgetSeconds) {
            co_await engine::Yield(token);
            noted = Clock::now();
        }
    }
}

// Without the field the current library is left as it is. Managers naming the same file share one
// library.
void EffectsManager::Deserialize(engine::SceneReader& reader) {
    if (reader.Has("library"))
        _effectsLibrary = EffectsLibrary::LoadShared(reader.String("library"));
}

}  // namespace zorez::effects
