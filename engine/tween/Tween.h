#pragma once
// One running tween: a value animated over time, or a sequence of tweens.
//
// Game code holds a TweenHandle (a weak reference); the manager owns the
// top-level tweens and a sequence owns the tweens inside it.
//
// Timing: after its delay a tween plays its loops back to back, each lasting
// `duration` seconds; Restart loops jump back to the start, Yoyo loops play
// every second loop backwards. A tween starts (reads its start value) in the
// first frame that shows it, after its delay. A tween with no duration
// completes in its first update.
//
// Death: a top-level tween dies when it completes or is killed. Completing
// runs OnComplete and then OnKill; a kill runs OnKill only. A tween whose link,
// target or animated object has been destroyed dies quietly: no callback
// runs. Awaits on the tween (see TweenTasks.h) end when it dies, whatever the
// way.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SlabAllocator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"

namespace engine {

class TweenManager;
class TweenSequence;

enum class LoopType { Restart, Yoyo };

// How a tween ended; handles keep it after the tween itself is gone.
struct TweenFate {
    bool ended = false;
    bool completed = false;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // The ease of a tween that was given none (a sequence's is Linear).
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options. Delay and loops can only change before the tween has started.
    void SetEase(Ease ease) { _ease = ease; }
    void SetId(TweenId id);
    // What the tween animates (kills by target find it); once it is destroyed the tween dies quietly.
    void SetTarget(Object* target);
    // Null clears the link.
    void SetLink(GameObject* link);
    // The object the setter reaches: once it is destroyed the tween dies quietly.
    void SetGuard(Object* guard);
    void SetDelay(float seconds);
    // 0 counts as 1; a negative count loops without end.
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetOnUpdate(std::function<void()> callback) { Hooks().onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { Hooks().onComplete = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { Hooks().onKill = std::move(callback); }
    // Plays from the end value (or current + end value) to the current value,
    // jumping there at once. False where the tween has no such option.
    virtual bool MakeFrom(bool relative);
    // The end value counts from the start value. False where it has no such option.
    virtual bool MakeRelative(bool relative);

    // A nested tween counts as active while its sequence is.
    bool IsActive() const;
    bool IsPlaying() const;
    const std::shared_ptr<TweenFate>& fate() const { return _fate; }
    const TweenId& id() const { return _id; }
    // The target is that object, or a component of that object.
    bool MatchesTarget(const Object* target) const;
    // One loop, in seconds.
    float Duration();
    // Seconds played after the delay, over all loops.
    float Elapsed() const { return static_cast<float>(_position); }

    // Control of a top-level tween; a nested one is controlled by its sequence.
    // Completing jumps to the end as if the remaining time passed in one step
    // (a sequence's callbacks on the way run) and then runs OnComplete; a tween
    // that loops without end cannot complete, and Kill(true) just kills it.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    // Asks the processor for what the next step of this tween reads: the
    // tween itself, then (once it is at hand) the objects it checks.
    static void PrefetchSelf(const Tween* tween);
    void PrefetchLinks() const;

    // Runs once, when the tween dies (a nested one: when it first completes,
    // or when its sequence dies first), with whether it completed.
    void AddFinishHook(std::function<void(bool completed)> hook);

protected:
    // Reads the start values; runs once, before the first frame that shows the tween.
    virtual void Startup() {}
    // Shows the tween at a position within one loop, reached moving forward or back.
    virtual void Apply(double position, bool forward) = 0;
    // The length of one loop.
    virtual double MeasureDuration() { return _duration; }
    // Hands the end of a sequence on to the tweens inside it.
    virtual void ReleaseNested() {}

    // The eased progress at a position within one loop.
    float Progress(double position, bool forward) const;
    bool Orphaned() const;
    bool started() const { return _started; }
    void MarkStarted() { _started = true; }
    double duration() const { return _duration; }
    Ease ease() const { return _ease; }
    bool RootAlive() const;
    void FireFinishHooks(bool completed);
    // Runs a user callback (unless a rewind is under way); a failure is logged.
    static void Invoke(const std::function<void()>& callback);
    // True while a tween jumps without playing (a Restart loop going back to its start).
    static bool Silent();

private:
    friend class TweenManager;
    friend class TweenSequence;

    void SetTargetFields(Object* target);
    void Advance(float deltaTime);
    void MoveTo(double time);
    void RenderLoop(int loop, double local, bool forward);
    void Finish(bool completed, bool quiet);
    void Refresh();
    double Full();
    double Span();
    const Tween& Root() const;

    // What the tween step reads, together at the front; the rest after.
    double _duration;
    double _delayLeft = 0.0;
    double _position = 0.0;
    int _loops = 1;
    int _loop = 0;
    int _busy = 0;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = kDefaultEase;
    bool _unscaled = false;
    bool _alive = true;
    bool _playing = true;
    bool _started = false;
    bool _advanced = false;
    bool _dropped = false;
    bool _fresh = true;
    bool _completeRequested = false;
    bool _hasTarget = false;
    bool _hasLink = false;
    bool _hasGuard = false;
    TweenManager* _manager = nullptr;
    Tween* _parent = nullptr;
    Ref<Object> _target;
    Ref<GameObject> _link;
    Ref<Object> _guard;

    // Made when the first callback is set: most tweens have none, and stay
    // small for the tween step's pass over them.
    struct Callbacks {
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onKill;
        std::vector<std::function<void(bool)>> finishHooks;
    };
    Callbacks& Hooks() {
        if (!_callbacks) _callbacks = std::make_unique<Callbacks>();
        return *_callbacks;
    }
    std::unique_ptr<Callbacks> _callbacks;

    double _delay = 0.0;
    TweenId _id;
    int _targetId = 0;
    int _targetOwnerId = 0;
    // When the manager took it in, so that looked-up tweens keep the list's order.
    std::uint64_t _order = 0;
    std::shared_ptr<TweenFate> _fate = MakeShared<TweenFate>();
};

}  // namespace engine
