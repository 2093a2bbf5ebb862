#pragma once
// Runs every top-level tween; the frame loop steps it once a frame, after
// Update and the frame waits.
//
// A tween made before the tween step of a frame (in Start, Update, a frame
// wait, or between frames) advances by that frame's whole delta in that
// step; one made during the step (in a tween callback) or after it (in
// LateUpdate, OnDestroy) advances from the next frame on. Each step runs
// over the tweens listed when it began, so callbacks may start and kill
// tweens; dead ones are dropped after the pass.
//
// Kills and queries by id or target see top-level tweens only: a tween
// inside a sequence is controlled by its sequence. They look the tweens up by
// id or target, costing the number of tweens with that key, not all tweens.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenId.h"

namespace engine {

class Object;
class Tween;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Steps every tween: scaled ones by deltaTime, unscaled ones by unscaledDeltaTime.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween, optionally completing it first.
    void KillAll(bool complete = false);
    // Each gives how many tweens it reached.
    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    int Complete(const TweenId& id);
    int CompleteTarget(const Object* target);
    // Whether a live tween (playing or paused) has this id or target.
    bool IsTweening(const TweenId& id) const;
    bool IsTweeningTarget(const Object* target) const;
    int ActiveCount() const;

    // Starts running a new top-level tween.
    void Add(const std::shared_ptr<Tween>& tween);

private:
    friend class Tween;
    friend class TweenSequence;

    // Steps one tween; one that throws is logged and dies quietly.
    void AdvanceGuarded(Tween& tween, float deltaTime);
    // Drops a tween that died or moved into a sequence: it leaves the list at
    // the end of the tween step, or once released tweens are the majority.
    void Release(Tween* tween);
    void Compact();
    // Keeps the lookups by id and target in step with a listed tween.
    void Index(Tween* tween);
    void Unindex(Tween* tween);
    // The live tweens of one lookup that pass, in the list's order.
    template <class Pred>
    std::vector<std::shared_ptr<Tween>> Matching(const std::vector<Tween*>* candidates, Pred pred) const;
    const std::vector<Tween*>* WithId(const TweenId& id) const;
    const std::vector<Tween*>* WithTarget(const Object* target) const;

    struct IdHash {
        std::size_t operator()(const TweenId& id) const { return id.Hash(); }
    };

    std::vector<std::shared_ptr<Tween>> _tweens;
    // By id, and by the instance ids of the target and of its object.
    std::unordered_map<TweenId, std::vector<Tween*>, IdHash> _byId;
    std::unordered_map<int, std::vector<Tween*>> _byTarget;
    std::uint64_t _nextOrder = 0;
    std::size_t _released = 0;
    int _updating = 0;
};

}  // namespace engine
