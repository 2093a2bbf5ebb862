/*
 * Adapts the player's stop zone to the IStopZone interface, so that controllers such as
 * UnlockPlaceController get zones from a factory without handling the movement controller.
 */
#include "upgrades/places/PlayerStopZones.h"

#include "engine/scene/Object.h"
#include "hunt/player/PlayerStopZone.h"

namespace zorez::places {

namespace {

class PlayerZone : public IStopZone {
public:
    explicit PlayerZone(std::shared_ptr<player::PlayerStopZone> zone) : _zone(std::move(zone)) {}
    // Runs even after an explicit Dispose, as when UnlockPlaceController disposes its zone and
    // later destroys it, so the zone's Dispose is then called twice.
    ~PlayerZone() override { _zone->Dispose(); }

    engine::Event<>& EventPlayerStopped() override { return _zone->EventPlayerStopped; }
    engine::Event<>& EventMove() override { return _zone->EventMove; }
    void AddListeners() override { _zone->AddListeners(); }
    void RemoveListeners() override { _zone->RemoveListeners(); }
    void Dispose() override { _zone->Dispose(); }

private:
    std::shared_ptr<player::PlayerStopZone> _zone;
};

}  // namespace

StopZoneFactory PlayerStopZones::Of(std::shared_ptr<player::PlayerMoveController> moveController) {
    // Capturing the shared pointer by value keeps moveController alive as long as a copy of the
    // factory exists.
    return [moveController](views::player::StopZoneView* view, bool isAddListeners) -> std::unique_ptr<IStopZone> {
        return std::make_unique<PlayerZone>(
            player::PlayerStopZone::Create(moveController, engine::SharedFrom(view), isAddListeners));
    };
}

}  // namespace zorez::places
