/*
 * Sends the static Haptics calls to a recording output and reads back what arrived. A
 * ScopedHapticsOutput installs the recorder while it lives and puts the earlier output back at its
 * end, so nested scopes unwind in order. The test keeps its own shared_ptr to read the records.
 */
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class HapticsTest : public zorez::testing::EngineTest {};

TEST_F(HapticsTest, EveryFeedbackIsRecordedInOrderWithItsTime) {
    auto recorder = std::make_shared<RecordingHapticsOutput>();
    ScopedHapticsOutput scoped(recorder);
    Haptics::LightImpact();
    Haptics::MediumImpact();
    // Time passes only here, between the second and third call, so records 1 and 2 must differ in
    // time.
    engine().StepSeconds(0.5f);
    Haptics::HeavyImpact();
    Haptics::Selection();
    Haptics::Success();
    Haptics::Warning();
    Haptics::Vibrate();
    using H = HapticType;
    EXPECT_EQ(recorder->Types(), (std::vector<H>{H::LightImpact, H::MediumImpact, H::HeavyImpact,
                                                 H::Selection, H::Success, H::Warning, H::Vibrate}));
    EXPECT_LT(recorder->Plays()[1].time, recorder->Plays()[2].time);
    EXPECT_EQ(recorder->Count(H::MediumImpact), 1);
    EXPECT_EQ(ToString(H::Vibrate), "Vibrate");
}

TEST_F(HapticsTest, AScopedOutputPutsThePreviousOneBack) {
    auto outer = std::make_shared<RecordingHapticsOutput>();
    ScopedHapticsOutput a(outer);
    {
        auto inner = std::make_shared<RecordingHapticsOutput>();
        ScopedHapticsOutput b(inner);
        Haptics::Warning();
        EXPECT_EQ(inner->Plays().size(), 1u);
    }
    // The inner scope has ended, so this goes to the outer recorder, which must not have seen the
    // Warning.
    Haptics::Success();
    EXPECT_EQ(outer->Types(), (std::vector<HapticType>{HapticType::Success}));
}

}  // namespace
