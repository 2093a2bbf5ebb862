/*
 * Feeds SDL's audio callback from a mixer that the game side fills with voices. Opening the device
 * registers the callback with a raw pointer to this object, so the object has to outlive the
 * device. From then on play, stop and change notices only edit the mixer's voices, while SDL pulls
 * finished samples on its own thread.
 */
#include "engine/display/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioClipCatalog.h"

namespace engine {

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = output.get();
    // Allowing no format changes makes SDL convert for the hardware, so Fill can count on mono
    // floats at kSampleRate.
    output->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (output->_device == 0) {
        whyNot = std::string("no audio device: ") + SDL_GetError();
        return nullptr;
    }
    SDL_PauseAudioDevice(output->_device, 0);
    return output;
}

// The device closes before _mixer is destroyed, since the callback still reads it until then.
SdlAudioOutput::~SdlAudioOutput() {
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, unsigned char* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float));
    // Mix adds to what the buffer holds, so it must start silent.
    std::fill_n(samples, frames, 0.f);
    static_cast<SdlAudioOutput*>(self)->_mixer.Mix(samples, frames);
}

void SdlAudioOutput::Played(const AudioPlay& play) {
    const AudioClipPtr clip = AudioClipCatalog::Default().Find(play.clip);
    _mixer.Play(play, clip ? clip->length() : kDefaultLength);
}

void SdlAudioOutput::Stopped(int sourceId, double /*time*/) {
    _mixer.Stop(sourceId);
}

void SdlAudioOutput::SourceChanged(int sourceId, float volume, float pitch) {
    _mixer.SetSource(sourceId, volume, pitch);
}

}  // namespace engine
