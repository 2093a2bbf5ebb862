/*
 * Answers queries over the recorded feedback by scanning the list, leaving it unchanged.
 */
#include "engine/haptics/RecordingHapticsOutput.h"

#include <algorithm>

namespace engine {

// Returns a copy in play order, repeats included, so a later Clear does not affect it.
std::vector<HapticType> RecordingHapticsOutput::Types() const {
    std::vector<HapticType> out;
    out.reserve(_plays.size());
    for (const auto& p : _plays)
        out.push_back(p.type);
    return out;
}

int RecordingHapticsOutput::Count(HapticType type) const {
    return static_cast<int>(
        std::count_if(_plays.begin(), _plays.end(), [type](const HapticPlay& p) { return p.type == type; }));
}

}  // namespace engine
