#pragma once
// Spreads a hit on a giver to the live givers of its kind within PanicRange
// (the giver itself included), at most once per PanicInterval of game time per
// giver; the first hit within the first PanicInterval of the game clock spreads
// nothing. Each giver told raises EventPanic with the attacker.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "hunt/health/IDamageAble.h"
#include "hunt/units/IGetPosition.h"

namespace zorez::givers {

class GiverController;

class PanicDispatcher {
public:
    using GiverList = std::vector<std::shared_ptr<GiverController>>;
    static constexpr float PanicRange = 5.f;
    static constexpr float PanicInterval = 0.5f;

    engine::Event<const std::shared_ptr<interfaces::IGetPosition>&> EventPanic;

    // The giver owns the dispatcher; the list belongs to the generation's registry.
    PanicDispatcher(GiverController& giver, std::weak_ptr<const GiverList> allGivers);
    ~PanicDispatcher() { Dispose(); }
    PanicDispatcher(const PanicDispatcher&) = delete;
    PanicDispatcher& operator=(const PanicDispatcher&) = delete;

    // The attacker of the last panic received.
    const std::shared_ptr<interfaces::IGetPosition>& Attacker() const { return _attacker; }
    void OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker);
    // Stops listening to the giver's health and forgets the attacker.
    void Dispose();

private:
    void OnDamage(health::IDamageAble& damageAble);

    GiverController* _giver;
    std::weak_ptr<const GiverList> _allGivers;
    float _lastPanicTime = 0.f;
    std::shared_ptr<interfaces::IGetPosition> _attacker;
    bool _isListening = true;
};

}  // namespace zorez::givers
