#pragma once
// The audio sources heard through SDL2's audio device: each play becomes a
// tone of the ToneMixer, as long as its clip in the clip catalog (recorded
// sounds are not read yet). Volumes and pitches arrive with the plays and the
// sources' changes, so the game's volume settings apply.
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/display/ToneMixer.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    // A clip missing from the catalog sounds this long.
    static constexpr float kDefaultLength = 0.2f;

    // The device's output, or null with the reason.
    static std::shared_ptr<SdlAudioOutput> Open(std::string& whyNot);
    ~SdlAudioOutput() override;

    void Played(const AudioPlay& play) override;
    void Stopped(int sourceId, double time) override;
    void SourceChanged(int sourceId, float volume, float pitch) override;

    const ToneMixer& mixer() const { return _mixer; }

private:
    SdlAudioOutput() : _mixer(kSampleRate) {}
    static void Fill(void* self, unsigned char* stream, int bytes);

    ToneMixer _mixer;
    unsigned _device = 0;
};

}  // namespace engine
