#pragma once
// Receives the island's star progression after construction.
#include "core/game/ISetService.h"

namespace zorez::levels {

class ProgressionService;

class ISetProgressionService : public virtual game::ISetService {
public:
    virtual void SetService(ProgressionService& service) = 0;
};

}  // namespace zorez::levels
