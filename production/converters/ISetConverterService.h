#pragma once
// Receives the island's converters service after construction.
#include "core/game/ISetService.h"

namespace zorez::production {

class ConvertersService;

class ISetConverterService : public virtual game::ISetService {
public:
    virtual void SetService(ConvertersService& service) = 0;
};

}  // namespace zorez::production
