#pragma once
// A handle to a sequence: the options of every tween plus building the
// timeline. A sequence can be added to another one as a tween.
#include <functional>
#include <memory>

#include "engine/tween/BasicTweenHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<TweenSequence>& sequence) : BasicTweenHandle(sequence) {}

    SequenceHandle Append(const TweenHandle& tween) const;
    // At the start of the tween placed last (appended, inserted or joined).
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float time, const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float time, std::function<void()> callback) const;

    operator TweenHandle() const { return TweenHandle(_tween, _fate); }

private:
    std::shared_ptr<TweenSequence> Sequence() const;
};

}  // namespace engine
