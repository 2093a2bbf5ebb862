#pragma once
// Where haptic feedback goes: the seam for a device's haptic engine.
// Headless, the installed output is a RecordingHapticsOutput.
#include <memory>

#include "engine/haptics/HapticType.h"

namespace engine {

class HapticsOutput {
public:
    virtual ~HapticsOutput() = default;
    virtual void Play(HapticType type, double time) = 0;

    static HapticsOutput& Current();
    // Installs an output and gives the previous one; null restores a fresh recorder.
    static std::shared_ptr<HapticsOutput> Install(std::shared_ptr<HapticsOutput> output);
};

// Installs an output for its lifetime (tests) and puts the previous one back.
class ScopedHapticsOutput {
public:
    explicit ScopedHapticsOutput(std::shared_ptr<HapticsOutput> output)
        : _previous(HapticsOutput::Install(std::move(output))) {}
    ~ScopedHapticsOutput() { HapticsOutput::Install(std::move(_previous)); }
    ScopedHapticsOutput(const ScopedHapticsOutput&) = delete;
    ScopedHapticsOutput& operator=(const ScopedHapticsOutput&) = delete;

private:
    std::shared_ptr<HapticsOutput> _previous;
};

}  // namespace engine
