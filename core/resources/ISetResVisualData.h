#pragma once
// Receives the resources' visual data after construction.
#include "core/game/ISetService.h"

namespace zorez::resources {

class ResVisualData;

class ISetResVisualData : public virtual game::ISetService {
public:
    virtual void SetService(const ResVisualData& data) = 0;
};

}  // namespace zorez::resources
