/*
 * Reads the flight timings, checking the values before they are stored together in one Set call.
 */
#include "core/data/AnimationsStaticDataReader.h"

namespace zorez::data {

views::animations::AnimationsStaticData ReadAnimationsStaticData(const DataReader& reader) {
    views::animations::AnimationsStaticData data;
    // The fallback comes from the freshly built object, so the defaults live in
    // AnimationsStaticData alone.
    const int count = reader.Int("maxAnimationCount", data.MaxAnimationCount());
    if (count < 0) reader.Field("maxAnimationCount").Fail("must be 0 or more");
    auto seconds = [&reader](const char* field, float fallback) {
        const float value = reader.Float(field, fallback);
        // Failing through the field lets the error name the one at fault; zero is accepted.
        if (value < 0.f) reader.Field(field).Fail("must be a number of seconds, 0 or more");
        return value;
    };
    const float duration = seconds("animationDuration", data.AnimationDuration());
    const float interval = seconds("animationInterval", data.AnimationInterval());
    data.Set(count, duration, interval);
    return data;
}

}  // namespace zorez::data
