#pragma once
// A miner's view as its controller drives it: the walk, the mood, the saw's
// hit on a giver, the turn toward a point and the bag on its back.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/givers/IGiverView.h"
#include "hunt/player/IBagView.h"
#include "production/workers/IWorkerView.h"

namespace zorez::production {

class IMinerView : public virtual IWorkerView {
public:
    virtual void SetSad(bool isSad) = 0;
    // Shows the saw and grows the miner in.
    virtual void Initialize() = 0;
    // The bag on its back; none for a view without one.
    virtual views::player::IBagView* BagView() const = 0;
    // The saw's strike on the giver, shown while the miner is on screen.
    virtual void OnHit(givers::IGiverView& giverView) = 0;
    // Turns toward the point, level; the token stops the turn where it stands.
    virtual engine::Task<> RotateToPoint(engine::Vector3 point, float duration, engine::CancellationToken token) = 0;
};

}  // namespace zorez::production
