/*
 * Tracks what a source plays by end times on the unscaled clock. Play and PlayOneShot note an end
 * time and send an AudioPlay to the current output; isPlaying compares those times with now, so no
 * per-frame update is needed. Disabling the component goes through Stop, which clears the clip and
 * the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClipCatalog.h"
#include "engine/audio/AudioOutput.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneReader.h"

namespace engine {

double AudioSource::Now() {
    Engine* e = Engine::TryCurrent();
    return e ? e->unscaledTimeAsDouble() : 0.0;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (isPlaying())
        AudioOutput::Current().SourceChanged(GetInstanceID(), _volume, _pitch);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (isPlaying())
        AudioOutput::Current().SourceChanged(GetInstanceID(), _volume, _pitch);
}

void AudioSource::Send(const AudioClip& clip, float volume, bool oneShot) const {
    AudioPlay play;
    play.sourceId = GetInstanceID();
    play.sourceName = name();
    play.clip = clip.name();
    play.volume = volume;
    play.pitch = _pitch;
    play.time = Now();
    play.oneShot = oneShot;
    play.loop = !oneShot && _loop;
    AudioOutput::Current().Played(play);
}

void AudioSource::Play() {
    if (!_clip || !isActiveAndEnabled())
        return;
    _clipPlaying = true;
    // Ignored while _loop is set. As isPlaying reads _loop live, switching it off after this time
    // ends the clip at once.
    _clipEnd = Now() + _clip->length();
    Send(*_clip, _volume, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled())
        return;
    const double now = Now();
    // Ended one-shots are dropped here, so repeated plays do not pile up in the list.
    std::erase_if(_oneShotEnds, [now](double end) { return end <= now; });
    _oneShotEnds.push_back(now + clip->length());
    // At volume 0.5 a scale of 0.4 sends 0.2; a scale of 3 is clamped to 1 and sends 0.5.
    Send(*clip, _volume * std::clamp(volumeScale, 0.f, 1.f), true);
}

void AudioSource::Stop() {
    // Read before the state is cleared, so that the output hears of a stop only if something still
    // sounded.
    const bool wasPlaying = isPlaying();
    _clipPlaying = false;
    _oneShotEnds.clear();
    if (wasPlaying)
        AudioOutput::Current().Stopped(GetInstanceID(), Now());
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    if (_clipPlaying && (_loop || now < _clipEnd))
        return true;
    return std::any_of(_oneShotEnds.begin(), _oneShotEnds.end(), [now](double end) { return now < end; });
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Deserialize(SceneReader& reader) {
    if (reader.Has("clip")) {
        const std::string name = reader.String("clip");
        _clip = AudioClipCatalog::Default().Find(name);
        if (!_clip)
            reader.Error("clip", "no clip named '" + name + "' in " + AudioClipCatalog::kFileName);
    }
    // Goes through the setter for its clamp; the current value serves as the fallback.
    SetVolume(reader.Float("volume", _volume));
    _pitch = reader.Float("pitch", _pitch);
    _loop = reader.Bool("loop", _loop);
    _playOnAwake = reader.Bool("playOnAwake", _playOnAwake);
}

}  // namespace engine
