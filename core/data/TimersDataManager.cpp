/*
 * Keeps timer end times as fixed-width local date-time text in a shared table and compares them
 * with the current local time. SetTimer writes through Format, and EndTime reads back through
 * TryParse, which TimeLeft and IsPassed build on. Fractions of a second are dropped on writing, so
 * a stored time can read back slightly earlier than the one given.
 */
#include "core/data/TimersDataManager.h"

#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/runtime/Engine.h"

namespace zorez::data {
namespace {

// The caller must ensure that at + length stays within the text; TryParse does so by checking the
// size first. Signs and blanks are refused, and the four digits read at most cannot overflow an
// int.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t length, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

TimersDataManager::TimersDataManager(std::shared_ptr<TimerTable> timers) : _timers(std::move(timers)) {
    if (!_timers) throw std::invalid_argument("timers");
}

std::string TimersDataManager::CheckTimer(TimerId timerId) const {
    const std::string* text = _timers->Find(timerId);
    return text == nullptr ? std::string() : *text;
}

TimersDataManager::LocalTime TimersDataManager::EndTime(TimerId timerId) const {
    LocalTime end;
    // A missing entry arrives as empty text, fails the length test in TryParse and so falls
    // through to the current time.
    if (TryParse(CheckTimer(timerId), end)) return end;
    return Now();
}

TimersDataManager::Duration TimersDataManager::TimeLeft(TimerId timerId) const { return EndTime(timerId) - Now(); }

bool TimersDataManager::IsPassed(TimerId timerId) const { return EndTime(timerId) <= Now(); }

void TimersDataManager::SetTimer(TimerId timerId, LocalTime dateTime) { _timers->Set(timerId, Format(dateTime)); }

TimersDataManager::LocalTime TimersDataManager::Now() {
    const engine::Engine* running = engine::Engine::TryCurrent();
    const auto utc = running ? running->UtcNow() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adds the zone's offset at that moment to UTC: with an offset of 7200 seconds, 10:00 UTC
    // becomes 12:00 local.
    return LocalTime(utc.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

bool TimersDataManager::TryParse(std::string_view text, LocalTime& out) {
    using namespace std::chrono;
    if (text.size() != TimeFormatConst.size()) return false;
    int y, mo, d, h, mi, s;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 4, 2, mo) || !ReadNumber(text, 6, 2, d) ||
        !ReadNumber(text, 8, 2, h) || !ReadNumber(text, 10, 2, mi) || !ReadNumber(text, 12, 2, s))
        return false;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The calendar check knows month lengths and leap years: 20230229 fails, 20240229 passes.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return false;
    const seconds since = local_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s);
    // The clock spans a few centuries around 1970; a time beyond them does not read.
    if (since > duration_cast<seconds>(Duration::max()) || since < duration_cast<seconds>(Duration::min()))
        return false;
    out = LocalTime(duration_cast<Duration>(since));
    return true;
}

std::string TimersDataManager::Format(LocalTime dateTime) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: one second
    // before the epoch gives 31 December 1969, 23:59:59.
    const auto days = floor<std::chrono::days>(dateTime);
    const year_month_day date{days};
    const hh_mm_ss time{floor<seconds>(dateTime - days)};
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

}  // namespace zorez::data
