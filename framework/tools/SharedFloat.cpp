/*
 * Stores first and notifies second, so listeners read the new value.
 */
#include "framework/tools/SharedFloat.h"

namespace zorez::tools {

void SharedFloat::SetValue(float value) {
    _value = value;
    if (OnValueChanged.HasListeners()) OnValueChanged();
}

}  // namespace zorez::tools
