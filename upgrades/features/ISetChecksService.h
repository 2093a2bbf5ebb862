#pragma once
// Receives the island's check flags after construction.
#include "core/game/ISetService.h"

namespace zorez::checks {

class ChecksService;

class ISetChecksService : public virtual game::ISetService {
public:
    virtual void SetService(ChecksService& service) = 0;
};

}  // namespace zorez::checks
