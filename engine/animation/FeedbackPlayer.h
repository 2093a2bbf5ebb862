#pragma once
// A sequence of effects assembled on a scene object (shakes, particles,
// sounds) that code only plays and stops. Headless it keeps whether it plays
// and how often it was started, for tests and a later real backend.
#include "engine/scene/Component.h"

namespace engine {

class FeedbackPlayer : public ComponentOf<FeedbackPlayer> {
public:
    void PlayFeedbacks() {
        _isPlaying = true;
        ++_playCount;
    }
    void StopFeedbacks() { _isPlaying = false; }

    bool isPlaying() const { return _isPlaying; }
    int playCount() const { return _playCount; }

private:
    bool _isPlaying = false;
    int _playCount = 0;
};

}  // namespace engine
