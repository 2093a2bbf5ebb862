/*
 * Races a client's movement against a polled condition under one token linked to the caller's, and
 * reports which finished first.
 */
#include "production/clients/LineWalk.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCombinators.h"

namespace zorez::production {

engine::Task<bool> LineWalk::ToPlace(IClientView& view, engine::Vector3 point, std::function<bool()> moved,
                                     engine::CancellationToken token) {
    engine::CancellationTokenSource walk = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    const engine::Task<> arrival = view.GoToPoint(point, walk.Token());
    const engine::Task<> change = WaitFor(std::move(moved), walk.Token());
    int first = -1;
    try {
        first = co_await engine::WhenAny(arrival, change);
    } catch (const engine::OperationCanceledException&) {
    }
    // Tells the loser of the race to stop, so a client whose place has changed does not keep
    // walking to the old point.
    walk.Cancel();
    walk.Dispose();
    // first is still -1 when the race ended by cancellation; a cancel by the caller also overrides
    // an arrival.
    if (first < 0 || token.IsCancellationRequested()) throw engine::OperationCanceledException();
    co_return first == 0;
}

engine::Task<> LineWalk::WaitFor(std::function<bool()> condition, engine::CancellationToken token) {
    co_await engine::WaitUntil(condition, token);
}

}  // namespace zorez::production
