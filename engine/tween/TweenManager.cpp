#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    for (auto& t : _tweens) t->_manager = nullptr;
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween->_manager == this) return;
    tween->_manager = this;
    _tweens.push_back(tween);
}

void TweenManager::Release(Tween* tween) {
    if (tween->_manager != this) return;
    tween->_manager = nullptr;
    ++_released;
    if (_updating == 0 && _released > _tweens.size() / 2) Compact();
}

void TweenManager::Compact() {
    std::erase_if(_tweens, [this](const std::shared_ptr<Tween>& t) { return t->_manager != this; });
    _released = 0;
}

void TweenManager::AdvanceGuarded(Tween& tween, float deltaTime) {
    try {
        tween.Advance(deltaTime);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Tween] A tween failed and was dropped: ") + e.what());
        tween.Finish(false, true);
    }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens added during the pass wait for the next one; released ones stay
    // listed (and alive) until the pass is over.
    ++_updating;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> t = _tweens[i];
        if (t->_manager == this) AdvanceGuarded(*t, t->_unscaled ? unscaledDeltaTime : deltaTime);
    }
    --_updating;
    if (_updating == 0 && _released > 0) Compact();
}

template <class Pred>
std::vector<std::shared_ptr<Tween>> TweenManager::Matching(Pred pred) const {
    std::vector<std::shared_ptr<Tween>> out;
    for (const auto& t : _tweens)
        if (t->_manager == this && t->_alive && pred(*t)) out.push_back(t);
    return out;
}

template <class Pred>
bool TweenManager::Any(Pred pred) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [this, &pred](const std::shared_ptr<Tween>& t) {
        return t->_manager == this && t->_alive && pred(*t);
    });
}

void TweenManager::KillAll(bool complete) {
    for (auto& t : Matching([](const Tween&) { return true; })) t->Kill(complete);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    if (id.IsNone()) return 0;
    auto found = Matching([&id](const Tween& t) { return t.id() == id; });
    for (auto& t : found) t->Kill(complete);
    return static_cast<int>(found.size());
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    auto found = Matching([target](const Tween& t) { return t.MatchesTarget(target); });
    for (auto& t : found) t->Kill(complete);
    return static_cast<int>(found.size());
}

int TweenManager::Complete(const TweenId& id) {
    if (id.IsNone()) return 0;
    auto found = Matching([&id](const Tween& t) { return t.id() == id; });
    for (auto& t : found) t->Complete();
    return static_cast<int>(found.size());
}

int TweenManager::CompleteTarget(const Object* target) {
    auto found = Matching([target](const Tween& t) { return t.MatchesTarget(target); });
    for (auto& t : found) t->Complete();
    return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const TweenId& id) const {
    return !id.IsNone() && Any([&id](const Tween& t) { return t.id() == id; });
}

bool TweenManager::IsTweeningTarget(const Object* target) const {
    return Any([target](const Tween& t) { return t.MatchesTarget(target); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [this](const std::shared_ptr<Tween>& t) {
        return t->_manager == this && t->_alive;
    }));
}

}  // namespace engine
