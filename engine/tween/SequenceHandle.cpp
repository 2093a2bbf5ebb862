/*
 * Forwards each timeline call to the sequence if it still lives, and otherwise does nothing.
 * Returning a copy of the handle lets calls chain in both cases.
 */
#include "engine/tween/SequenceHandle.h"

namespace engine {

// The static cast holds because the handle's constructor takes just a TweenSequence. An expired
// reference casts to null, which the callers test.
std::shared_ptr<TweenSequence> SequenceHandle::Sequence() const {
    return std::static_pointer_cast<TweenSequence>(_tween.lock());
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // Get() locks the weak reference, so a handle whose tween is gone passes null on to the
    // sequence.
    if (auto s = Sequence()) s->Append(tween.Get());
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    if (auto s = Sequence()) s->Join(tween.Get());
    return *this;
}

SequenceHandle SequenceHandle::Insert(float time, const TweenHandle& tween) const {
    if (auto s = Sequence()) s->Insert(time, tween.Get());
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto s = Sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (auto s = Sequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (auto s = Sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float time, std::function<void()> callback) const {
    if (auto s = Sequence()) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
