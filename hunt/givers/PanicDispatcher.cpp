/*
 * Turns damage to one giver into a panic among its neighbours. OnDamage limits the rate, copies
 * the shared list and calls OnPanic on each giver near enough, which stores the attacker and
 * raises the event.
 */
#include "hunt/givers/PanicDispatcher.h"

#include "engine/runtime/Time.h"
#include "hunt/givers/GiverController.h"
#include "hunt/health/HealthController.h"

namespace zorez::givers {

PanicDispatcher::PanicDispatcher(GiverController& giver, std::weak_ptr<const GiverList> allGivers)
    : _giver(&giver), _allGivers(std::move(allGivers)) {
    _giver->HealthController().EventDamage().Add(this, &PanicDispatcher::OnDamage);
}

// Does not spread the panic further, so a told neighbour starts no chain and its own interval is
// untouched.
void PanicDispatcher::OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker) {
    _attacker = attacker;
    EventPanic.Invoke(attacker);
}

void PanicDispatcher::Dispose() {
    // The flag lets the destructor call Dispose again without reaching for the giver a second
    // time.
    if (_isListening) {
        _isListening = false;
        _giver->HealthController().EventDamage().Remove(this, &PanicDispatcher::OnDamage);
    }
    _attacker.reset();
}

void PanicDispatcher::OnDamage(health::IDamageAble& damageAble) {
    const float now = engine::Time::time();
    // After a spread at 10.0, a hit at 10.3 is ignored and one at 10.5 spreads again.
    if (now < _lastPanicTime + PanicInterval)
        return;
    _lastPanicTime = now;
    const std::shared_ptr<const GiverList> allGivers = _allGivers.lock();
    if (!allGivers)
        return;
    // Listeners may change the registry; the givers of this moment are told.
    const GiverList givers = *allGivers;
    const engine::Vector3 center = _giver->Position();
    const std::shared_ptr<interfaces::IGetPosition> attacker = damageAble.Attacker();
    for (const std::shared_ptr<GiverController>& giver : givers)
        if (engine::Vector3::SqrDistance(giver->Position(), center) <= PanicRange * PanicRange)
            giver->PanicDispatcher().OnPanic(attacker);
}

}  // namespace zorez::givers
