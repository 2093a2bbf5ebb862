#pragma once
// A slider between a minimum and a maximum. Assigning a value clamps it (and
// rounds it with whole numbers) and raises onValueChanged only when the value
// changes. A finger drags it through DragTo, with pointer down and up sent to
// its object like any other touch.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public ComponentOf<Slider, Selectable> {
public:
    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return _minValue; }
    void SetMinValue(float v);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    Event<float>& onValueChanged() { return _onValueChanged; }

    // A finger pressing the slider, moving it to this fraction of the track and
    // letting go; the value moves only while the slider is interactable.
    void DragTo(float normalized);

    void Deserialize(SceneReader& reader) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;

    float _minValue = 0.f;
    float _maxValue = 1.f;
    bool _wholeNumbers = false;
    float _value = 0.f;
    Event<float> _onValueChanged;
};

}  // namespace engine
