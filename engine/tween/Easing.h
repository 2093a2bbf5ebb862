#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to its eased
// progress. Every curve gives exactly 0 at 0 and exactly 1 at 1 (progress
// outside [0, 1] is clamped); the Back curves overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

class Easing {
public:
    // How far the Back curves swing past their ends.
    static constexpr double kBackOvershoot = 1.70158;

    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
