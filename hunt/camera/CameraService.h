#pragma once
// The focus camera that shows a place or a unit for a while: on while it has
// targets, off once the last one is removed.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/camera/ICameraServiceView.h"

namespace zorez::camera {

class CameraService : public std::enable_shared_from_this<CameraService> {
public:
    // Switches the focus camera off.
    explicit CameraService(std::shared_ptr<ICameraServiceView> view);

    CameraService& Add(engine::Transform* target, bool isShow);
    // Switches the camera off when no target is left.
    CameraService& Remove(engine::Transform* target);
    CameraService& Clear();
    // Shows the target for that many seconds of game time, then removes it; a
    // cancelled wait leaves the target in the group.
    engine::Task<> AddAsync(engine::Transform* target, float duration, engine::CancellationToken token = {});
    // Leaves the camera as it is: pending waits end with the island's clock.
    void Dispose() {}

private:
    CameraService& Show();
    CameraService& Hide();

    std::shared_ptr<ICameraServiceView> _view;
};

}  // namespace zorez::camera
