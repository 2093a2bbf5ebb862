#pragma once
// Keeps its object alive across scene loads.
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"

namespace zorez::tools {

class DontDestroyOnLoadMe : public engine::ComponentOf<DontDestroyOnLoadMe> {
protected:
    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

}  // namespace zorez::tools
