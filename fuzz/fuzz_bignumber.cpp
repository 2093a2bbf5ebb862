// Stored-text reading and the compact parse on arbitrary bytes: no crash, no
// exception out of the stored-text path, and the program's own texts read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/numbers/BigNumberParser.h"
#include "framework/numbers/BigValue.h"
#include "framework/numbers/FloatExtensions.h"

using zorez::numbers::BigValue;
using zorez::numbers::FloatExtensions;
using zorez::numbers::FormatException;

namespace {

// Full decimal texts beyond this many digits are skipped to keep runs fast.
constexpr std::size_t kMaxRoundTripDigits = 20000;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void Exercise(const BigValue& value) {
    const std::string compact = value.ToCompactString();
    Check(compact == FloatExtensions::ToABCString(value));
    // Compact text reads back, cut to its shown digits, with the same sign, as
    // long as its suffix is one the parser reads.
    const std::ptrdiff_t suffix = zorez::numbers::BigNumberParser::FindSuffixStart(compact);
    if (suffix < 0 || compact.size() - static_cast<std::size_t>(suffix) <=
                          zorez::numbers::BigNumberParser::kMaxSuffixLength) {
        const BigValue back = BigValue::FromCompact(compact);
        Check((back < BigValue(0)) == (value < BigValue(0)));
        Check(value < BigValue(0) ? back >= value : back <= value);
    }
    FloatExtensions::ToABCString(FloatExtensions::ToLongClamped(value));
    const float ratio = FloatExtensions::ToRatio(value, value * BigValue(3));
    Check(ratio >= 0.0f && ratio <= 1.0f);
    if (mpz_sizeinbase(value.Value().get_mpz_t(), 10) <= kMaxRoundTripDigits) {
        // The plain decimal text (negative amounts included) reads back exactly.
        BigValue stored;
        stored.SetSerializedValue(value.ToString());
        Check(stored == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    BigValue stored;
    stored.SetSerializedValue(text);
    Check(stored.SerializedValue() == text);
    Exercise(stored);

    try {
        Exercise(BigValue::FromCompact(text));
    } catch (const FormatException&) {
        // Unreadable compact text is the caller's to handle.
    }
    return 0;
}
