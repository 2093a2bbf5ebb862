#pragma once
// The bar that shows how far a scene load has come. A stand-in for the UI
// slider, which will replace it: it only holds its value.
#include "engine/scene/Component.h"

namespace zorez::scenes {

class ProgressBar : public engine::ComponentOf<ProgressBar> {
public:
    float value() const { return _value; }
    void SetValue(float value) { _value = value; }

private:
    float _value = 0.f;
};

}  // namespace zorez::scenes
