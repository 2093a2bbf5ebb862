/*
 * Builds counting tweens for a text and groups integers by thousands. Each counter keeps its
 * running value in a shared_ptr held by both getter and setter, because the tween goes on after
 * the call that made it. The setter stores the new value and writes the text only while its Ref
 * still finds it. The integer counter tweens the number itself, the 64-bit one a fraction from 0
 * to 1, and the BigValue one a step index up to StepsFor.
 */
#include "framework/numbers/CounterTweenExtensions.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/tween/Tweens.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::numbers {
using engine::Ref;
using engine::Text;
using engine::TweenHandle;
using engine::Tweens;

std::string CounterTweenExtensions::GroupThousands(std::int64_t value) {
    // The sign is cut from the text instead of negating the number, so the lowest 64-bit value
    // works too.
    std::string digits = std::to_string(value);
    bool negative = !digits.empty() && digits[0] == '-';
    std::string body = negative ? digits.substr(1) : digits;
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: in 12345 that is at i = 2,
        // giving "12,345".
        if (i > 0 && (body.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(body[i]);
    }
    return negative ? "-" + out : out;
}

int CounterTweenExtensions::StepsFor(float duration) {
    // 0.25 s gives 7.5, which becomes 8 steps; 0.75 s gives 22.5, which becomes 22.
    float product = duration * 30.f;
    return static_cast<int>(std::nearbyint(product));
}

TweenHandle CounterTweenExtensions::DoCounter(Text* target, int fromValue, int endValue, float duration,
                                              bool addThousandsSeparator) {
    auto current = std::make_shared<int>(fromValue);
    Ref<Text> text(target);
    return Tweens::To<int>([current] { return *current; },
                           [current, text, addThousandsSeparator](int v) {
                               *current = v;
                               if (Text* t = text.get())
                                   t->SetText(addThousandsSeparator ? GroupThousands(v) : std::to_string(v));
                           },
                           endValue, duration)
        .SetTarget(target);
}

TweenHandle CounterTweenExtensions::DoAbcCounter(Text* target, std::int64_t fromValue, std::int64_t endValue,
                                                 float duration) {
    auto progress = std::make_shared<float>(0.f);
    Ref<Text> text(target);
    double range = static_cast<double>(endValue) - static_cast<double>(fromValue);
    return Tweens::To<float>([progress] { return *progress; },
                             [progress, text, fromValue, endValue, range](float p) {
                                 *progress = p;
                                 // The last update takes endValue itself, since a double cannot
                                 // hold every integer above 2^53.
                                 std::int64_t shown =
                                     p >= 1.f ? endValue : fromValue + static_cast<std::int64_t>(std::llround(range * p));
                                 if (Text* t = text.get()) t->SetText(FloatExtensions::ToABCString(shown));
                             },
                             1.f, duration)
        .SetTarget(target);
}

TweenHandle CounterTweenExtensions::DoAbcCounter(Text* target, const BigValue& fromValue, const BigValue& endValue,
                                                 float duration) {
    int steps = StepsFor(duration);
    auto step = std::make_shared<int>(0);
    Ref<Text> text(target);
    BigValue range = endValue - fromValue;
    auto show = [text, fromValue, endValue, range, steps](int x) {
        // Multiplying before dividing keeps the remainder: with range 100 and 30 steps, x = 15
        // adds 1500 / 30 = 50, while dividing first would add 3 × 15 = 45.
        BigValue shown = x < steps ? fromValue + (range * static_cast<std::int64_t>(x)) / static_cast<std::int64_t>(steps)
                                   : endValue;
        if (Text* t = text.get()) t->SetText(shown.ToCompactString());
    };
    // A duration too short for one step (0.01 s gives 0) shows the end value at once, because 0 <
    // steps is false.
    if (steps <= 0) show(0);
    return Tweens::To<int>([step] { return *step; },
                           [step, show](int x) {
                               *step = x;
                               show(x);
                           },
                           steps, duration)
        .SetTarget(target);
}

}  // namespace zorez::numbers
