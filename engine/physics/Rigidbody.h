#pragma once
// A rigid body. Headless nothing is simulated; the body keeps whether physics
// moves it (simulated) or only code does (kinematic).
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool v) { _isKinematic = v; }

    void Deserialize(SceneReader& reader) override;

private:
    bool _isKinematic = false;
};

}  // namespace engine
