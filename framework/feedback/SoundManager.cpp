/*
 * Plays the game's sounds through three channels: a ring of sources for one-shots, one looping
 * source for sounds and one for music, plus pooled objects for sounds at a point. Static calls
 * find the singleton and pass on to its methods, and do nothing when there is none. Initialize
 * must come first, since it creates the sources and most methods return early until it has run.
 * Loop and music changes go through DoFade, whose callback does the swap or stop once the old
 * sound is silent.
 */
#include "framework/feedback/SoundManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/AudioTweenExtensions.h"
#include "framework/pool/PoolManager.h"

namespace zorez::sound {
namespace {

// Delays up to this value play within the call itself, with no tween.
constexpr float kDelayThreshold = 0.0001f;

// The squared volume of a source for a sound volume, capped at 1.
float SquaredVolume(float volume) {
    // Clamping comes before squaring, or -0.2 would turn into an audible 0.04. A volume of 0.5
    // gives 0.25.
    const float v = std::clamp(volume, 0.f, 1.f);
    return std::min(v * v, 1.f);
}

}  // namespace

// Copies only the set-up values. The audio sources, the play records and _isInited are left out,
// so a copy does not drive the sources of the object it came from.
SoundManager::SoundManager(const SoundManager& other)
    : ComponentOf(other),
      _fadeTime(other._fadeTime),
      _soundLibrary(other._soundLibrary),
      _sourceTemplate(other._sourceTemplate) {}

// --- facade -------------------------------------------------------------

void SoundManager::Play(SoundType sound, float pitch, float volume, float delay, bool isStopAble) {
    // The order of the numbers changes here: pitch, volume, delay becomes delay, pitch, volume.
    // All are floats, so the compiler would not notice a swap.
    if (SoundManager* m = Instance())
        m->PlaySound(sound, delay, pitch, volume, isStopAble);
}

void SoundManager::PlayPitch(SoundType sound, float volume, float resetTime) {
    if (SoundManager* m = Instance())
        m->PlayPitchSound(sound, volume, resetTime);
}

void SoundManager::Stop(SoundType soundType) {
    if (SoundManager* m = Instance())
        m->StopSound(soundType);
}

void SoundManager::PlayLoop(SoundType sound, float volume, float pitch) {
    if (SoundManager* m = Instance())
        m->PlayLoopSound(sound, volume, pitch);
}

void SoundManager::ChangeLoopPitch(float pitch) {
    if (SoundManager* m = Instance())
        m->ChangeLoopSoundPitch(pitch);
}

void SoundManager::StopLoop() {
    if (SoundManager* m = Instance())
        m->StopLoopSound();
}

float SoundManager::LoopPith() {
    // Gives the neutral pitch 1 when there is no manager or no loop source.
    SoundManager* m = Instance();
    engine::AudioSource* loop = m ? m->_loopSource.get() : nullptr;
    return loop ? loop->pitch() : 1.f;
}

void SoundManager::Play(const engine::AudioClipPtr& clip, engine::Vector3 position, float volume,
                        float pitch) {
    if (SoundManager* m = Instance())
        m->PlayPositional(clip, position, volume, pitch);
}

// --- set-up -------------------------------------------------------------

engine::AudioSource* SoundManager::AddSource(bool loop) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetLoop(loop);
    source->SetPlayOnAwake(false);
    return source;
}

void SoundManager::Initialize(VolumeSettings gameSettingsSave) {
    // The base call settles which object is the instance. A second manager, or a second call on
    // the same one, then stops here and does not add its sources again.
    tools::SingletonBehaviour<SoundManager>::Initialize();
    if (Instance() != this || _isInited)
        return;
    _gameSettingsSave = std::move(gameSettingsSave);
    _musicSource = engine::Ref<engine::AudioSource>(AddSource(true));
    _loopSource = engine::Ref<engine::AudioSource>(AddSource(true));
    for (int i = 0; i < _poolSize; ++i)
        _soundSource.emplace_back(AddSource(false));
    if (PooledSoundSource* sourceTemplate = _sourceTemplate.get())
        pool::PoolManager::FillPool(sourceTemplate, _poolSize, _poolSize, true);
    // This must be set before the two volume calls, which return early without it. SetMusicVolume
    // also starts the music when it is enabled.
    _isInited = true;
    SetSoundVolume(_gameSettingsSave.SoundVolume());
    SetMusicVolume(_gameSettingsSave.MusicVolume());
}

