#pragma once
// The authored clips of every sound and music type (read only).
//
// File: { "sounds": { "ButtonClick": ["ui_click_1", "ui_click_2"], ... },
//         "music":  { "Meta": "music_meta", ... } }
// with clip names of the clip catalog. An unknown type name, a clip name not
// in the catalog or a value of the wrong shape is logged naming the file and
// the field, and skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCatalog.h"
#include "engine/core/OrderedMap.h"
#include "framework/feedback/SoundType.h"

namespace zorez::sound {

class SoundLibrary {
public:
    static constexpr const char* kFileName = "Sound/library.json";

    static std::shared_ptr<const SoundLibrary> Load(const std::string& path,
                                                    const engine::AudioClipCatalog& clips);
    // The library file under the current engine's data directory, read once.
    static std::shared_ptr<const SoundLibrary> LoadShared(const std::string& relativePath);

    // A variant picked at random; none with the warning "No Sound {type} in soundLibrary".
    engine::AudioClipPtr Sound(SoundType soundType) const;
    // The track; none with the warning "No Music {type} in soundLibrary".
    engine::AudioClipPtr Music(MusicType musicType) const;

    void SetSounds(SoundType type, std::vector<engine::AudioClipPtr> clips) {
        _sounds.Set(type, std::move(clips));
    }
    void SetMusic(MusicType type, engine::AudioClipPtr clip) { _music.Set(type, std::move(clip)); }

private:
    engine::OrderedMap<SoundType, std::vector<engine::AudioClipPtr>> _sounds;
    engine::OrderedMap<MusicType, engine::AudioClipPtr> _music;
};

}  // namespace zorez::sound
