/*
 * Checks the tone mixer's voices, volumes and frequencies by pulling samples out of it directly,
 * with no audio device. The last test sends plays through SDL's audio output and looks at the
 * mixer behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "engine/display/SdlAudioOutput.h"
#include "engine/display/ToneMixer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AudioPlay;
using engine::ToneMixer;

// Samples per second, so kRate / 10 frames are a tenth of a second.
constexpr int kRate = 8000;

AudioPlay PlayOf(int source, const char* clip, float volume = 1.f, bool oneShot = false, bool loop = false) {
    AudioPlay play;
    play.sourceId = source;
    play.clip = clip;
    play.volume = volume;
    play.oneShot = oneShot;
    play.loop = loop;
    return play;
}

// Mixing moves the voices on in time, so some tests call this just to let time pass and ignore the
// peak.
float Peak(ToneMixer& mixer, int frames) {
    std::vector<float> buffer(static_cast<std::size_t>(frames), 0.f);
    mixer.Mix(buffer.data(), frames);
    float peak = 0.f;
    for (float s : buffer) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(ToneMixerTest, AClipSoundsForItsLengthAtItsVolume) {
    ToneMixer mixer(kRate);
    // The clip lasts 0.5 s. The first peak uses up 0.1 s and the next call 0.5 s more, which takes
    // it past its end.
    mixer.Play(PlayOf(1, "sfx_button_click", 1.f), 0.5f);
    const float loud = Peak(mixer, kRate / 10);
    EXPECT_GT(loud, 0.1f);
    EXPECT_EQ(mixer.VoiceCount(), 1);
    Peak(mixer, kRate / 2);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_EQ(Peak(mixer, 100), 0.f);

    mixer.Play(PlayOf(1, "sfx_button_click", 0.25f), 0.5f);
    EXPECT_NEAR(Peak(mixer, kRate / 10), loud * 0.25f, loud * 0.05f);
}

TEST(ToneMixerTest, PlaysReplaceTheClipOneShotsLayerAndStopSilencesAll) {
    ToneMixer mixer(kRate);
    // The second looping play replaces the first, as both belong to source 1, while the three
    // one-shots are added: 1 + 3 = 4 voices. Stopping source 1 also removes its one-shots and
    // leaves source 2's.
    mixer.Play(PlayOf(1, "music", 1.f, false, true), 0.1f);
    mixer.Play(PlayOf(1, "music", 1.f, false, true), 0.1f);
    mixer.Play(PlayOf(1, "sfx_a", 1.f, true), 1.f);
    mixer.Play(PlayOf(1, "sfx_b", 1.f, true), 1.f);
    mixer.Play(PlayOf(2, "sfx_a", 1.f, true), 1.f);
    EXPECT_EQ(mixer.VoiceCount(), 4);
    // A looping clip holds past its length.
    Peak(mixer, kRate / 2);
    EXPECT_EQ(mixer.VoiceCount(), 4);
    mixer.Stop(1);
    EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST(ToneMixerTest, ASourcesVolumeChangeReachesItsClip) {
    ToneMixer mixer(kRate);
    mixer.Play(PlayOf(1, "music", 1.f, false, true), 1.f);
    const float full = Peak(mixer, kRate / 10);
    // Volume zero silences the playing voice without ending it, since the next change brings it
    // back at half strength.
    mixer.SetSource(1, 0.f, 1.f);
    EXPECT_EQ(Peak(mixer, kRate / 10), 0.f);
    mixer.SetSource(1, 0.5f, 1.f);
    EXPECT_NEAR(Peak(mixer, kRate / 10), full * 0.5f, full * 0.05f);
}

TEST(ToneMixerTest, EachClipHasItsOwnToneInRange) {
    const float a = ToneMixer::FrequencyOf("sfx_button_click");
    // The same name must give the same tone on each call.
    EXPECT_EQ(a, ToneMixer::FrequencyOf("sfx_button_click"));
    for (const char* clip : {"", "sfx_button_click", "sfx_menu_show", "music_level"}) {
        EXPECT_GE(ToneMixer::FrequencyOf(clip), 220.f);
        EXPECT_LE(ToneMixer::FrequencyOf(clip), 880.f);
    }
}

class SdlAudioOutputTest : public zorez::testing::EngineTest {};

// Through SDL's silent driver: plays reach the mixer with the catalog's clip lengths.
TEST_F(SdlAudioOutputTest, PlaysAndStopsReachTheMixer) {
    // Must be set before Open, because SDL picks its audio driver when audio is initialized.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string whyNot;
    auto output = engine::SdlAudioOutput::Open(whyNot);
    ASSERT_NE(output, nullptr) << whyNot;
    output->Played(PlayOf(7, "sfx_button_click"));
    output->Played(PlayOf(7, "sfx_menu_show", 1.f, true));
    EXPECT_EQ(output->mixer().VoiceCount(), 2);
    // Stopping the source ends both its clip and its one-shot.
    output->Stopped(7, 0.0);
    EXPECT_EQ(output->mixer().VoiceCount(), 0);
}

}  // namespace
