#pragma once
// A find-or-create scene singleton: one registered instance per concrete
// type T (T derives from StaticBehaviour<T>).
//
// Instance gives the registered instance, else registers the first active T of
// the loaded scenes without waking it, else creates a scene object named after
// T whose wake-up registers it and runs OnAwake before Instance returns.
// On waking: with no instance it registers itself and runs OnAwake; a later
// duplicate destroys its own scene object; an instance that was found before
// it woke is already registered and does not run OnAwake.
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/singletons/TypeName.h"

namespace zorez::tools {

template <class T>
class StaticBehaviour : public engine::Component {
public:
    static T* Instance() {
        if (T* registered = s_instance.get()) return registered;
        if (T* found = engine::FindFirstObjectByType<T>()) {
            s_instance = engine::Ref<T>(found);
            return found;
        }
        engine::GameObject* created = engine::Engine::Current().CreateGameObject(TypeName<T>());
        created->AddComponent<T>();
        return s_instance.get();
    }

protected:
    void Awake() final {
        T* registered = s_instance.get();
        if (registered == nullptr) {
            s_instance = engine::Ref<T>(static_cast<T*>(this));
            OnAwake();
        } else if (registered != this) {
            engine::Destroy(gameObject());
        }
    }

    // Overrides call the base first.
    void OnDestroy() override {
        if (s_instance.get() == this) s_instance.reset();
    }

    virtual void OnAwake() {}

private:
    inline static engine::Ref<T> s_instance;
};

}  // namespace zorez::tools
