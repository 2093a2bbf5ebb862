/*
 * Filters the recorded plays by source or clip name into copies, in the order they were sent,
 * which stay valid after Clear.
 */
#include "engine/audio/RecordingAudioOutput.h"

namespace engine {

std::vector<AudioPlay> RecordingAudioOutput::PlaysOf(int sourceId) const {
    std::vector<AudioPlay> out;
    for (const auto& p : _plays)
        if (p.sourceId == sourceId)
            out.push_back(p);
    return out;
}

std::vector<AudioPlay> RecordingAudioOutput::PlaysOfClip(const std::string& clip) const {
    std::vector<AudioPlay> out;
    for (const auto& p : _plays)
        if (p.clip == clip)
            out.push_back(p);
    return out;
}

}  // namespace engine
