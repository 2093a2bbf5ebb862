/*
 * Connects a scene component to a TextParticleConfig and a particle system. Waking prepares the
 * renderer, and the SpawnParticle overloads fill in a missing position and forward to the config,
 * doing nothing when the config or the system is absent. A static list maps each template to its
 * live copy for GetInstance. Deserialize builds the config from scene data.
 */
#include "framework/feedback/TextParticleHelper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::plugins::particle_text {
namespace {

// The template is held weakly so that the list does not keep it alive; the copy is tested before
// use because it can be destroyed while its entry remains.
struct Instance {
    std::weak_ptr<engine::Object> original;
    engine::Ref<TextParticleHelper> copy;
};

std::vector<Instance>& Instances() {
    static std::vector<Instance> instances;
    return instances;
}

}  // namespace

TextParticleHelper* TextParticleHelper::GetInstance(const TextParticleHelper& original) {
    auto& instances = Instances();
    // Drops entries of destroyed templates on each call, so the list does not grow with them.
    std::erase_if(instances, [](const Instance& i) { return i.original.expired(); });
    // Entries are matched by the owning object, not by the helper component itself.
    auto* key = const_cast<TextParticleHelper&>(original).OwnerShared().get();
    auto it = std::find_if(instances.begin(), instances.end(),
                           [key](const Instance& i) { return i.original.lock().get() == key; });
    if (it != instances.end() && it->copy)
        return it->copy.get();
    TextParticleHelper* made =
        engine::Instantiate(original, original.transform()->position(), original.transform()->rotation());
    // An entry whose copy is gone is refilled instead of adding a second one, which keeps one
    // entry per template.
    if (it != instances.end())
        it->copy = engine::Ref<TextParticleHelper>(made);
    else
        instances.push_back(
            {const_cast<TextParticleHelper&>(original).OwnerShared(), engine::Ref<TextParticleHelper>(made)});
    return made;
}

void TextParticleHelper::Initialize() {
    // Cached before the checks so that OwnPosition can use it even when the set-up below stops
    // early.
    _transform = transform();
    engine::ParticleSystem* system = textParticle.get();
    if (!system || !config) {
        engine::Log::WarningF("TextParticleHelper on '{}' has no particle system or no config", name());
        return;
    }
    auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>();
    if (!renderer) {
        engine::Log::WarningF("TextParticleHelper on '{}': the particle system has no renderer", name());
        return;
    }
    renderer->SetMaterial(config->material);
    std::vector<engine::ParticleSystemVertexStream> streams;
    // The active streams are read first and only the missing ones appended, so the existing ones
    // keep their order and none is listed twice.
    renderer->GetActiveVertexStreams(streams);
    for (auto wanted :
         {engine::ParticleSystemVertexStream::UV2, engine::ParticleSystemVertexStream::Custom1XYZW,
          engine::ParticleSystemVertexStream::Custom2XYZW})
        if (std::find(streams.begin(), streams.end(), wanted) == streams.end())
            streams.push_back(wanted);
    renderer->SetActiveVertexStreams(streams);
}

// Checked on each spawn, so a helper with missing parts ignores requests quietly; Initialize has
// already logged the reason. A missing renderer does not stop spawning.
bool TextParticleHelper::CanSpawn() const {
    return config && textParticle;
}

engine::Vector3 TextParticleHelper::OwnPosition() const {
    // The cache is null before Awake and after OnCloned, so the transform is then looked up
    // directly.
    return _transform ? _transform->position() : transform()->position();
}

void TextParticleHelper::SpawnParticle(std::string_view message, engine::Vector3 position,
                                       engine::Color customColor, float size) {
    if (CanSpawn())
        config->SpawnParticle(*textParticle, message, position, customColor, size);
}

void TextParticleHelper::SpawnParticle(std::string_view message, engine::Vector3 position, float size) {
    if (CanSpawn())
        config->SpawnParticle(*textParticle, message, position, size);
}

void TextParticleHelper::SpawnParticle(std::string_view message, engine::Color customColor, float size) {
    SpawnParticle(message, OwnPosition(), customColor, size);
}

void TextParticleHelper::SpawnParticle(std::string_view message, float size) {
    SpawnParticle(message, OwnPosition(), size);
}

// A damage of 120 becomes three glyphs in one particle. A negative number needs '-' among the
// config's symbols, or the sign takes cell (0, 0).
void TextParticleHelper::ShowDamage(int damage) {
    SpawnParticle(std::to_string(damage), 0.2f);
}

void TextParticleHelper::OnCloned(const engine::CloneMap& map) {
    textParticle = map.Remap(textParticle);
    // The copied pointer would still be the original's transform, and texts would appear at the
    // original's position.
    _transform = nullptr;
}

void TextParticleHelper::Deserialize(engine::SceneReader& reader) {
    if (const auto* c = reader.Raw("config")) {
        if (!c->is_object()) {
            reader.Error("config", "must be an object");
        } else {
            // Filled aside and assigned at the end. A bad key is reported and keeps its default
            // while the other keys still apply, whereas a "config" that is not an object leaves
            // the previous config. The new object also starts with an unbuilt character map.
            auto made = std::make_shared<TextParticleConfig>();
            auto text = [&](const char* key, std::string& out) {
                if (auto it = c->find(key); it != c->end()) {
                    if (it->is_string())
                        out = it->get<std::string>();
                    else
                        reader.Error(std::string("config.") + key, "must be a text");
                }
            };
            auto count = [&](const char* key, int& out) {
                if (auto it = c->find(key); it != c->end()) {
                    // Zero, negative and fractional counts are rejected: "columnCount": 0 is
                    // reported and the default 10 stays.
                    if (it->is_number_integer() && it->get<int>() > 0)
                        out = it->get<int>();
                    else
                        reader.Error(std::string("config.") + key, "must be a whole number above 0");
                }
            };
            text("symbolTexture", made->symbolTexture);
            text("material", made->material);
            text("symbols", made->symbols);
            count("columnCount", made->columnCount);
            count("rowsCount", made->rowsCount);
            if (auto it = c->find("forceLowerInvariant"); it != c->end()) {
                if (it->is_boolean())
                    made->forceLowerInvariant = it->get<bool>();
                else
                    reader.Error("config.forceLowerInvariant", "must be true or false");
            }
            config = std::move(made);
        }
    }
    // Read outside the config branch, so the particle system reference is set even when "config"
    // is absent or rejected.
    reader.ComponentRef("textParticle", textParticle);
}

}  // namespace zorez::plugins::particle_text
