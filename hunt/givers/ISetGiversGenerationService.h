#pragma once
// How quests receive the island's giver generation.
#include "core/game/ISetService.h"

namespace zorez::givers {

class GiversGenerationService;

class ISetGiversGenerationService : public virtual game::ISetService {
public:
    virtual void SetService(GiversGenerationService& service) = 0;
};

}  // namespace zorez::givers
