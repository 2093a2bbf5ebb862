#pragma once
// A strict scene singleton: one registered instance per concrete type T (T
// derives from SingletonBehaviour<T>). Instance never searches or creates; it
// stays empty until an instance has woken or run Initialize.
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() { return s_instance.get(); }

    // Registers this object when no instance exists (may run before it wakes);
    // a duplicate destroys its own scene object.
    void Initialize() {
        T* registered = s_instance.get();
        if (registered == nullptr) {
            s_instance = engine::Ref<T>(static_cast<T*>(this));
            OnAwake();
        } else if (registered != this) {
            engine::Destroy(gameObject());
        }
    }

protected:
    void Awake() final { Initialize(); }

    // Overrides call the base first.
    void OnDestroy() override {
        if (s_instance.get() == this) s_instance.reset();
    }

    virtual void OnAwake() {}

private:
    inline static engine::Ref<T> s_instance;
};

}  // namespace zorez::tools
