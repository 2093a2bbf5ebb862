/*
 * Turns linear progress into eased progress with one closed formula per curve. The math runs in
 * double and is narrowed to float at the end. The InOut curves join two halves at t = 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float Easing::Evaluate(Ease ease, float progress) {
    // Returning the ends directly keeps them exact, free of rounding in the sine, root and power
    // terms.
    if (progress <= 0.f) return 0.f;
    if (progress >= 1.f) return 1.f;
    const double t = progress;
    const double pi = std::numbers::pi;
    const double c1 = kBackOvershoot;
    const double c2 = c1 * 1.525;
    // One more than c1, so that InBack ends at c3 - c1 = 1.
    const double c3 = c1 + 1.0;
    // A value outside the enum falls through the switch as linear.
    double r = t;
    switch (ease) {
        case Ease::Linear: r = t; break;
        case Ease::InQuad: r = t * t; break;
        case Ease::OutQuad: r = t * (2.0 - t); break;
        case Ease::InOutQuad: r = t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0; break;
        case Ease::InCubic: r = t * t * t; break;
        case Ease::OutCubic: r = 1.0 - std::pow(1.0 - t, 3); break;
        case Ease::InOutCubic: r = t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0; break;
        case Ease::InSine: r = 1.0 - std::cos(t * pi / 2.0); break;
        case Ease::OutSine: r = std::sin(t * pi / 2.0); break;
        case Ease::InOutSine: r = -(std::cos(pi * t) - 1.0) / 2.0; break;
        case Ease::InCirc: r = 1.0 - std::sqrt(1.0 - t * t); break;
        case Ease::OutCirc: r = std::sqrt(1.0 - (t - 1.0) * (t - 1.0)); break;
        case Ease::InOutCirc:
            r = t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                        : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
            break;
        // Dips below 0 first: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
        case Ease::InBack: r = c3 * t * t * t - c1 * t * t; break;
        case Ease::OutBack: r = 1.0 + c3 * std::pow(t - 1.0, 3) + c1 * std::pow(t - 1.0, 2); break;
        case Ease::InOutBack:
            r = t < 0.5 ? (std::pow(2.0 * t, 2) * ((c2 + 1.0) * 2.0 * t - c2)) / 2.0
                        : (std::pow(2.0 * t - 2.0, 2) * ((c2 + 1.0) * (t * 2.0 - 2.0) + c2) + 2.0) / 2.0;
            break;
    }
    return static_cast<float>(r);
}

}  // namespace engine
