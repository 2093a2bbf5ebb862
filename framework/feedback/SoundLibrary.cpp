/*
 * Reads the sound library file into two tables, one of clip variants for each sound type and one
 * of single tracks for each music type, and answers lookups from them. Load parses the file and
 * resolves clip names through the catalog, going on past bad entries. LoadShared puts a cache in
 * front of Load, keyed by path. Sound and Music then only read the tables, and return null with a
 * warning when nothing fits.
 */
#include "framework/feedback/SoundLibrary.h"

#include <fstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace zorez::sound {
namespace {

// Logs the reason itself and returns null, so callers only need to leave a null clip out.
engine::AudioClipPtr FindClip(const nlohmann::json& name, const engine::AudioClipCatalog& clips,
                              const std::string& path, const std::string& field) {
    if (!name.is_string()) {
        engine::Log::ErrorF("{}: field '{}': a clip is named by a text; it is skipped", path, field);
        return nullptr;
    }
    auto clip = clips.Find(name.get<std::string>());
    if (!clip)
        engine::Log::ErrorF("{}: field '{}': no clip named '{}' in {}; it is skipped", path, field,
                            name.get<std::string>(), engine::AudioClipCatalog::kFileName);
    return clip;
}

}  // namespace

std::shared_ptr<const SoundLibrary> SoundLibrary::Load(const std::string& path,
                                                       const engine::AudioClipCatalog& clips) {
    // Each failure below returns this library, empty or partly filled, so callers get an object
    // and not null.
    auto library = std::make_shared<SoundLibrary>();
    std::ifstream in(path);
    if (!in) {
        engine::Log::ErrorF("{}: the sound library could not be opened", path);
        return library;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::ErrorF("{}: the sound library is not a JSON object", path);
        return library;
    }
    // The two sections are read apart from each other: a missing or misshapen one does not keep
    // the other from loading.
    if (auto sounds = doc.find("sounds"); sounds != doc.end()) {
        if (!sounds->is_object()) {
            engine::Log::ErrorF("{}: field 'sounds' must map sound types to lists of clip names", path);
        } else {
            for (const auto& [typeName, list] : sounds->items()) {
                const std::string field = "sounds." + typeName;
                auto type = SoundTypeFromName(typeName);
                if (!type) {
                    engine::Log::ErrorF("{}: field '{}': no sound type of that name; it is skipped", path,
                                        field);
                    continue;
                }
                if (!list.is_array()) {
                    engine::Log::ErrorF("{}: field '{}' must be a list of clip names; it is skipped", path,
                                        field);
                    continue;
                }
                std::vector<engine::AudioClipPtr> variants;
                // Unknown clips are left out and the rest move up. If entry 1 of three is bad, the
                // log names [1], and the third clip becomes variant 1.
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (auto clip = FindClip(list[i], clips, path, field + "[" + std::to_string(i) + "]"))
                        variants.push_back(std::move(clip));
                // The list is stored even when no clip was found; Sound treats an empty list like
                // a missing type.
                library->_sounds.Set(*type, std::move(variants));
            }
        }
    }
    if (auto music = doc.find("music"); music != doc.end()) {
        if (!music->is_object()) {
            engine::Log::ErrorF("{}: field 'music' must map music types to clip names", path);
        } else {
            for (const auto& [typeName, name] : music->items()) {
                const std::string field = "music." + typeName;
                auto type = MusicTypeFromName(typeName);
                if (!type) {
                    engine::Log::ErrorF("{}: field '{}': no music type of that name; it is skipped", path,
                                        field);
                    continue;
                }
                if (auto clip = FindClip(name, clips, path, field))
                    library->_music.Set(*type, std::move(clip));
            }
        }
    }
    return library;
}

std::shared_ptr<const SoundLibrary> SoundLibrary::LoadShared(const std::string& relativePath) {
    // The cache lasts as long as the process and keeps what Load returned, including an empty
    // library, so a path is read once.
    static std::unordered_map<std::string, std::shared_ptr<const SoundLibrary>> loaded;
    engine::Engine* e = engine::Engine::TryCurrent();
    // Without a running engine the path starts at "data", as in data/Sound/library.json.
    const std::string path = (e ? e->options().dataDir : std::string("data")) + "/" + relativePath;
    auto it = loaded.find(path);
    if (it == loaded.end())
        it = loaded.emplace(path, Load(path, engine::AudioClipCatalog::Default())).first;
    return it->second;
}

engine::AudioClipPtr SoundLibrary::Sound(SoundType soundType) const {
    const auto* clips = _sounds.Find(soundType);
    if (clips == nullptr || clips->empty()) {
        engine::Log::WarningF("No Sound {} in soundLibrary", ToString(soundType));
        return nullptr;
    }
    // A single variant needs no draw, so it leaves the random sequence where it was.
    if (clips->size() == 1)
        return clips->front();
    // The index is valid because the upper bound is left out: three clips give 0, 1 or 2.
    return (*clips)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips->size())))];
}

engine::AudioClipPtr SoundLibrary::Music(MusicType musicType) const {
    const auto* clip = _music.Find(musicType);
    // SetMusic can store a null clip, so a found entry is tested as well.
    if (clip == nullptr || !*clip) {
        engine::Log::WarningF("No Music {} in soundLibrary", ToString(musicType));
        return nullptr;
    }
    return *clip;
}

}  // namespace zorez::sound
