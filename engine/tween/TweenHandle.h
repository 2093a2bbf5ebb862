#pragma once
// A handle to any tween (see BasicTweenHandle for its options and controls).
#include "engine/tween/BasicTweenHandle.h"

namespace engine {

class SequenceHandle;

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : BasicTweenHandle(tween) {}

private:
    friend class SequenceHandle;
    TweenHandle(std::weak_ptr<Tween> tween, std::shared_ptr<TweenFate> fate)
        : BasicTweenHandle(std::move(tween), std::move(fate)) {}
};

}  // namespace engine
