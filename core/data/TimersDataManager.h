#pragma once
// The shop timers over the save's timer table: each entry a local date-time
// as "yyyyMMddHHmmss" text.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace zorez::data {

enum class TimerId {
    ShopHcPackFree = 0,
    ShopHcPackAds = 1,
    ShopScPackFree = 2,
    ShopScPackAds = 3,
    ShopEnergyPackAds = 4,
    ShopEnergyPackFree = 5,
    ShopTicketsPackAds = 6,
};

using TimerTable = engine::OrderedMap<TimerId, std::string>;

class TimersDataManager {
public:
    using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;
    using Duration = std::chrono::system_clock::duration;

    static constexpr std::string_view TimeFormatConst = "yyyyMMddHHmmss";

    // The table must not be null (std::invalid_argument).
    explicit TimersDataManager(std::shared_ptr<TimerTable> timers);

    // The stored text, or empty text when the id has none.
    std::string CheckTimer(TimerId timerId) const;
    // The stored time; the current local time when the text is empty or does not read.
    LocalTime EndTime(TimerId timerId) const;
    // Negative once passed.
    Duration TimeLeft(TimerId timerId) const;
    bool IsPassed(TimerId timerId) const;
    void SetTimer(TimerId timerId, LocalTime dateTime);

    // The current local time (the engine's clock when one runs).
    static LocalTime Now();
    // Exactly "yyyyMMddHHmmss" with a valid date and time.
    static bool TryParse(std::string_view text, LocalTime& out);
    static std::string Format(LocalTime dateTime);

private:
    std::shared_ptr<TimerTable> _timers;
};

}  // namespace zorez::data
