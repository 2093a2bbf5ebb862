/*
 * Reads a JSON description into live template objects and answers lookups by effect type. Load
 * builds the objects first, then resolves names in the other fields against them, so the templates
 * have to exist before an effect can be set. The library owns the root objects, while the effect
 * entries only refer to components on them. LoadShared puts a cache in front of Load.
 */
#include "framework/feedback/EffectsLibrary.h"

#include <fstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/FeedbackComponents.h"

namespace zorez::effects {
namespace {

// The part before the first slash names a root and the rest is searched below it: "Blood/Red/Drop"
// looks for "Red/Drop" under the root "Blood". If a root has the right name but not the child, the
// search goes on to the next root. A path without a slash gives the root itself.
engine::GameObject* FindTemplate(const std::vector<std::shared_ptr<engine::GameObject>>& roots,
                                 const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->name() != head)
            continue;
        if (slash == std::string::npos)
            return root.get();
        if (engine::Transform* t = root->transform()->Find(path.substr(slash + 1)))
            return t->gameObject();
    }
    return nullptr;
}

// Returns null after logging when the value is not text, the object is not found, or it lacks the
// component. The last argument is only the component's name for the message.
template <class T>
T* TemplateComponent(const std::vector<std::shared_ptr<engine::GameObject>>& roots,
                     const nlohmann::json& name, const std::string& path, const std::string& field,
                     const char* what) {
    if (!name.is_string()) {
        engine::Log::ErrorF("{}: field '{}': a template is named by a text; it is skipped", path, field);
        return nullptr;
    }
    engine::GameObject* g = FindTemplate(roots, name.get<std::string>());
    T* component = g ? g->GetComponent<T>() : nullptr;
    if (component == nullptr)
        engine::Log::ErrorF("{}: field '{}': no template '{}' with a {}; it is skipped", path, field,
                            name.get<std::string>(), what);
    return component;
}

}  // namespace

// The result is not null even on failure: a file that cannot be opened or parsed gives a library
// without templates and with the default pool size, so callers need no null check.
std::shared_ptr<EffectsLibrary> EffectsLibrary::Load(const std::string& path) {
    auto library = std::make_shared<EffectsLibrary>();
    std::ifstream in(path);
    if (!in) {
        engine::Log::ErrorF("{}: the effects library could not be opened", path);
        return library;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches together with a document that is not an object.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::ErrorF("{}: the effects library is not a JSON object", path);
        return library;
    }
    // The templates may carry any component the effects use.
    engine::RegisterAudioComponents();
    // Registration has to come before Build, which creates the components from their names in the
    // file.
    engine::RegisterAnimationComponents();
    engine::RegisterParticleComponents();
    engine::RegisterRenderComponents();
    RegisterFeedbackComponents();

    engine::SceneReader reader(path);
    if (auto templates = doc.find("templates"); templates != doc.end()) {
        // Build is given a document with an "objects" field, so the bare array is wrapped in one.
        // References are resolved in a second step, once the objects exist, so one template can
        // refer to a later one.
        library->_templates = reader.Build(nlohmann::json{{"objects", *templates}});
        reader.ResolveReferences(library->_templates);
    }
    const auto& roots = library->_templates;

    if (auto effects = doc.find("effects"); effects != doc.end()) {
        if (!effects->is_object()) {
            engine::Log::ErrorF("{}: field 'effects' must map effect types to template names", path);
        } else {
            for (const auto& [typeName, name] : effects->items()) {
                const std::string field = "effects." + typeName;
                auto type = EffectTypeIdFromName(typeName);
                // None is refused because it means no effect, and EffectsManager::Show returns
                // before looking it up.
                if (!type || *type == EffectTypeId::None) {
                    engine::Log::ErrorF("{}: field '{}': no effect type of that name; it is skipped", path,
                                        field);
                    continue;
                }
                // On failure the type gets no entry at all, so Effect later falls back to the
                // default for it.
                if (auto* ps =
                        TemplateComponent<engine::ParticleSystem>(roots, name, path, field, "ParticleSystem"))
                    library->SetEffect(*type, ps);
            }
        }
    }
    if (auto d = doc.find("defaultEffect"); d != doc.end())
        library->SetDefaultEffect(
            TemplateComponent<engine::ParticleSystem>(roots, *d, path, "defaultEffect", "ParticleSystem"));
    if (auto e = doc.find("emojiEffect"); e != doc.end())
        library->SetEmojiEffect(
            TemplateComponent<tools::emoji::EmojiEffect>(roots, *e, path, "emojiEffect", "EmojiEffect"));
    if (auto size = doc.find("emojiPoolSize"); size != doc.end()) {
        // A fraction such as 10.0 is refused because JSON holds it as a floating-point number.
        // Zero is accepted.
        if (size->is_number_integer() && size->get<int>() >= 0)
            library->_emojiPoolSize = size->get<int>();
        else
            engine::Log::ErrorF("{}: field 'emojiPoolSize' must be a whole number, 0 or more; 10 is kept",
                                path);
    }
    if (auto counts = doc.find("effectsInScreen"); counts != doc.end()) {
        if (!counts->is_object()) {
            engine::Log::ErrorF("{}: field 'effectsInScreen' must map effect types to counts", path);
        } else {
            for (const auto& [typeName, count] : counts->items()) {
                const std::string field = "effectsInScreen." + typeName;
                auto type = EffectTypeIdFromName(typeName);
                if (!type) {
                    engine::Log::ErrorF("{}: field '{}': no effect type of that name; it is skipped", path,
                                        field);
                    continue;
                }
                // Zero is a valid count and is stored: it tells EffectsManager to make no copies
                // ahead for this type.
                if (!count.is_number_integer() || count.get<int>() < 0) {
                    engine::Log::ErrorF("{}: field '{}' must be a whole number, 0 or more; it is skipped",
                                        path, field);
                    continue;
                }
                library->_effectsInScreen.Set(*type, count.get<int>());
            }
        }
    }
    return library;
}

// The cache key is the full path, for example "data/Effects/library.json" when no engine is
// running, so another data directory gets its own library. Entries are not removed, and a failed
// load is kept too, so a later call returns the same empty library without reading the file again.
// Callers share one object, so a change made through a setter is seen by the others.
std::shared_ptr<EffectsLibrary> EffectsLibrary::LoadShared(const std::string& relativePath) {
    static std::unordered_map<std::string, std::shared_ptr<EffectsLibrary>> loaded;
    engine::Engine* e = engine::Engine::TryCurrent();
    const std::string path = (e ? e->options().dataDir : std::string("data")) + "/" + relativePath;
    auto it = loaded.find(path);
    if (it == loaded.end())
        it = loaded.emplace(path, Load(path)).first;
    return it->second;
}

engine::ParticleSystem* EffectsLibrary::Effect(EffectTypeId effectTypeId) const {
    // Two cases count as missing: no entry for the type, and an entry whose reference is empty.
    // The result can still be null when there is no default effect.
    if (const auto* effect = _effects.Find(effectTypeId); effect && *effect)
        return effect->get();
    engine::Log::ErrorF("No Effect {} in EffectsLibrary", ToString(effectTypeId));
    return _defaultEffect.get();
}

// A count that is already set stays, including 0, so a type can be kept out of the advance fill.
// Load does not call this; a type without a count is then absent from EffectsInScreen.
void EffectsLibrary::FillEffectCounts() {
    for (const auto& [type, effect] : _effects)
        if (!_effectsInScreen.Contains(type))
            _effectsInScreen.Set(type, kDefaultEffectCount);
}

}  // namespace zorez::effects