// --- one-shots ----------------------------------------------------------

void SoundManager::PlaySound(SoundType sound, float delay, float pitch, float volume, bool isStopAble) {
    // Only the request waits: the mute and repeat checks sit in PlayNow, so they are made when the
    // delay is over.
    if (delay > kDelayThreshold) {
        engine::Ref<SoundManager> self(this);
        engine::Tweens::Sequence()
            .AppendInterval(delay)
            .AppendCallback([self, sound, pitch, volume, isStopAble] {
                if (SoundManager* m = self.get())
                    m->PlayNow(sound, pitch, volume, isStopAble);
            })
            .SetLink(gameObject());
        return;
    }
    PlayNow(sound, pitch, volume, isStopAble);
}

void SoundManager::PlayNow(SoundType sound, float pitch, float volume, bool isStopAble) {
    // IsTimeToPlay must stay last, because it books the next allowed time; a muted sound then does
    // not use up its turn.
    if (!_isInited || !IsSoundEnabled() || !IsTimeToPlay(sound))
        return;
    const auto ring = static_cast<std::uint32_t>(_soundSource.size());
    // Reading the index as unsigned keeps the slot valid after the wrap. With ten sources,
    // 2147483647 gives slot 7, and the next value, negative when signed, gives slot 8.
    engine::AudioSource* source =
        _soundSource[static_cast<std::uint32_t>(_currentSoundSourceIndex) % ring].get();
    // Wraps instead of overflowing after 2^31 plays.
    _currentSoundSourceIndex =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(_currentSoundSourceIndex) + 1u);
    // The index has already moved on, so a lost source costs one sound and the next play tries
    // another slot.
    if (source == nullptr)
        return;
    // The two volumes are multiplied before squaring: 0.5 and 0.5 give 0.25, then 0.0625.
    source->SetVolume(SquaredVolume(SoundVolume() * volume));
    source->SetPitch(pitch);
    source->PlayOneShot(SoundTrack(sound));
    if (!isStopAble)
        return;
    for (SoundType other : _currentClips.Keys()) {
        if (other == sound)
            continue;
        engine::AudioSource* recorded = _currentClips.At(other).get();
        // Drops records that no longer fit: one that names the source just reused, where stopping
        // the other type would cut this sound, and one whose source has finished.
        if (recorded == source || (recorded != nullptr && !recorded->isPlaying()))
            _currentClips.Remove(other);
    }
    // There is one record for each type, so StopSound reaches the latest stoppable play only.
    _currentClips.Set(sound, engine::Ref<engine::AudioSource>(source));
}

bool SoundManager::IsTimeToPlay(SoundType sound) {
    // A type never played before may play at once.
    if (!_nextTimePlaySounds.Contains(sound))
        _nextTimePlaySounds.Set(sound, -std::numeric_limits<double>::infinity());
    const double next = _nextTimePlaySounds.At(sound);
    const double now = engine::Engine::Current().unscaledTimeAsDouble();
    // The test is strict. If _minSoundTime were 0.1, a play at 2.0 would block that type up to and
    // including 2.1. Unscaled time keeps this gap independent of the game's time scale.
    if (!(now > next))
        return false;
    _nextTimePlaySounds.Set(sound, now + _minSoundTime);
    return true;
}

