/*
 * Checks audio sources by recording what they send to the audio output instead of playing sound,
 * and checks the loading of the clip catalog. Sources pass plays and stops to the recorder that
 * the fixture installs, and the tests read them back in order. Whether a source still plays
 * follows from clip length and real elapsed time, so tests step the engine between checks. The
 * catalog tests work on a JSON file and on the errors caught by the fixture's log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class AudioSourceTest : public zorez::testing::EngineTest {
protected:
    AudioSource* MakeSource(const std::string& name = "Speaker") {
        auto* s = Make(name)->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        return s;
    }
    std::shared_ptr<RecordingAudioOutput> recorder = std::make_shared<RecordingAudioOutput>();
    // Built from recorder, so it must be declared after it; members are initialised in declaration
    // order and destroyed in reverse.
    ScopedAudioOutput output{recorder};
    AudioClipPtr shortClip = AudioClip::Create("short", 0.1f);
    AudioClipPtr longClip = AudioClip::Create("long", 1.f);
};

TEST_F(AudioSourceTest, OneShotsLayerOnOneSourceAndStopSilencesThemAll) {
    auto* s = MakeSource();
    s->SetVolume(0.5f);
    s->SetPitch(1.2f);
    s->PlayOneShot(longClip, 0.5f);
    s->PlayOneShot(shortClip);
    ASSERT_EQ(recorder->Plays().size(), 2u);
    const AudioPlay& first = recorder->Plays()[0];
    EXPECT_EQ(first.sourceId, s->GetInstanceID());
    EXPECT_EQ(first.sourceName, "Speaker");
    EXPECT_EQ(first.clip, "long");
    // Source volume times one-shot scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(first.volume, 0.25f);
    EXPECT_FLOAT_EQ(first.pitch, 1.2f);
    EXPECT_TRUE(first.oneShot);
    EXPECT_DOUBLE_EQ(first.time, engine().unscaledTimeAsDouble());
    EXPECT_TRUE(s->isPlaying());

    // The short clip of 0.1 s has ended. The long one of 1 s still sounds, even if pitch 1.2
    // shortens it to about 0.83 s.
    engine().StepSeconds(0.2f);
    // The short one is over, the long one still sounds.
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // One stop is recorded for the whole source, not one for each layered sound.
    ASSERT_EQ(recorder->Stops().size(), 1u);
    EXPECT_EQ(recorder->Stops()[0].sourceId, s->GetInstanceID());
}

TEST_F(AudioSourceTest, IsPlayingUntilTheClipLengthHasPassedInRealTime) {
    auto* s = MakeSource();
    s->SetClip(longClip);
    engine().SetTimeScale(0.f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    engine().StepSeconds(0.9f);
    EXPECT_TRUE(s->isPlaying());
    // 0.9 + 0.15 = 1.05 s passes the clip's 1 s, with the time scale at 0 throughout.
    engine().StepSeconds(0.15f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    auto* s = MakeSource();
    s->SetClip(shortClip);
    s->SetLoop(true);
    s->Play();
    engine().StepSeconds(2.f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(recorder->Plays().back().loop);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    auto tmpl = Engine::CreateTemplate("Music");
    auto* t = tmpl->AddComponent<AudioSource>();
    t->SetClip(longClip);
    t->SetLoop(true);
    // The copy starts by itself, with the template's clip and loop setting. Play on awake was not
    // set here, so it is on by default.
    auto* copy = engine().Instantiate(*t);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(recorder->PlaysOf(copy->GetInstanceID()).size(), 1u);
    copy->gameObject()->SetActive(false);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(recorder->Stops().size(), 1u);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveSource) {
    auto* s = MakeSource();
    s->Play();
    // A null clip is allowed and ignored, as is Play on a source without a clip; neither reaches
    // the output.
    s->PlayOneShot(nullptr);
    s->gameObject()->SetActive(false);
    s->PlayOneShot(shortClip);
    EXPECT_TRUE(recorder->Plays().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheUnitRange) {
    auto* s = MakeSource();
    s->SetVolume(3.f);
    EXPECT_FLOAT_EQ(s->volume(), 1.f);
    s->SetVolume(-1.f);
    EXPECT_FLOAT_EQ(s->volume(), 0.f);
}

TEST_F(AudioSourceTest, ClipCatalogSkipsBadEntriesNamingTheFileAndField) {
    const auto path = std::filesystem::temp_directory_path() / "zorez_clip_catalog_test.json";
    // The stream is a temporary, closed and flushed at the end of this statement, so Load below
    // reads a complete file.
    std::ofstream(path) << R"({"clips": [
        {"name": "good", "length": 0.5},
        {"length": 1},
        {"name": "negative", "length": -1},
        {"name": "text", "length": "long"},
        {"name": "good", "length": 2}
    ]})";
    auto catalog = AudioClipCatalog::Load(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(catalog.Count(), 1u);
    ASSERT_NE(catalog.Find("good"), nullptr);
    EXPECT_FLOAT_EQ(catalog.Find("good")->length(), 0.5f);
    // One error for each of entries 1 to 4. The repeated "good" is rejected, so the first one's
    // length of 0.5 stands.
    EXPECT_EQ(log.Count(path.string()), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clips[1] field 'name'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clips[2] ('negative') field 'length'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clips[4] field 'name': the clip 'good' is listed twice"));
}

TEST_F(AudioSourceTest, AMissingCatalogFileIsAnErrorAndAnEmptyCatalog) {
    auto catalog = AudioClipCatalog::Load("/nonexistent/clips.json");
    EXPECT_EQ(catalog.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/clips.json"));
}

}  // namespace
