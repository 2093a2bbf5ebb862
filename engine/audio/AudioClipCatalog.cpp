/*
 * Turns a JSON file of sound entries into a lookup from name to clip. A fault in the file as a
 * whole gives an empty catalog, while a bad entry costs only itself. Default keeps one loaded
 * catalog per data directory for the life of the process, and audio sources look up their authored
 * clip names in it.
 */
#include "engine/audio/AudioClipCatalog.h"

#include <fstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

AudioClipCatalog AudioClipCatalog::Load(const std::string& path) {
    AudioClipCatalog catalog;
    std::ifstream in(path);
    if (!in) {
        Log::ErrorF("{}: the clip catalog could not be opened", path);
        return catalog;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::ErrorF("{}: the clip catalog is not a JSON object", path);
        return catalog;
    }
    auto clips = doc.find("clips");
    if (clips == doc.end() || !clips->is_array()) {
        Log::ErrorF("{}: field 'clips' must be an array", path);
        return catalog;
    }
    for (std::size_t i = 0; i < clips->size(); ++i) {
        const auto& entry = (*clips)[i];
        const std::string where = fmt::format("{}: clips[{}]", path, i);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            Log::ErrorF("{} field 'name': a clip needs a name; the entry is skipped", where);
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        auto length = entry.find("length");
        if (length == entry.end() || !length->is_number() || length->get<float>() < 0.f) {
            Log::ErrorF(
                "{} ('{}') field 'length': must be a number of seconds, zero or more; the clip is skipped",
                where, name);
            continue;
        }
        // Only accepted entries count here: after an entry skipped for its length, a later one of
        // the same name is still taken.
        if (catalog.Find(name)) {
            Log::ErrorF("{} field 'name': the clip '{}' is listed twice; the first entry is kept", where,
                        name);
            continue;
        }
        catalog.Add(AudioClip::Create(name, length->get<float>()));
    }
    return catalog;
}

const AudioClipCatalog& AudioClipCatalog::Default() {
    // Keyed by directory, so an engine with another dataDir gets its own catalog. An empty catalog
    // from a failed load is kept too and not read again. Returned references survive later
    // insertions, as unordered_map does not move its elements.
    static std::unordered_map<std::string, AudioClipCatalog> byDirectory;
    Engine* e = Engine::TryCurrent();
    const std::string dir = e ? e->options().dataDir : std::string("data");
    auto it = byDirectory.find(dir);
    if (it == byDirectory.end())
        it = byDirectory.emplace(dir, Load(dir + "/" + kFileName)).first;
    return it->second;
}

AudioClipPtr AudioClipCatalog::Find(const std::string& name) const {
    const AudioClipPtr* clip = _clips.Find(name);
    return clip ? *clip : nullptr;
}

void AudioClipCatalog::Add(AudioClipPtr clip) {
    if (clip)
        _clips.Set(clip->name(), std::move(clip));
}

}  // namespace engine
