/*
 * Places child tweens and callbacks on one timeline and plays it by moving each child to the time
 * it should show. Tweens enter through Adopt, which takes them from the manager and makes this
 * sequence their parent. Startup then sorts the items, and Apply eases the position and walks the
 * items in the direction of travel. _local holds the last position shown and so decides which
 * callbacks were passed since.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenSequence::TweenSequence() : Tween(0.f) { SetEase(Ease::Linear); }

bool TweenSequence::CanChange() const {
    if (started() || _advanced) {
        Log::Warning("[Tween] A sequence cannot change once it has started");
        return false;
    }
    if (!_alive) {
        Log::Warning("[Tween] A sequence that was killed cannot change");
        return false;
    }
    return true;
}

bool TweenSequence::Adopt(const std::shared_ptr<Tween>& tween, double start) {
    if (!CanChange()) return false;
    if (!tween) {
        Log::Warning("[Tween] A sequence was given no tween to add");
        return false;
    }
    // Walks up through the enclosing sequences; a cycle would make MeasureDuration recurse without
    // end.
    for (const Tween* t = this; t != nullptr; t = t->_parent) {
        if (t == tween.get()) {
            Log::Warning("[Tween] A sequence cannot contain itself");
            return false;
        }
    }
    if (tween->_parent != nullptr) {
        Log::Warning("[Tween] A tween can be in one sequence only");
        return false;
    }
    if (!tween->_alive || tween->_advanced) {
        Log::Warning("[Tween] Only a tween that has not started can join a sequence");
        return false;
    }
    // The manager lets go first, or both it and the sequence would advance the child.
    if (tween->_manager != nullptr) tween->_manager->Release(tween.get());
    tween->_parent = this;
    if (tween->_loops < 0) {
        Log::Warning("[Tween] A tween inside a sequence cannot loop without end; it plays once");
        tween->_loops = 1;
    }
    _lastStart = std::max(0.0, start);
    _items.push_back(Item{_lastStart, tween, nullptr});
    return true;
}

bool TweenSequence::Append(const std::shared_ptr<Tween>& tween) { return Adopt(tween, MeasureDuration()); }

bool TweenSequence::Join(const std::shared_ptr<Tween>& tween) { return Adopt(tween, _lastStart); }

bool TweenSequence::Insert(float time, const std::shared_ptr<Tween>& tween) { return Adopt(tween, time); }

bool TweenSequence::AppendInterval(float seconds) {
    if (!CanChange()) return false;
    _length = MeasureDuration() + std::max(0.f, seconds);
    return true;
}

bool TweenSequence::PrependInterval(float seconds) {
    if (!CanChange()) return false;
    double shift = std::max(0.f, seconds);
    // Measured before the items move: content ending at 2 with a shift of 1 gives 3, while
    // measuring afterwards would count the shift twice and give 4.
    double length = MeasureDuration();
    for (auto& item : _items) item.start += shift;
    _lastStart += shift;
    _length = length + shift;
    return true;
}

bool TweenSequence::AppendCallback(std::function<void()> callback) {
    if (!CanChange()) return false;
    _items.push_back(Item{MeasureDuration(), nullptr, std::move(callback)});
    return true;
}

// A callback past the content stretches it: at 3 on a 2 second sequence the length becomes 3.
// _lastStart stays, so a later Join still pairs with the last tween.
bool TweenSequence::InsertCallback(float time, std::function<void()> callback) {
    if (!CanChange()) return false;
    _items.push_back(Item{std::max(0.f, time), nullptr, std::move(callback)});
    return true;
}

double TweenSequence::MeasureDuration() {
    double end = _length;
    for (auto& item : _items) end = std::max(end, item.start + (item.tween ? item.tween->Span() : 0.0));
    return end;
}

void TweenSequence::Startup() {
    // Stable, so callbacks placed at the same time run in the order they were added when playing
    // forward.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

double TweenSequence::Warp(double position) const {
    const double d = duration();
    if (ease() == Ease::Linear || d <= 0.0) return position;
    double eased = Easing::Evaluate(ease(), static_cast<float>(position / d)) * d;
    // Keeps an overshooting ease on the timeline. With d = 2, OutQuad turns position 1 into 0.75 *
    // 2 = 1.5.
    return std::clamp(eased, 0.0, d);
}

void TweenSequence::Apply(double position, bool forward) {
    const double local = Warp(position);
    const bool ahead = local > _local || (local == _local && forward);
    if (ahead) {
        // Moving from 1.0 to 1.5 runs a callback at 1.5 but not one at 1.0, which ran on arrival
        // there. A fresh pass includes its own start, or a callback at 0 would be skipped.
        const bool includeStart = _localFresh;
        _localFresh = false;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.tween) {
                RenderChild(item, local);
            } else if ((includeStart ? item.start >= _local : item.start > _local) && item.start <= local) {
                Invoke(item.callback);
            }
            if (!RootAlive()) return;
        }
    } else {
        for (std::size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (item.tween) {
                RenderChild(item, local);
            } else if (item.start < _local && item.start >= local) {
                Invoke(item.callback);
            }
            if (!RootAlive()) return;
        }
        // After a silent jump back, the next loop must run the callbacks at 0 again.
        if (local == 0.0 && Silent()) _localFresh = true;
    }
    _local = local;
}

void TweenSequence::RenderChild(Item& item, double local) {
    Tween& child = *item.tween;
    if (child._dropped) return;
    double t = local - item.start - child._delay;
    // Not due yet, and moving it now would read its start values too early. A child already
    // started is clamped to 0 below instead, which shows its start again.
    if (!child._started && t < 0.0) return;
    if (child.Orphaned()) {
        child._dropped = true;
        child._fate->ended = true;
        child.FireFinishHooks(false);
        return;
    }
    child.MoveTo(std::clamp(t, 0.0, child.Full()));
}

void TweenSequence::ReleaseNested() {
    for (auto& item : _items) {
        if (!item.tween) continue;
        item.tween->_fate->ended = true;
        item.tween->FireFinishHooks(false);
        item.tween->ReleaseNested();
    }
}

}  // namespace engine
