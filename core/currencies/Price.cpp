/*
 * Reads prices, formats them and scales them, doing the scaling in BigValue arithmetic so that a
 * large amount does not pass through a float.
 */
#include "core/currencies/Price.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "framework/numbers/FloatExtensions.h"

namespace zorez::currencies {

Price Price::FromData(const data::DataReader& reader) {
    return Price(reader.Enum<CurrencyId>("id"), reader.Amount("amount"));
}

std::string Price::ToString() const { return numbers::FloatExtensions::ToABCString(_amount); }

Price Price::GetMultipliedPrice(float multiplier) const {
    // Seven significant digits as "d.dddddde±x", read back as digits over a power of ten.
    const std::string text = fmt::format("{:.6e}", static_cast<double>(multiplier));
    const std::size_t e = text.find('e');
    std::string digits;
    bool negative = false;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] == '-') negative = true;
        if (text[i] >= '0' && text[i] <= '9') digits += text[i];
    }
    // The digits are read without their point, which shifts the exponent by 6. For 1.5 the text
    // "1.500000e+00" gives 1500000 and -6, so an amount of 7 becomes 10500000 / 1000000, cut to
    // 10.
    const int exponent = std::atoi(text.c_str() + e + 1) - 6;
    numbers::BigValue product = _amount * numbers::BigValue(digits);
    if (negative) product = -product;
    numbers::BigValue power = numbers::BigValue::One();
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) power = power * 10;
    // Dividing last means the result is truncated once, after the full product.
    return Price(_id, exponent < 0 ? product / power : product * power);
}

}  // namespace zorez::currencies
