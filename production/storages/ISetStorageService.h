#pragma once
// Receives the island's storages service after construction.
#include "core/game/ISetService.h"

namespace zorez::production {

class StorageService;

class ISetStorageService : public virtual game::ISetService {
public:
    virtual void SetService(StorageService& service) = 0;
};

}  // namespace zorez::production
