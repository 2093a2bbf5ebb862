#pragma once
// A value holder that announces every assignment, also of an equal value.
#include "engine/core/Event.h"

namespace zorez::tools {

template <class T>
class ReactiveValue {
public:
    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        if (Changed.HasListeners())
            Changed.Invoke(_value);
    }
    void SetValueWithoutChangeNotification(T value) { _value = std::move(value); }

    engine::Event<const T&> Changed;

private:
    T _value{};
};

}  // namespace zorez::tools
