#pragma once
// One queued line of the dialogue box.
#include <string>

#include "guidance/dialogue/HelperId.h"

namespace zorez::dialogue {

struct DialogueData {
    // The text as shown, already localised.
    std::string Text;
    HelperId Id = HelperId::Default;
    // How far the box is raised for this line, in world units along the up axis.
    float Indent = 0.f;
};

}  // namespace zorez::dialogue
