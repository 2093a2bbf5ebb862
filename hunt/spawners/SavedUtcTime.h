#pragma once
// UTC times kept in a save as "yyyyMMddHHmmss" text, in whole seconds, from
// the minimum date (0001-01-01 00:00:00) on.
#include <chrono>
#include <string>
#include <string_view>

namespace zorez::spawners {

class SavedUtcTime {
public:
    using Time = std::chrono::sys_seconds;

    static constexpr std::string_view TimeFormatConst = "yyyyMMddHHmmss";

    SavedUtcTime() = delete;

    static Time MinValue();
    // The engine's UTC clock, cut to whole seconds.
    static Time Now();
    // Exactly fourteen digits of a valid date and time.
    static bool TryParse(std::string_view text, Time& time);
    static std::string Format(Time time);
    // The stored time; an empty or unreadable text is rewritten as the minimum
    // date, which is then returned.
    static Time ReadOrReset(std::string& text);
};

}  // namespace zorez::spawners
