#pragma once
// How many flying items one transfer shows, how long each flight lasts and
// the pause between launches (an authored data asset).
//
// JSON: { "maxAnimationCount": 10, "animationDuration": 0.7, "animationInterval": 0.1 }
#include <string>

#include <nlohmann/json.hpp>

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
    // Reads the fields present; a bad one is logged naming the file and kept at its default.
    static AnimationsStaticData FromJson(const nlohmann::json& data, const std::string& fileName);

private:
    int _maxAnimationCount = 10;
    float _animationDuration = 0.7f;
    float _animationInterval = 0.1f;
};

}  // namespace zorez::views::animations
