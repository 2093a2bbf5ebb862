#pragma once
// Redraws its object's mesh renderer after start: one frame after it starts it
// switches the renderer off and, a frame later, on again.
#include "engine/scene/Component.h"

namespace zorez::tools {

class UpdateMeshRenderer : public engine::ComponentOf<UpdateMeshRenderer> {
protected:
    void Start() override;

private:
    engine::Task<> Refresh(engine::CancellationToken token);
};

}  // namespace zorez::tools
