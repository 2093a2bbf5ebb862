#pragma once
// An example provider of cheats: two actions that only write a log line.
#include "engine/scene/Component.h"

namespace zorez::cheats {

class TestCheatExample : public engine::ComponentOf<TestCheatExample> {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorez::cheats
