#pragma once
// The default text of a grade's value: an int plainly, a float in the general
// format with at most seven significant digits, an amount in its own text.
#include <string>

#include "framework/numbers/BigValue.h"

namespace zorez::upgrades {

class GradeValueText {
public:
    GradeValueText() = delete;

    static std::string Of(int value) { return std::to_string(value); }
    static std::string Of(float value);
    static std::string Of(const numbers::BigValue& value) { return value.ToString(); }
};

}  // namespace zorez::upgrades
