#pragma once
// The headless audio output: keeps every play and stop, in order.
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

struct AudioStop {
    int sourceId = 0;
    double time = 0.0;
};

class RecordingAudioOutput : public AudioOutput {
public:
    void Played(const AudioPlay& play) override { _plays.push_back(play); }
    void Stopped(int sourceId, double time) override { _stops.push_back({sourceId, time}); }

    const std::vector<AudioPlay>& Plays() const { return _plays; }
    const std::vector<AudioStop>& Stops() const { return _stops; }
    // The plays of one source.
    std::vector<AudioPlay> PlaysOf(int sourceId) const;
    // The plays of one clip.
    std::vector<AudioPlay> PlaysOfClip(const std::string& clip) const;
    void Clear() {
        _plays.clear();
        _stops.clear();
    }

private:
    std::vector<AudioPlay> _plays;
    std::vector<AudioStop> _stops;
};

}  // namespace engine
