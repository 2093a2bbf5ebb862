#pragma once
// A float shared through a data asset; scenes bind its listeners and writers.
#include "engine/core/Event.h"
#include "framework/tools/RuntimeResetAsset.h"

namespace zorez::tools {

class SharedFloat : public RuntimeResetAsset {
public:
    explicit SharedFloat(float baseValue = 0.f) : _baseValue(baseValue), _value(baseValue) {}

    float Value() const { return _value; }
    // Stores the value and raises OnValueChanged, also when it did not change.
    void SetValue(float value);

    engine::Event<> OnValueChanged;

protected:
    void ResetIt() override { _value = _baseValue; }

private:
    float _baseValue;
    float _value;
};

}  // namespace zorez::tools
