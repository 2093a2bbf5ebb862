/*
 * Holds the one process-wide haptics output, created as a recorder on first use and swapped by
 * Install.
 */
#include "engine/haptics/HapticsOutput.h"

#include "engine/haptics/RecordingHapticsOutput.h"

namespace engine {
namespace {
std::shared_ptr<HapticsOutput>& Installed() {
    static std::shared_ptr<HapticsOutput> output = std::make_shared<RecordingHapticsOutput>();
    return output;
}
}  // namespace

HapticsOutput& HapticsOutput::Current() {
    return *Installed();
}

std::shared_ptr<HapticsOutput> HapticsOutput::Install(std::shared_ptr<HapticsOutput> output) {
    // Null never gets stored, which is what lets Current dereference without a check.
    if (!output)
        output = std::make_shared<RecordingHapticsOutput>();
    auto previous = std::move(Installed());
    Installed() = std::move(output);
    return previous;
}

}  // namespace engine
