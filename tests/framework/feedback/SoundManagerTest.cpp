/*
 * Checks the sound manager and its library: the ring of ten one-shot sources, the rising pitch,
 * the volume rules, the loop, the music fades and the pooled positional sounds. Requests go
 * through static calls that reach the current manager, and the tests read back either the recorded
 * plays or the state of the sources. Two rules shape most of them: a sound type starts only once
 * per engine step, so repeats need a step in between, and delays and fades advance only as the
 * engine is stepped. The library tests at the end cover the clip table and the errors for a broken
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipCatalog.h"
#include "framework/feedback/SoundManager.h"
#include "tests/framework/feedback/SoundTestSupport.h"

namespace {
using namespace zorez::sound;
using zorez::testing::SoundTest;

class SoundManagerTest : public SoundTest {};

TEST_F(SoundManagerTest, OneShotsUseTheTenSourcesStrictlyInTurn) {
    MakeManager();
    for (int i = 0; i < 11; ++i) {
        SoundManager::Play(SoundType::ButtonClick);
        // Without this step the repeated clicks would be dropped as the same type within one step,
        // and the ring would not move on.
        engine().Step();
    }
    const auto plays = OneShots();
    ASSERT_EQ(plays.size(), 11u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(RingIndexOf(plays[static_cast<std::size_t>(i)]), i);
    // The eleventh play, index 10, wraps round to the first source.
    EXPECT_EQ(RingIndexOf(plays[10]), 0);
    // The first source still plays its earlier one-shot under the new one.
    EXPECT_EQ(recorder->PlaysOf(plays[0].sourceId).size(), 2u);
}

TEST_F(SoundManagerTest, TheSameTypeNeverStartsTwiceWithinOneStepButEveryTypeMayStartOnce) {
    MakeManager();
    // Three requests give two plays: the second click is dropped, while Sell is another type and
    // has its own turn. After a step the click may start again.
    SoundManager::Play(SoundType::ButtonClick);
    SoundManager::Play(SoundType::ButtonClick);
    SoundManager::Play(SoundType::Sell);
    EXPECT_EQ(OneShots().size(), 2u);
    engine().Step();
    SoundManager::Play(SoundType::ButtonClick);
    EXPECT_EQ(OneShots().size(), 3u);
}

TEST_F(SoundManagerTest, RisingPitchResetsAfterTheResetTime) {
    MakeManager();
    std::vector<float> pitches;
    // Reads the pitch off the newest recorded play, so it relies on the request really having been
    // played. The time steps between calls also keep them clear of the once-per-step rule.
    auto play = [&] {
        SoundManager::PlayPitch(SoundType::CashGet);
        pitches.push_back(OneShots().back().pitch);
    };
    // The first pitched play of a type is at pitch 1.
    play();
    engine().StepSeconds(0.3f);
    play();
    // The gap of 0.3 s still counted as a repeat and gave 1.05; this one of 0.6 s is too long and
    // the pitch goes back to 1.
    engine().StepSeconds(0.6f);
    play();
    ASSERT_EQ(pitches.size(), 3u);
    EXPECT_FLOAT_EQ(pitches[0], 1.f);
    EXPECT_FLOAT_EQ(pitches[1], 1.05f);
    EXPECT_FLOAT_EQ(pitches[2], 1.f);
    // A long run of close repeats keeps rising, without a bound.
    for (int i = 0; i < 20; ++i) {
        engine().StepSeconds(0.1f);
        play();
    }
    // The run starts from pitch 1 and rises 0.05 twenty times: 1 + 20 * 0.05 = 2. The tolerance
    // allows for the rounding of repeated float additions.
    EXPECT_NEAR(pitches.back(), 2.f, 1e-4f);
}

// Two muted requests play nothing but still count. The third, now audible, is therefore at 1 + 2 *
// 0.05 = 1.1 rather than 1.
TEST_F(SoundManagerTest, PitchStateAdvancesWhileMuted) {
    MakeManager();
    manager->SetSoundVolume(0.f);
    SoundManager::PlayPitch(SoundType::CashGet);
    engine().Step();
    SoundManager::PlayPitch(SoundType::CashGet);
    EXPECT_TRUE(OneShots().empty());
    manager->SetSoundVolume(1.f);
    engine().Step();
    SoundManager::PlayPitch(SoundType::CashGet);
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_FLOAT_EQ(OneShots()[0].pitch, 1.1f);
}

// The two volumes are multiplied and then squared: 0.5 * 1 and 1 * 0.5 both give 0.25. A request
// of 2 is capped at 1. A sound volume of 0.01 already counts as silence, so no play is recorded at
// all, rather than a very quiet one.
TEST_F(SoundManagerTest, OneShotVolumesAreSquaredAndMusicVolumeIsLinear) {
    MakeManager();
    struct Case {
        float soundVolume;
        float requestVolume;
        bool heard;
        float expected;
    };
    for (const Case& c :
         {Case{0.5f, 1.f, true, 0.25f}, Case{1.f, 0.5f, true, 0.25f}, Case{1.f, 2.f, true, 1.f},
          Case{0.01f, 1.f, false, 0.f}, Case{0.f, 1.f, false, 0.f}}) {
        manager->SetSoundVolume(c.soundVolume);
        recorder->Clear();
        // Each round plays Sell again, which needs a new step to be let through.
        engine().Step();
        SoundManager::Play(SoundType::Sell, 1.f, c.requestVolume);
        ASSERT_EQ(OneShots().size(), c.heard ? 1u : 0u) << c.soundVolume;
        if (c.heard) {
            EXPECT_FLOAT_EQ(OneShots()[0].volume, c.expected) << c.soundVolume << " " << c.requestVolume;
        }
        // The setting is stored even when the volume is too low to be heard.
        EXPECT_FLOAT_EQ(settings->SoundVolume, c.soundVolume);
    }
    manager->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(manager->MusicSource()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(settings->MusicVolume, 0.5f);
}

TEST_F(SoundManagerTest, LoopsFollowTheMusicVolumeAndKeepTheirFirstSettings) {
    MakeManager();
    // 0.01 counts as music off, and loops depend on the music volume. The request is dropped, not
    // kept for later, and with no loop the pitch reads 1.
    manager->SetMusicVolume(0.01f);
    SoundManager::PlayLoop(SoundType::SawLoop, 0.1f);
    SoundManager::ChangeLoopPitch(2.f);
    EXPECT_FALSE(manager->LoopSource()->isPlaying());
    EXPECT_FALSE(manager->CurrentLoopSound().has_value());
    EXPECT_FLOAT_EQ(SoundManager::LoopPith(), 1.f);

    manager->SetMusicVolume(1.f);
    manager->SetSoundVolume(0.f);
    SoundManager::PlayLoop(SoundType::SawLoop, 0.1f);
    EXPECT_TRUE(manager->LoopSource()->isPlaying());
    // The loop's volume is the caller's, not scaled by the (muted) sound volume.
    EXPECT_FLOAT_EQ(manager->LoopSource()->volume(), 0.1f);
    // The loop already runs, so asking for the same type again changes neither its volume to 0.9
    // nor its pitch to 3. Only ChangeLoopPitch alters a running loop's pitch here.
    SoundManager::PlayLoop(SoundType::SawLoop, 0.9f, 3.f);
    EXPECT_FLOAT_EQ(manager->LoopSource()->volume(), 0.1f);
    EXPECT_FLOAT_EQ(SoundManager::LoopPith(), 1.f);
    SoundManager::ChangeLoopPitch(1.5f);
    EXPECT_FLOAT_EQ(SoundManager::LoopPith(), 1.5f);

    // Stopping must work with the music off too; a check like the one that blocks starting would
    // leave the loop recorded as current.
    manager->SetMusicVolume(0.f);
    SoundManager::StopLoop();
    EXPECT_FALSE(manager->CurrentLoopSound().has_value());
    EXPECT_FALSE(manager->LoopSource()->isPlaying());
}

TEST_F(SoundManagerTest, MovingTheSoundVolumeReplacesTheLoopVolume) {
    MakeManager();
    SoundManager::PlayLoop(SoundType::SawLoop, 0.1f);
    manager->SetSoundVolume(0.5f);
    // The new volume is the squared sound volume, 0.5 * 0.5 = 0.25. The 0.1 the caller asked for
    // is not kept or multiplied in.
    EXPECT_FLOAT_EQ(manager->LoopSource()->volume(), 0.25f);
}

// Follows one source through its fades of 0.5 s. The first loop fades in to 0.1. The second
// request leaves the old clip in place until it has faded out, then swaps the clip and fades in to
// 0.2, so a full change takes about one second. Stopping fades out as well. Steps of 0.55 s go
// just past the end of each fade.
TEST_F(SoundManagerTest, ANewLoopFadesTheOldOneOutFirst) {
    MakeManager(true, 0.5f);
    SoundManager::PlayLoop(SoundType::SawLoop, 0.1f);
    engine().StepSeconds(0.6f);
    EXPECT_NEAR(manager->LoopSource()->volume(), 0.1f, 1e-5f);
    SoundManager::PlayLoop(SoundType::SawAttackLoop, 0.2f);
    EXPECT_EQ(manager->LoopSource()->clip()->name(), "hum");
    engine().StepSeconds(0.55f);
    EXPECT_EQ(manager->LoopSource()->clip()->name(), "buzz");
    engine().StepSeconds(0.55f);
    EXPECT_NEAR(manager->LoopSource()->volume(), 0.2f, 1e-5f);
    SoundManager::StopLoop();
    engine().StepSeconds(0.55f);
    EXPECT_FALSE(manager->LoopSource()->isPlaying());
}

TEST_F(SoundManagerTest, AStoppablePlayOnTheSameSourceDropsTheOtherRecord) {
    MakeManager();
    // The last argument makes the play stoppable by its type. This one takes the first source, and
    // the nine clicks below fill the other nine.
    SoundManager::Play(SoundType::Sell, 1.f, 1.f, 0.f, true);
    for (int i = 0; i < 9; ++i) {
        engine().Step();
        SoundManager::Play(SoundType::ButtonClick);
    }
    engine().Step();
    // The eleventh play lands on the first source again.
    SoundManager::Play(SoundType::CashGet, 1.f, 1.f, 0.f, true);
    engine::AudioSource* first = manager->SoundSources()[0].get();
    ASSERT_TRUE(first->isPlaying());
    // The first source now belongs to CashGet, so stopping Sell must not cut it off. If the old
    // record remained, this call would silence the wrong sound.
    SoundManager::Stop(SoundType::Sell);
    EXPECT_TRUE(first->isPlaying());
    SoundManager::Stop(SoundType::CashGet);
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(SoundManagerTest, StopSilencesEveryOneShotOfThatSource) {
    MakeManager();
    SoundManager::Play(SoundType::Sell, 1.f, 1.f, 0.f, true);
    engine::AudioSource* first = manager->SoundSources()[0].get();
    EXPECT_TRUE(first->isPlaying());
    SoundManager::Stop(SoundType::Sell);
    EXPECT_FALSE(first->isPlaying());
    // A type never played stoppably stops nothing.
    SoundManager::Stop(SoundType::Star);
}

TEST_F(SoundManagerTest, WithoutAManagerOrBeforeSetUpEveryRequestIsDropped) {
    // No sound manager in the scene at all.
    SoundManager::Play(SoundType::ButtonClick);
    SoundManager::PlayPitch(SoundType::CashGet);
    SoundManager::Stop(SoundType::Sell);
    SoundManager::PlayLoop(SoundType::SawLoop);
    SoundManager::ChangeLoopPitch(2.f);
    SoundManager::StopLoop();
    SoundManager::Play(engine::AudioClip::Create("x", 1.f), {0.f, 0.f, 0.f});
    // Reading the loop pitch without a manager gives the neutral value 1.
    EXPECT_FLOAT_EQ(SoundManager::LoopPith(), 1.f);
    EXPECT_TRUE(recorder->Plays().empty());

    // A manager that exists but was not set up behaves the same: requests and volume changes have
    // no effect, and nothing is logged either, so early callers need no check of their own.
    MakeManager(false);
    SoundManager::Play(SoundType::ButtonClick);
    SoundManager::PlayLoop(SoundType::SawLoop);
    manager->SetSoundVolume(0.3f);
    EXPECT_TRUE(recorder->Plays().empty());
    EXPECT_FLOAT_EQ(settings->SoundVolume, 1.f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundManagerTest, ADelayedPlayWaitsInGameTime) {
    MakeManager();
    SoundManager::Play(SoundType::Sell, 1.f, 1.f, 0.5f);
    // A second of steps with game time stopped must not use up the 0.5 s delay. After that 0.45 s
    // is still too early and 0.55 s is past it.
    engine().SetTimeScale(0.f);
    engine().StepSeconds(1.f);
    EXPECT_TRUE(OneShots().empty());
    engine().SetTimeScale(1.f);
    engine().StepSeconds(0.45f);
    EXPECT_TRUE(OneShots().empty());
    engine().StepSeconds(0.1f);
    EXPECT_EQ(OneShots().size(), 1u);
}

TEST_F(SoundManagerTest, ADelayedPlayOfADestroyedManagerDoesNothing) {
    MakeManager();
    SoundManager::Play(SoundType::Sell, 1.f, 1.f, 0.5f);
    engine().Destroy(manager->gameObject());
    // Runs beyond the 0.5 s delay, so a pending play that outlived its manager would show up here.
    engine().StepSeconds(1.f);
    EXPECT_TRUE(OneShots().empty());
}

// Set-up alone starts the Meta track, silent at first; no request is made. The volume reaches the
// saved 1 once the fade of 1 s is over.
TEST_F(SoundManagerTest, MetaMusicFadesInAfterSetUpWhenMusicIsOn) {
    MakeManager(true, 1.f);
    engine::AudioSource* music = manager->MusicSource();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), "meta");
    EXPECT_FLOAT_EQ(music->volume(), 0.f);
    engine().StepSeconds(0.5f);
    EXPECT_GT(music->volume(), 0.f);
    engine().StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(music->volume(), 1.f);
}

// The saved volume of 0 keeps the track from starting, however long the engine runs. Raising the
// volume starts it and fades it in to the new level. Going down to 0.01, which counts as off,
// keeps it playing during the 0.2 s fade and stops it only at the end.
TEST_F(SoundManagerTest, MusicStaysSilentUntilTheMusicVolumeIsRaised) {
    settings->MusicVolume = 0.f;
    MakeManager(true, 0.2f);
    engine::AudioSource* music = manager->MusicSource();
    engine().StepSeconds(1.f);
    EXPECT_FALSE(music->isPlaying());
    manager->SetMusicVolume(0.6f);
    EXPECT_TRUE(music->isPlaying());
    engine().StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    // Down to silence: it fades out and stops.
    manager->SetMusicVolume(0.01f);
    EXPECT_TRUE(music->isPlaying());
    engine().StepSeconds(0.3f);
    EXPECT_FALSE(music->isPlaying());
}

// A fade-out under way runs to its end even if the volume is raised halfway: at 0.25 s the track
// has stopped in spite of the 0.8 set at 0.1 s. The next volume change finds it stopped and starts
// it again.
TEST_F(SoundManagerTest, RaisingTheMusicDuringItsFadeOutDoesNotRestartItUntilTheNextChange) {
    MakeManager(true, 0.2f);
    engine::AudioSource* music = manager->MusicSource();
    engine().StepSeconds(0.3f);
    manager->SetMusicVolume(0.f);
    engine().StepSeconds(0.1f);
    manager->SetMusicVolume(0.8f);
    engine().StepSeconds(0.15f);
    EXPECT_FALSE(music->isPlaying());
    manager->SetMusicVolume(0.7f);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, MissingClipsWarnAndPlayNothing) {
    MakeManager();
    SoundManager::Play(SoundType::Purr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Sound Purr in soundLibrary"));
    EXPECT_TRUE(OneShots().empty());
    // A library with no entries: the music lookup returns null and warns, just as a missing sound
    // does.
    SoundLibrary empty;
    EXPECT_EQ(empty.Music(MusicType::Battle), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Music Battle in soundLibrary"));
}

// With even picks each clip comes up about 100 times in 200 draws. The bound of 50 is some seven
// standard deviations below that, so chance alone practically never fails the test although no
// seed is set.
TEST_F(SoundManagerTest, AVariantIsPickedAmongSeveralAndASingleClipIsAlwaysItself) {
    SoundLibrary lib;
    auto a = engine::AudioClip::Create("a", 1.f);
    auto b = engine::AudioClip::Create("b", 1.f);
    lib.SetSounds(SoundType::GroundStep, {a, b});
    lib.SetSounds(SoundType::Star, {a});
    int seenA = 0, seenB = 0;
    for (int i = 0; i < 200; ++i) {
        auto clip = lib.Sound(SoundType::GroundStep);
        (clip == a ? seenA : seenB)++;
        EXPECT_EQ(lib.Sound(SoundType::Star), a);
    }
    EXPECT_GT(seenA, 50);
    EXPECT_GT(seenB, 50);
}

TEST_F(SoundManagerTest, PositionalOneShotsComeFromTheirPoolAndGoBackAfterTheClip) {
    auto tmpl = engine::Engine::CreateTemplate("Positional");
    tmpl->AddComponent<engine::AudioSource>();
    auto* sourceTemplate = tmpl->AddComponent<PooledSoundSource>();
    auto* g = Make("SoundManager");
    manager = g->AddComponent<SoundManager>();
    // Built by hand instead of through MakeManager, so that the template is in place before
    // Initialize. No library is needed, as a positional play brings its own clip.
    manager->SetSourceTemplate(sourceTemplate);
    settings->SoundVolume = 0.5f;
    manager->Initialize(settings);

    SoundManager::Play(engine::AudioClip::Create("bell", 0.5f), {3.f, 0.f, 1.f}, 0.8f, 1.2f);
    ASSERT_EQ(recorder->PlaysOfClip("bell").size(), 1u);
    const engine::AudioPlay play = recorder->PlaysOfClip("bell")[0];
    // Here the volumes are only multiplied, 0.5 * 0.8 = 0.4. Squared like the ring's one-shots it
    // would be 0.16.
    EXPECT_FLOAT_EQ(play.volume, 0.4f);
    EXPECT_FLOAT_EQ(play.pitch, 1.2f);
    EXPECT_EQ(play.sourceName, "Positional");
    auto sources = engine().FindObjectsByType<PooledSoundSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->transform()->position(), (engine::Vector3{3.f, 0.f, 1.f}));
    // Just past the clip's 0.5 s the copy is no longer found among the scene's objects.
    engine().StepSeconds(0.55f);
    EXPECT_TRUE(engine().FindObjectsByType<PooledSoundSource>().empty());

    SoundManager::Play(nullptr, {0.f, 0.f, 0.f});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tried to play null sound"));
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItself) {
    MakeManager();
    auto* first = manager;
    // Held through a Ref because the component is gone after the next step; a plain pointer could
    // not be tested then.
    engine::Ref<SoundManager> second(Make("Another")->AddComponent<SoundManager>());
    engine().Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance(), first);
}

// Loads the real library file, so a new sound or music type without a clip fails here and is named
// in the message. The front() in the last line is reached only when the check fails, and then the
// log has an entry.
TEST_F(SoundManagerTest, TheAuthoredLibraryHasAClipForEveryType) {
    auto lib = SoundLibrary::LoadShared(SoundLibrary::kFileName);
    for (SoundType type : AllSoundTypes())
        EXPECT_NE(lib->Sound(type), nullptr) << ToString(type);
    for (MusicType type : AllMusicTypes())
        EXPECT_NE(lib->Music(type), nullptr) << ToString(type);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

TEST_F(SoundManagerTest, ABrokenLibraryNamesTheFileAndTheField) {
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before it is loaded.
    const auto path = std::filesystem::temp_directory_path() / "zorez_sound_library_test.json";
    std::ofstream(path)
        << R"({"sounds": {"ButtonClick": ["click", "nope"], "Bark": ["click"], "Sell": "sell"},
                             "music": {"Meta": 3, "Opera": "click"}})";
    engine::AudioClipCatalog clips;
    // Only click is known, which makes nope an unknown clip. The other mistakes are two names that
    // are no types, a bare string where a list belongs, and a number in place of a clip name.
    clips.Add(engine::AudioClip::Create("click", 0.1f));
    auto lib = SoundLibrary::Load(path.string(), clips);
    // Removed before the checks, so a failing test leaves no file behind.
    std::filesystem::remove(path);
    // One bad entry does not cost the rest of its list: the valid clip stays.
    EXPECT_EQ(lib->Sound(SoundType::ButtonClick)->name(), "click");
    for (const char* field :
         {"sounds.ButtonClick[1]", "sounds.Bark", "sounds.Sell", "music.Meta", "music.Opera"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("field '") + field + "'")) << field;
    // Five mistakes, five messages with the path, so no mistake is reported twice.
    EXPECT_EQ(log.Count(path.string()), 5);
}

}  // namespace
