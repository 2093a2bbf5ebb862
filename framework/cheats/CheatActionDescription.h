#pragma once
#include <functional>
#include <string>

namespace zorez::cheats {

// One action of the cheats panel: the text on its button and what it does (may be none).
struct CheatActionDescription {
    CheatActionDescription(std::string name, std::function<void()> cheatAction)
        : Name(std::move(name)), CheatAction(std::move(cheatAction)) {}

    std::string Name;
    std::function<void()> CheatAction;
};

}  // namespace zorez::cheats
