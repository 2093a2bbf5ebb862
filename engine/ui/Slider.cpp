/*
 * Clamps a number to a range. The setters go through Set, which clamps, compares and then
 * notifies, so narrowing the range or turning on whole numbers can itself raise the event. Loading
 * bypasses Set and is silent.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneReader.h"
#include "engine/ui/PointerInput.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The ends may be given in reverse, and std::clamp is undefined when the low bound exceeds the
    // high one.
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    if (next == _value)
        return;
    _value = next;
    if (notify && _onValueChanged.HasListeners())
        _onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
    if (v == _minValue)
        return;
    _minValue = v;
    Set(_value, true);
}

void Slider::SetMaxValue(float v) {
    if (v == _maxValue)
        return;
    _maxValue = v;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    if (v == _wholeNumbers)
        return;
    _wholeNumbers = v;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    if (_maxValue == _minValue)
        return 0.f;
    // This also works for reversed ends: min 10, max 0 and value 7.5 give -2.5 / -10 = 0.25.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(t, 0.f, 1.f));
}

void Slider::DragTo(float normalized) {
    auto keep = SharedFrom(this);
    GameObject* g = gameObject();
    PointerInput::Down(g);
    // Asked after the press, whose handlers may have disabled the slider.
    if (IsInteractable())
        SetNormalizedValue(normalized);
    PointerInput::Up(g);
}

void Slider::Deserialize(SceneReader& reader) {
    Selectable::Deserialize(reader);
    _minValue = reader.Float("minValue", _minValue);
    _maxValue = reader.Float("maxValue", _maxValue);
    _wholeNumbers = reader.Bool("wholeNumbers", _wholeNumbers);
    // Read last, since Clamp needs the loaded range and rounding.
    _value = Clamp(reader.Float("value", _value));
}

}  // namespace engine
