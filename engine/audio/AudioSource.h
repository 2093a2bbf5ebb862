#pragma once
// A sound emitter on a scene object: one clip played with Play (looping or
// not), any number of one-shots layered over it with PlayOneShot, and Stop,
// which silences the clip and every one-shot. Headless it sounds for the
// clip's length of real (unscaled) time; plays go to the installed AudioOutput.
//
// Authored fields: "clip" (a clip name of the clip catalog), "volume",
// "pitch", "loop", "playOnAwake".
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioClipPtr clip() const { return _clip; }
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    float volume() const { return _volume; }
    // Clamped to 0 to 1.
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    // Plays the clip from its start, replacing what the clip channel played.
    void Play();
    // Plays a clip once over whatever the source already plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);
    void Stop();
    // The clip or any one-shot still sounds.
    bool isPlaying() const;

    void Deserialize(SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static double Now();
    void Send(const AudioClip& clip, float volume, bool oneShot) const;

    AudioClipPtr _clip;
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _clipPlaying = false;
    double _clipEnd = 0.0;
    std::vector<double> _oneShotEnds;
};

}  // namespace engine
