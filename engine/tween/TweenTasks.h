#pragma once
// Awaiting a tween.
//
// AwaitCompletion ends normally when the tween dies in any way: it completed,
// it was killed (by id, by target, KillAll, its handle), or its link or
// animated object was destroyed, so an await is never left hanging. Cancelling
// the token kills the tween where it stands (OnKill runs, OnComplete does not)
// and ends the await cancelled, inside the Cancel call.
//
// AwaitKill is the same except that a kill of any kind ends the await
// cancelled; only a completion ends it normally.
//
// A tween that has already died gives an ended task at once, by the same
// rules (cancelled when the token is already cancelled). A tween inside a sequence cannot be
// killed on its own: cancelling ends only the await, and the await ends when
// the nested tween first completes or its sequence dies.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

Task<> AwaitCompletion(const TweenHandle& tween, CancellationToken token = {});
Task<> AwaitKill(const TweenHandle& tween, CancellationToken token = {});

}  // namespace engine
