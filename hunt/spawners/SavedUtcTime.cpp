/*
 * Converts between whole-second UTC times and fourteen-digit text by fixed digit positions.
 * ReadOrReset goes through TryParse and falls back to Format of MinValue, so the caller's text can
 * be parsed again afterwards. Reading and writing share one field order, so a change to one needs
 * the same change in the other.
 */
#include "hunt/spawners/SavedUtcTime.h"

#include <fmt/format.h>

#include "engine/runtime/Engine.h"

namespace zorez::spawners {

namespace {

// The caller must make sure from + count lies within the text; TryParse does so by checking the
// length first.
bool ReadDigits(std::string_view text, std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

SavedUtcTime::Time SavedUtcTime::MinValue() {
    using namespace std::chrono;
    return sys_days(year_month_day{year{1}, January, day{1}});
}

SavedUtcTime::Time SavedUtcTime::Now() {
    return std::chrono::floor<std::chrono::seconds>(engine::Engine::Current().UtcNow());
}

bool SavedUtcTime::TryParse(std::string_view text, Time& time) {
    using namespace std::chrono;
    if (text.size() != TimeFormatConst.size())
        return false;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 4, 2, mo) || !ReadDigits(text, 6, 2, d) ||
        !ReadDigits(text, 8, 2, h) || !ReadDigits(text, 10, 2, mi) || !ReadDigits(text, 12, 2, s))
        return false;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Digits cannot give negative numbers, so the clock fields need upper limits only. date.ok()
    // turns down days such as 20230229, and year 0 is refused because MinValue starts at year 1.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59)
        return false;
    time = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    return true;
}

std::string SavedUtcTime::Format(Time time) {
    using namespace std::chrono;
    // Rounding down keeps the clock part positive before 1970: one second before the epoch gives
    // 19691231235959.
    const sys_days days = floor<std::chrono::days>(time);
    const year_month_day date{days};
    const hh_mm_ss clock{time - days};
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

SavedUtcTime::Time SavedUtcTime::ReadOrReset(std::string& text) {
    Time time;
    if (TryParse(text, time))
        return time;
    text = Format(MinValue());
    return MinValue();
}

}  // namespace zorez::spawners
