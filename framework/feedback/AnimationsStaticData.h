#pragma once
// How many flying items one transfer shows, how long each flight lasts and
// the pause between launches (an authored data asset).

namespace zorez::views::animations {

class AnimationsStaticData {
public:
    int MaxAnimationCount() const { return _maxAnimationCount; }
    float AnimationDuration() const { return _animationDuration; }
    float AnimationInterval() const { return _animationInterval; }

    void Set(int maxAnimationCount, float animationDuration, float animationInterval) {
        _maxAnimationCount = maxAnimationCount;
        _animationDuration = animationDuration;
        _animationInterval = animationInterval;
    }

private:
    int _maxAnimationCount = 10;
    float _animationDuration = 0.7f;
    float _animationInterval = 0.1f;
};

}  // namespace zorez::views::animations
