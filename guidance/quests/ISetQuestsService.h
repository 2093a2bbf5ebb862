#pragma once
// Receives the island's quest service after construction.
#include "core/game/ISetService.h"

namespace zorez::quests {

class QuestsService;

class ISetQuestsService : public virtual game::ISetService {
public:
    virtual void SetService(QuestsService& service) = 0;
};

}  // namespace zorez::quests
