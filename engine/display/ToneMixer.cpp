/*
 * Synthesises sine tones for playing clips and sums them into the caller's buffer. Each voice
 * carries its own phase and sample count, so a tone continues smoothly from one buffer to the
 * next. One mutex guards the voice list between the threads that edit it and the one that mixes.
 */
#include "engine/display/ToneMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;
// Loudness of one voice at full volume, so a few together stay below clipping.
constexpr float kVoiceGain = 0.2f;
constexpr float kAttackSeconds = 0.005f;
}  // namespace

// Hashes the name with 32-bit FNV-1a and picks one of 25 semitones: remainder 0 gives 220 Hz, 12
// gives 440 and 24 gives 880. Different names can share a tone.
float ToneMixer::FrequencyOf(const std::string& clip) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : clip) hash = (hash ^ c) * 16777619u;
    return 220.f * std::pow(2.f, static_cast<float>(hash % 25u) / 12.f);
}

void ToneMixer::Play(const AudioPlay& play, float lengthSeconds) {
    std::lock_guard lock(_mutex);
    if (!play.oneShot)
        std::erase_if(_voices, [&](const Voice& v) { return v.sourceId == play.sourceId && !v.oneShot; });
    // At least one sample, because Mix divides by the length; 0.2 seconds at 44100 Hz is 8820
    // samples.
    const long length = std::max(1L, std::lround(static_cast<double>(lengthSeconds) * _sampleRate));
    _voices.push_back({play.sourceId, play.oneShot, play.loop && !play.oneShot, FrequencyOf(play.clip), play.volume,
                       play.pitch, 0.0, 0, length});
}

void ToneMixer::Stop(int sourceId) {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [&](const Voice& v) { return v.sourceId == sourceId; });
}

void ToneMixer::SetSource(int sourceId, float volume, float pitch) {
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices)
        if (v.sourceId == sourceId && !v.oneShot) {
            v.volume = volume;
            v.pitch = pitch;
        }
}

void ToneMixer::Mix(float* out, int frames) {
    std::lock_guard lock(_mutex);
    const long attack = std::max(1L, std::lround(static_cast<double>(kAttackSeconds) * _sampleRate));
    for (Voice& v : _voices) {
        // The floor on pitch keeps the wave advancing when pitch is zero or negative.
        const double step = kTwoPi * v.frequency * std::max(v.pitch, 0.01f) / _sampleRate;
        for (int i = 0; i < frames; ++i) {
            if (!v.loop && v.played >= v.length)
                break;
            float envelope = std::min(1.f, static_cast<float>(v.played) / static_cast<float>(attack));
            // The fade runs linearly over the whole length: halfway through, a voice past its
            // attack is at half strength.
            if (!v.loop)
                envelope *= 1.f - static_cast<float>(v.played) / static_cast<float>(v.length);
            out[i] += static_cast<float>(std::sin(v.phase)) * v.volume * kVoiceGain * envelope;
            v.phase = std::fmod(v.phase + step, kTwoPi);
            ++v.played;
        }
    }
    // Ended voices are erased after the loop, as erasing inside it would invalidate the iteration.
    std::erase_if(_voices, [](const Voice& v) { return !v.loop && v.played >= v.length; });
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

int ToneMixer::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

}  // namespace engine
