#pragma once
// The clips of the authored data, by name.
//
// File: { "clips": [ { "name": "ui_click", "length": 0.12 }, ... ] }
// An entry without a name or with a length that is not a number of zero or
// more is logged (file and field) and skipped; a second entry of a name is
// logged and the first one kept.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class AudioClipCatalog {
public:
    static constexpr const char* kFileName = "Sound/clips.json";

    // Reads a catalog file; a missing or unreadable file gives an empty catalog with an error.
    static AudioClipCatalog Load(const std::string& path);
    // The catalog of the current engine's data directory, read on first use.
    static const AudioClipCatalog& Default();

    // The clip of that name, or null.
    AudioClipPtr Find(const std::string& name) const;
    void Add(AudioClipPtr clip);
    std::size_t Count() const { return _clips.Count(); }

private:
    OrderedMap<std::string, AudioClipPtr> _clips;
};

}  // namespace engine
