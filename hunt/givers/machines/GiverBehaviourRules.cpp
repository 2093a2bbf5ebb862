/*
 * Decides whether a giver may go for the player, by comparing squared distances and so needing no
 * square root.
 */
#include "hunt/givers/machines/GiverBehaviourRules.h"

#include "hunt/givers/SpawnPoint.h"

namespace zorez::givers {

bool IsPlayerInReach(const GiverController& giver, float rangeMultiplier) {
    const engine::Vector3 player = giver.Player().Position();
    const SpawnPoint& home = *giver.SpawnPoint();
    // The multiplier widens the home range but not the sight: a range of 5 with a multiplier of 2
    // admits a player 10 from the centre.
    const float range = home.Range() * rangeMultiplier;
    const float see = giver.Data().AttackData().SeeRange();
    return engine::Vector3::SqrDistance(player, home.Position()) <= range * range &&
           engine::Vector3::SqrDistance(player, giver.Position()) <= see * see;
}

}  // namespace zorez::givers