void SoundManager::PlayPitchSound(SoundType sound, float volume, float resetTime) {
    PitchData& data = _pitchData[sound];
    const float t = engine::Engine::Current().time();
    // With a reset time of 0.5 and a first play at 10.0 with pitch 1, a play at 10.3 gets 1.05 and
    // moves the end to 10.8, and one at 11.0 starts again from 1.
    const float pitch = t > data.EndTime ? 1.f : data.Pitch + 0.05f;
    data = PitchData{pitch, t + resetTime};
    PlayNow(sound, pitch, volume, false);
}

void SoundManager::StopSound(SoundType soundType) {
    // Only plays made with isStopAble are recorded, so for other types this finds nothing and does
    // nothing.
    if (const auto* source = _currentClips.Find(soundType))
        if (engine::AudioSource* s = source->get())
            s->Stop();
}

// --- loop channel -------------------------------------------------------

void SoundManager::PlayLoopSound(SoundType sound, float volume, float pitch) {
    if (!_isInited || !IsMusicEnabled())
        return;
    // Asking for the loop that is already current must not restart it.
    if (_currentLoopSound == sound)
        return;
    _currentLoopSound = sound;
    engine::AudioSource* loop = _loopSource.get();
    if (loop == nullptr)
        return;
    // May run only after a fade, so it looks up the manager and the source again at that point.
    auto start = [self = engine::Ref<SoundManager>(this), sound, volume, pitch] {
        SoundManager* m = self.get();
        engine::AudioSource* source = m ? m->_loopSource.get() : nullptr;
        if (source == nullptr)
            return;
        source->SetClip(m->SoundTrack(sound));
        source->SetPitch(pitch);
        source->Play();
        // Without a fade time the volume is set at once; otherwise the loop starts silent and
        // rises to it.
        if (m->_fadeTime == 0.f) {
            source->SetVolume(volume);
        } else {
            source->SetVolume(0.f);
            m->DoFade(source, volume, m->_fadeTime);
        }
    };
    // A playing loop fades out first and start runs as the callback; a silent one has nothing to
    // wait for.
    if (loop->isPlaying())
        DoFade(loop, 0.f, _fadeTime, start);
    else
        start();
}

void SoundManager::ChangeLoopSoundPitch(float pitch) {
    if (!_isInited || !IsMusicEnabled())
        return;
    if (engine::AudioSource* loop = _loopSource.get())
        loop->SetPitch(pitch);
}

void SoundManager::StopLoopSound() {
    if (!_isInited)
        return;
    // Forgetting the sound lets PlayLoopSound start the same one again.
    _currentLoopSound.reset();
    engine::AudioSource* loop = _loopSource.get();
    if (loop == nullptr)
        return;
    if (_fadeTime == 0.f) {
        loop->Stop();
        return;
    }
    engine::Ref<engine::AudioSource> ref(loop);
    DoFade(loop, 0.f, _fadeTime, [ref] {
        if (engine::AudioSource* s = ref.get())
            s->Stop();
    });
}

// --- music --------------------------------------------------------------

void SoundManager::PlayMusic(MusicType musicType) {
    if (!_isInited || !IsMusicEnabled())
        return;
    // Remembered so that SetMusicVolume can start this track again after music was turned off.
    _currentMusic = musicType;
    engine::AudioSource* music = _musicSource.get();
    if (music == nullptr)
        return;
    if (music->isPlaying()) {
        // The new clip is set only when the old one has faded out, and the target volume is read
        // then, so a change made during the fade counts.
        DoFade(music, 0.f, _fadeTime, [self = engine::Ref<SoundManager>(this), musicType] {
            SoundManager* m = self.get();
            engine::AudioSource* source = m ? m->_musicSource.get() : nullptr;
            if (source == nullptr)
                return;
            source->Stop();
            source->SetClip(m->MusicTrack(musicType));
            source->Play();
            m->DoFade(source, m->MusicVolume(), m->_fadeTime);
        });
        return;
    }
    music->SetClip(MusicTrack(musicType));
    // Silence is set before Play, so the track does not start at the source's old volume.
    music->SetVolume(0.f);
    music->Play();
    DoFade(music, MusicVolume(), _fadeTime);
}

