/*
 * Checks the easing curves in two ways: sample points against values worked out from the formulas,
 * and the exact end points with clamping of the input. Both tests call Easing::Evaluate directly
 * and need no engine.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

namespace {
using engine::Ease;
using engine::Easing;

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EasingTest, CurvesMatchTheirFormulasAtSamplePoints) {
    // For example InQuad at 0.25 is 0.25 squared, 0.0625, and OutQuad is 1 - 0.75 squared, 0.4375.
    // The Back curves leave the range 0 to 1 on purpose, so results must not be clamped.
    const Point table[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::Linear, 0.75f, 0.75f},
        {Ease::InQuad, 0.25f, 0.0625f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.25f, 0.578125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.25f, 0.3826834f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.25f, 0.6614378f},
        {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InOutCirc, 0.75f, 0.9330127f},
        {Ease::InBack, 0.25f, -0.0641366f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Point& p : table)
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(EasingTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOneAndClampsOutside) {
    // Relies on the enum running without gaps from 0 to InOutBack; a curve added after that one
    // would not be reached until this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.f), 0.f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 1.f), 1.f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 2.f), 1.f) << i;
    }
}

}  // namespace
