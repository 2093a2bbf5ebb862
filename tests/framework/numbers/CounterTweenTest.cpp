/*
 * Runs number counters on a text label by stepping the engine and reading what the label shows. A
 * duration is turned into steps at thirty a second, which limits how many different texts appear.
 * The counters must end on the exact final amount and stop when the tweens of their label are
 * killed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/tween/Tweens.h"
#include "framework/numbers/CounterTweenExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {
using zorez::numbers::BigValue;
using zorez::numbers::CounterTweenExtensions;

class CounterTweenTest : public zorez::testing::EngineTest {
protected:
    engine::Text* text = Make("Label")->AddComponent<engine::Text>();
};

// Ties go to the even number: 0.15 s is 4.5 steps and becomes 4, 0.25 s is 7.5 and becomes 8.
TEST(CounterSteps, ThirtyStepsASecondRoundedHalfToEven) {
    struct Case {
        float duration;
        int steps;
    };
    for (Case c : {Case{0.4f, 12}, Case{0.15f, 4}, Case{0.25f, 8}, Case{0.f, 0}, Case{1.f, 30}})
        EXPECT_EQ(CounterTweenExtensions::StepsFor(c.duration), c.steps) << c.duration;
}

TEST_F(CounterTweenTest, AmountCounterTakesAtMostThirtyValuesASecondAndEndsExactly) {
    std::set<std::string> seen;
    CounterTweenExtensions::DoAbcCounter(text, BigValue(0), BigValue(1500), 0.4f);
    for (int frame = 0; frame < 40; ++frame) {
        engine().Step();
        seen.insert(text->text());
    }
    EXPECT_EQ(text->text(), "1.5a");
    // 0.4 s makes 12 steps, plus one for a starting text.
    EXPECT_LE(seen.size(), 13u);
    EXPECT_GE(seen.size(), 5u);
}

TEST_F(CounterTweenTest, ZeroStepsShowTheEndAtOnce) {
    CounterTweenExtensions::DoAbcCounter(text, BigValue(10), BigValue(2500000), 0.f);
    // No frame has been stepped, so the end text must be written by the call itself.
    EXPECT_EQ(text->text(), "2.5b");
}

TEST_F(CounterTweenTest, IntegerCounterGroupsThousandsAndStopsWithItsText) {
    CounterTweenExtensions::DoCounter(text, 0, 12345, 0.5f, true);
    engine().StepSeconds(0.6f);
    EXPECT_EQ(text->text(), "12,345");
    CounterTweenExtensions::DoCounter(text, 0, 1000000, 1.f, false);
    engine().StepSeconds(0.2f);
    engine::Tweens::KillTarget(text);
    std::string stopped = text->text();
    engine().StepSeconds(1.f);
    // The text was noted after the kill, so a surviving tween would change it during this second.
    EXPECT_EQ(text->text(), stopped);
    EXPECT_NE(stopped, "1000000");
    EXPECT_EQ(CounterTweenExtensions::GroupThousands(-1234567), "-1,234,567");
}

TEST_F(CounterTweenTest, LongCounterWritesCompactText) {
    CounterTweenExtensions::DoAbcCounter(text, std::int64_t{0}, std::int64_t{1250}, 0.3f);
    engine().StepSeconds(0.4f);
    // The int64 overload rounds 1.25 up. A BigValue of 1250 would be cut to 1.2a.
    EXPECT_EQ(text->text(), "1.3a");
}

}  // namespace
