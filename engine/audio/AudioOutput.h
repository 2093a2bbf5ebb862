#pragma once
// Where audio sources send what they play: the seam for a real audio device.
// Headless, the installed output is a RecordingAudioOutput.
#include <memory>
#include <string>

namespace engine {

struct AudioPlay {
    int sourceId = 0;
    std::string sourceName;
    std::string clip;
    // For a one-shot: the source's volume times the one-shot's scale.
    float volume = 1.f;
    float pitch = 1.f;
    // Unscaled time of the play.
    double time = 0.0;
    bool oneShot = false;
    bool loop = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Played(const AudioPlay& play) = 0;
    // The source fell silent: its clip and every one-shot on it.
    virtual void Stopped(int sourceId, double time) = 0;
    // Volume or pitch of a source changed while it may be sounding.
    virtual void SourceChanged(int /*sourceId*/, float /*volume*/, float /*pitch*/) {}

    static AudioOutput& Current();
    // Installs an output and gives the previous one; null restores a fresh recorder.
    static std::shared_ptr<AudioOutput> Install(std::shared_ptr<AudioOutput> output);
};

// Installs an output for its lifetime (tests) and puts the previous one back.
class ScopedAudioOutput {
public:
    explicit ScopedAudioOutput(std::shared_ptr<AudioOutput> output)
        : _previous(AudioOutput::Install(std::move(output))) {}
    ~ScopedAudioOutput() { AudioOutput::Install(std::move(_previous)); }
    ScopedAudioOutput(const ScopedAudioOutput&) = delete;
    ScopedAudioOutput& operator=(const ScopedAudioOutput&) = delete;

private:
    std::shared_ptr<AudioOutput> _previous;
};

}  // namespace engine
