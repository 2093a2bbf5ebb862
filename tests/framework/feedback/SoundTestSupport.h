#pragma once
// A sound manager over a small library and recorded audio, for the feedback tests.
#include <memory>

#include "engine/audio/RecordingAudioOutput.h"
#include "framework/feedback/SoundManager.h"
#include "tests/support/EngineFixture.h"

namespace zorez::testing {

// The saved volumes, shaped like the game settings of the save.
struct VolumeSave {
    float SoundVolume = 1.f;
    float MusicVolume = 1.f;
};

class SoundTest : public EngineTest {
protected:
    SoundTest();

    // A manager on its own object, set up with the saved volumes unless told otherwise.
    sound::SoundManager* MakeManager(bool initialize = true, float fadeTime = 0.f);
    // The plays of the one-shot ring (not the music or loop sources).
    std::vector<engine::AudioPlay> OneShots() const;
    int RingIndexOf(const engine::AudioPlay& play) const;

    std::shared_ptr<engine::RecordingAudioOutput> recorder = std::make_shared<engine::RecordingAudioOutput>();
    engine::ScopedAudioOutput output{recorder};
    std::shared_ptr<VolumeSave> settings = std::make_shared<VolumeSave>();
    std::shared_ptr<sound::SoundLibrary> library = std::make_shared<sound::SoundLibrary>();
    sound::SoundManager* manager = nullptr;
};

}  // namespace zorez::testing
