#pragma once
// A one-off zone's view: its stop-zone circle, shown or hidden.
#include "hunt/units/IGetStopZone.h"

namespace zorez::player_stop_items {

class IPlayerStopItem : public interfaces::IGetStopZone {
public:
    virtual void SetActive(bool isActive) = 0;
};

}  // namespace zorez::player_stop_items
