#pragma once
// What a pool keeps per copy: the component handed to callers and the copy's
// PooledBehaviour.
#include "engine/scene/Ref.h"
#include "framework/pool/PooledBehaviour.h"

namespace zorez::pool {

template <class T>
struct ComponentBehaviour {
    engine::Ref<T> Component;
    engine::Ref<PooledBehaviour> Behaviour;
};

}  // namespace zorez::pool
