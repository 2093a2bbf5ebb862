#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    for (auto& t : _tweens)
        if (t) t->_manager = nullptr;
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween->_manager == this) return;
    tween->_manager = this;
    tween->_order = ++_nextOrder;
    _tweens.push_back(tween);
    Index(tween.get());
}

namespace {
// How many tweens ahead a pass prefetches.
constexpr std::size_t kPrefetchAhead = 8;

template <class Map, class Key>
void EraseFrom(Map& map, const Key& key, Tween* tween) {
    auto it = map.find(key);
    if (it == map.end()) return;
    std::erase(it->second, tween);
    if (it->second.empty()) map.erase(it);
}
}  // namespace

void TweenManager::Index(Tween* tween) {
    if (!tween->_id.IsNone()) _byId[tween->_id].push_back(tween);
    if (!tween->_hasTarget) return;
    _byTarget[tween->_targetId].push_back(tween);
    if (tween->_targetOwnerId != 0 && tween->_targetOwnerId != tween->_targetId)
        _byTarget[tween->_targetOwnerId].push_back(tween);
}

void TweenManager::Unindex(Tween* tween) {
    if (!tween->_id.IsNone()) EraseFrom(_byId, tween->_id, tween);
    if (!tween->_hasTarget) return;
    EraseFrom(_byTarget, tween->_targetId, tween);
    if (tween->_targetOwnerId != 0 && tween->_targetOwnerId != tween->_targetId)
        EraseFrom(_byTarget, tween->_targetOwnerId, tween);
}

void TweenManager::Release(Tween* tween) {
    if (tween->_manager != this) return;
    Unindex(tween);
    tween->_manager = nullptr;
    ++_released;
    if (_updating == 0 && _released > _tweens.size() / 2) Compact();
}

void TweenManager::Compact() {
    std::erase_if(_tweens, [this](const std::shared_ptr<Tween>& t) { return !t || t->_manager != this; });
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
        // Tweens and the objects they move lie scattered in memory: ask for
        // the tweens well ahead, and for their objects once the tweens are at hand.
        if (i + 2 * kPrefetchAhead < count) Tween::PrefetchSelf(_tweens[i + 2 * kPrefetchAhead].get());
        if (i + kPrefetchAhead < count)
            if (const Tween* next = _tweens[i + kPrefetchAhead].get()) next->PrefetchLinks();
        // The list keeps the tween alive through the pass, even once released.
        Tween* t = _tweens[i].get();
        if (t != nullptr && t->_manager == this) AdvanceGuarded(*t, t->_unscaled ? unscaledDeltaTime : deltaTime);
    }
    --_updating;
    if (_updating == 0 && _released > 0) Compact();
}

const std::vector<Tween*>* TweenManager::WithId(const TweenId& id) const {
    if (id.IsNone()) return nullptr;
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : &it->second;
}

const std::vector<Tween*>* TweenManager::WithTarget(const Object* target) const {
    if (target == nullptr) return nullptr;
    auto it = _byTarget.find(target->GetInstanceID());
    return it == _byTarget.end() ? nullptr : &it->second;
}

template <class Pred>
std::vector<std::shared_ptr<Tween>> TweenManager::Matching(const std::vector<Tween*>* candidates, Pred pred) const {
    std::vector<std::shared_ptr<Tween>> out;
    if (candidates == nullptr) return out;
    for (Tween* t : *candidates)
        if (t->_manager == this && t->_alive && pred(*t)) out.push_back(t->shared_from_this());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->_order < b->_order; });
    return out;
}

void TweenManager::KillAll(bool complete) {
    // One pass over the tweens listed when it began, as a step runs. Each
    // killed tween leaves the list at once, freed while its memory is still
    // at hand rather than in a second pass over all of them; the holes are
    // packed once at the end.
    ++_updating;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) Tween::PrefetchSelf(_tweens[i + kPrefetchAhead].get());
        Tween* t = _tweens[i].get();
        if (t == nullptr) continue;
        if (t->_manager == this && t->_alive) t->Kill(complete);
        // Still listed: asked to complete from its own callback, it lives on
        // until its step ends. Killed from inside a tween step, it stays listed
        // (and alive) until that step is over.
        if (t->_manager != this && _updating == 1) _tweens[i].reset();
    }
    --_updating;
    if (_updating == 0 && _released > 0) Compact();
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    auto found = Matching(WithId(id), [&id](const Tween& t) { return t.id() == id; });
    for (auto& t : found) t->Kill(complete);
    return static_cast<int>(found.size());
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    auto found = Matching(WithTarget(target), [target](const Tween& t) { return t.MatchesTarget(target); });
    for (auto& t : found) t->Kill(complete);
    return static_cast<int>(found.size());
}

int TweenManager::Complete(const TweenId& id) {
    auto found = Matching(WithId(id), [&id](const Tween& t) { return t.id() == id; });
    for (auto& t : found) t->Complete();
    return static_cast<int>(found.size());
}

int TweenManager::CompleteTarget(const Object* target) {
    auto found = Matching(WithTarget(target), [target](const Tween& t) { return t.MatchesTarget(target); });
    for (auto& t : found) t->Complete();
    return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const TweenId& id) const {
    return !Matching(WithId(id), [&id](const Tween& t) { return t.id() == id; }).empty();
}

bool TweenManager::IsTweeningTarget(const Object* target) const {
    return !Matching(WithTarget(target), [target](const Tween& t) { return t.MatchesTarget(target); }).empty();
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [this](const std::shared_ptr<Tween>& t) {
        return t && t->_manager == this && t->_alive;
    }));
}

}  // namespace engine
