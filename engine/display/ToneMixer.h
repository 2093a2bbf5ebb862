#pragma once
// Mixes what the audio sources play as generated tones, one voice per clip
// play: a clip's tone has a pitch of its own (from its name, times the play's
// pitch), starts softly and fades over the clip's length; a looping clip holds
// until stopped. A source's new play replaces its clip's voice; one-shots
// layer. Thread-safe: the game plays and stops, the audio device mixes.
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class ToneMixer {
public:
    explicit ToneMixer(int sampleRate) : _sampleRate(sampleRate) {}

    void Play(const AudioPlay& play, float lengthSeconds);
    // Silences the source's clip and one-shots.
    void Stop(int sourceId);
    // The source's clip voice sounds at the new volume and pitch.
    void SetSource(int sourceId, float volume, float pitch);
    // Adds the voices into a mono buffer (-1 to 1) and retires the ones that ended.
    void Mix(float* out, int frames);

    int VoiceCount() const;
    // The tone of a clip name, in hertz (220 to 880).
    static float FrequencyOf(const std::string& clip);

private:
    struct Voice {
        int sourceId;
        bool oneShot;
        bool loop;
        float frequency;
        float volume;
        float pitch;
        double phase;
        long played;
        long length;
    };

    int _sampleRate;
    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
};

}  // namespace engine
