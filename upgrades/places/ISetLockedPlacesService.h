#pragma once
// Receives the island's places service after construction.
#include "core/game/ISetService.h"

namespace zorez::lockedplaces {

class LockedPlacesService;

class ISetLockedPlacesService : public virtual game::ISetService {
public:
    virtual void SetService(LockedPlacesService& service) = 0;
};

}  // namespace zorez::lockedplaces
