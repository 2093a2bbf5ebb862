#pragma once
// Opens the cheats panel while its object is active and closes it when the object goes.
#include "engine/scene/Component.h"

namespace zorez::cheats {

class CheatPanelShowHide : public engine::ComponentOf<CheatPanelShowHide> {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorez::cheats
