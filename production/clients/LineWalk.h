#pragma once
// A client's walk to its place in a line, which ends early when its place in
// the line changes on the way.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "production/clients/IClientView.h"

namespace zorez::production {

class LineWalk {
public:
    // True once the view arrives at the point, false once moved() holds first.
    // The view and whatever moved reads must outlive the walk.
    static engine::Task<bool> ToPlace(IClientView& view, engine::Vector3 point, std::function<bool()> moved,
                                      engine::CancellationToken token);

private:
    static engine::Task<> WaitFor(std::function<bool()> condition, engine::CancellationToken token);
};

}  // namespace zorez::production
