/*
 * Runs the giver away in legs: each lap asks for the enemy's position anew, picks a point and goes
 * there. The safe distance is tested only between legs. Reaching it ends Execute normally, while a
 * cancel leaves by exception and Stop clears the run state.
 */
#include "hunt/givers/states/RunFromPointState.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "hunt/givers/SpawnPoint.h"

namespace zorez::givers {

void RunFromPointState::Start() {
    View().SetSpeed(Data().RunSpeed());
    View().SetEmotions(GiverEmotions::Scared);
}

engine::Task<> RunFromPointState::Execute(engine::CancellationToken cancellationToken) {
    int failedTries = 0;
    while (true) {
        cancellationToken.ThrowIfCancellationRequested();
        const int frame = engine::Time::frameCount();
        const engine::Vector3 enemy = _getEnemyPosition();
        const engine::Vector3 giver = Giver().Position();
        if (engine::Vector3::SqrDistance(giver, enemy) >= _safeDistance2)
            co_return;
        const SpawnPoint& home = *Giver().SpawnPoint();
        const engine::Vector3 away = (giver - enemy).Normalized();
        // Going no farther than what is left to the rim keeps the target inside: with a range of
        // 10 and the giver 7 from the centre, left is 3. Outside the area left is negative, which
        // makes the choice random.
        const float left = home.Range() - engine::Vector3::Distance(giver, home.Position());
        const bool isRandom = left < 1.f || failedTries >= MaxFailedTries;
        const auto point = SampleMesh(isRandom ? home.GetRandomPosition() : giver + away * left);
        if (!point) {
            // Failed random draws count too, so the choice stays random until a point is found.
            ++failedTries;
            co_await engine::Yield(cancellationToken);
            continue;
        }
        failedTries = 0;
        View().SetRunState(true);
        co_await View().GoToPoint(*point, cancellationToken);
        View().SetRunState(false);
        // A walk that ended at once (a point at the giver's feet) waits a frame.
        if (engine::Time::frameCount() == frame)
            co_await engine::Yield(cancellationToken);
    }
}

}  // namespace zorez::givers