// _currentMusic is kept, which is what allows the track to resume later.
void SoundManager::StopMusic() {
    engine::AudioSource* music = _musicSource.get();
    if (music == nullptr)
        return;
    engine::Ref<engine::AudioSource> ref(music);
    DoFade(music, 0.f, _fadeTime, [ref] {
        if (engine::AudioSource* s = ref.get())
            s->Stop();
    });
}

// --- volumes ------------------------------------------------------------

void SoundManager::SetSoundVolume(float volume) {
    if (!_isInited)
        return;
    _gameSettingsSave.SetSoundVolume(volume);
    const float squared = SquaredVolume(volume);
    // This resets sources to the general level; PlayNow sets a source's own level again before its
    // next sound.
    for (const auto& source : _soundSource)
        if (engine::AudioSource* s = source.get())
            s->SetVolume(squared);
    if (engine::AudioSource* loop = _loopSource.get())
        loop->SetVolume(squared);
}

void SoundManager::SetMusicVolume(float volume) {
    if (!_isInited)
        return;
    // Stored first, so that the checks and the fade below work from the new settings.
    _gameSettingsSave.SetMusicVolume(volume);
    engine::AudioSource* music = _musicSource.get();
    if (music == nullptr)
        return;
    music->SetVolume(volume);
    // Three cases: disabled music fades out, enabled but silent music starts the remembered track,
    // and a playing track only changes its level.
    if (!IsMusicEnabled())
        StopMusic();
    else if (!music->isPlaying())
        PlayMusic(_currentMusic);
}

// --- helpers ------------------------------------------------------------

engine::AudioClipPtr SoundManager::SoundTrack(SoundType soundType) const {
    return _soundLibrary ? _soundLibrary->Sound(soundType) : nullptr;
}

engine::AudioClipPtr SoundManager::MusicTrack(MusicType musicType) const {
    return _soundLibrary ? _soundLibrary->Music(musicType) : nullptr;
}

void SoundManager::DoFade(engine::AudioSource* audioSource, float value, float time,
                          std::function<void()> callback) {
    // The fade dies quietly with its source.
    auto fade = tools::extensions::AudioTweenExtensions::DOFade(audioSource, value, time);
    // Fades without a follow-up step pass no callback, and an empty one is not attached.
    if (callback)
        fade.OnComplete(std::move(callback));
}

void SoundManager::PlayPositional(const engine::AudioClipPtr& clip, engine::Vector3 position, float volume,
                                  float pitch) {
    if (!_isInited || !IsSoundEnabled())
        return;
    if (!clip) {
        engine::Log::Warning("Tried to play null sound");
        return;
    }
    PooledSoundSource* source = nullptr;
    if (!pool::PoolManager::TryGetInstance(source, _sourceTemplate.get(), position) || source == nullptr)
        return;
    // Volumes are multiplied without squaring here: 0.5 and 0.5 give 0.25. The pooled source later
    // switches itself off, so nothing is tracked here.
    source->PlaySound(clip, position, std::clamp(SoundVolume() * volume, 0.f, 1.f), pitch);
}

void SoundManager::OnCloned(const engine::CloneMap& map) {
    _sourceTemplate = map.Remap(_sourceTemplate);
}

void SoundManager::Deserialize(engine::SceneReader& reader) {
    // A negative time becomes 0, the value the loop methods test for to skip fading.
    _fadeTime = std::max(0.f, reader.Float("fadeTime", _fadeTime));
    // Without this field the library set earlier stays in place.
    if (reader.Has("library"))
        _soundLibrary = SoundLibrary::LoadShared(reader.String("library"));
    reader.ComponentRef("sourceTemplate", _sourceTemplate);
}

}  // namespace zorez::sound
