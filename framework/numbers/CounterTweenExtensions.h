#pragma once
// Number texts that count from one value to another. Each counter takes the
// text as its tween's target, so killing the text's tweens stops it, and sets
// no easing of its own.
#include <cstdint>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "framework/numbers/BigValue.h"

namespace zorez::numbers {

class CounterTweenExtensions {
public:
    CounterTweenExtensions() = delete;

    // The integer, grouped by thousands ("12,345") when asked.
    static engine::TweenHandle DoCounter(engine::Text* target, int fromValue, int endValue, float duration,
                                         bool addThousandsSeparator = false);
    // The 64-bit compact text ("1.3a").
    static engine::TweenHandle DoAbcCounter(engine::Text* target, std::int64_t fromValue, std::int64_t endValue,
                                            float duration);
    // At most 30 amounts a second of duration, ending on the exact end value.
    static engine::TweenHandle DoAbcCounter(engine::Text* target, const BigValue& fromValue,
                                            const BigValue& endValue, float duration);

    // How many steps the amount counter takes: duration × 30, rounded half to even.
    static int StepsFor(float duration);
    // "12,345": an integer grouped by thousands.
    static std::string GroupThousands(std::int64_t value);
};

}  // namespace zorez::numbers
