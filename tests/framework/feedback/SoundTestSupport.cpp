/*
 * Builds the small sound library and the manager that the sound tests share, and filters the
 * recorded plays for them. The clip lengths count: tests step past them or rely on a clip still
 * running.
 */
#include "tests/framework/feedback/SoundTestSupport.h"

namespace zorez::testing {

using sound::MusicType;
using sound::SoundType;

SoundTest::SoundTest() {
    library->SetSounds(SoundType::ButtonClick, {engine::AudioClip::Create("click", 0.1f)});
    library->SetSounds(SoundType::Sell, {engine::AudioClip::Create("sell", 0.5f)});
    library->SetSounds(SoundType::CashGet, {engine::AudioClip::Create("cash", 0.3f)});
    library->SetSounds(SoundType::SawLoop, {engine::AudioClip::Create("hum", 2.f)});
    library->SetSounds(SoundType::SawAttackLoop, {engine::AudioClip::Create("buzz", 2.f)});
    library->SetMusic(MusicType::Meta, engine::AudioClip::Create("meta", 60.f));
}

// The library and the fade time go in before Initialize, because set-up already starts the music
// and its fade.
sound::SoundManager* SoundTest::MakeManager(bool initialize, float fadeTime) {
    auto* g = Make("SoundManager");
    manager = g->AddComponent<sound::SoundManager>();
    manager->SetSoundLibrary(library);
    manager->SetFadeTime(fadeTime);
    if (initialize)
        manager->Initialize(settings);
    return manager;
}

std::vector<engine::AudioPlay> SoundTest::OneShots() const {
    std::vector<engine::AudioPlay> out;
    for (const auto& p : recorder->Plays())
        if (p.oneShot)
            out.push_back(p);
    return out;
}

// Matches by instance id, the only link a recorded play has to its source here. Needs a manager; a
// play from outside the ring gives -1.
int SoundTest::RingIndexOf(const engine::AudioPlay& play) const {
    const auto& ring = manager->SoundSources();
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (ring[i].get() && ring[i]->GetInstanceID() == play.sourceId)
            return static_cast<int>(i);
    return -1;
}

}  // namespace zorez::testing
