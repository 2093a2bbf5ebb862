#pragma once
// Receives the player's resource container after construction.
#include "core/game/ISetService.h"

namespace zorez::resources {

class ResReceiver;

class ISetResReceiver : public virtual game::ISetService {
public:
    virtual void SetService(ResReceiver& service) = 0;
};

}  // namespace zorez::resources
