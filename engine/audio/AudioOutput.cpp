/*
 * Holds the one process-wide output, at first a recorder; Install turns null into a new recorder,
 * so Current can dereference without a check.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/RecordingAudioOutput.h"

namespace engine {
namespace {
std::shared_ptr<AudioOutput>& Installed() {
    static std::shared_ptr<AudioOutput> output = std::make_shared<RecordingAudioOutput>();
    return output;
}
}  // namespace

AudioOutput& AudioOutput::Current() {
    return *Installed();
}

std::shared_ptr<AudioOutput> AudioOutput::Install(std::shared_ptr<AudioOutput> output) {
    if (!output)
        output = std::make_shared<RecordingAudioOutput>();
    auto previous = std::move(Installed());
    Installed() = std::move(output);
    return previous;
}

}  // namespace engine
