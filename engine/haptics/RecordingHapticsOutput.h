#pragma once
// The headless haptics output: keeps every feedback in order.
#include <vector>

#include "engine/haptics/HapticsOutput.h"

namespace engine {

struct HapticPlay {
    HapticType type;
    // Unscaled time of the feedback.
    double time = 0.0;
};

class RecordingHapticsOutput : public HapticsOutput {
public:
    void Play(HapticType type, double time) override { _plays.push_back({type, time}); }

    const std::vector<HapticPlay>& Plays() const { return _plays; }
    std::vector<HapticType> Types() const;
    int Count(HapticType type) const;
    void Clear() { _plays.clear(); }

private:
    std::vector<HapticPlay> _plays;
};

}  // namespace engine
