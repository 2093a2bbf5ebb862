#pragma once
// Puts its object back on its parent's origin whenever it is enabled.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace zorez::tools {

class ZeroLocalPositions : public engine::ComponentOf<ZeroLocalPositions> {
protected:
    void OnEnable() override { transform()->SetLocalPosition(engine::Vector3::Zero()); }
};

}  // namespace zorez::tools
