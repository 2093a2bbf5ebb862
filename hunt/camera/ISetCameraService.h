#pragma once
// Receives the island's camera service after construction.
#include "core/game/ISetService.h"

namespace zorez::camera {

class CameraService;

class ISetCameraService : public virtual game::ISetService {
public:
    virtual void SetService(CameraService& service) = 0;
};

}  // namespace zorez::camera
