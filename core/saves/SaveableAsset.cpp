/*
 * Keeps one object as checksummed Base64 text in a preference store and brings it back at start.
 * Loading tries the main pair and then the backup, handing the decoded bytes to the derived
 * class's Deserialize; saving takes bytes from Serialize, moves a valid main pair to the backup,
 * writes the new one and reads it back. Both paths quarantine damaged text before it can be
 * overwritten, and a load that throws sets a flag that makes Save refuse. The flags and the digest
 * cache are plain members without locking, so calls on one object must not overlap across threads.
 */
#include "core/saves/SaveableAsset.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "core/saves/Base64.h"
#include "core/saves/Sha256.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace zorez::saves {
namespace {

using engine::Log;
using SystemClock = std::chrono::system_clock;

// Looks the engine up on every call, so a clock built before the engine exists switches to engine
// time once there is one.
SystemClock::time_point EngineUtcNow() {
    if (engine::Engine* current = engine::Engine::TryCurrent()) return current->UtcNow();
    return SystemClock::now();
}

// Rethrows the stored exception to get at its type, which lets a catch-all handler still log a
// message; the pointer must hold an exception.
std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Rejects signs and spaces, which a library parser might accept. For "05" the value goes 0, then 0
// * 10 + 5 = 5. On a bad character value is left half built, so callers use it only after true.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

SaveableAsset::SaveableAsset(std::string name, std::shared_ptr<engine::PreferenceStore> store, Clock clock)
    : _name(std::move(name)), _store(std::move(store)), _clock(clock ? std::move(clock) : Clock(EngineUtcNow)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_store) throw std::invalid_argument("SaveableAsset needs a preference store");
}

void SaveableAsset::Load() {
    if (_isLoaded) return;
    try {
        LoadFromStore();
    } catch (...) {
        // Reached when the store itself throws or damaged entries could not be quarantined; a
        // merely damaged pair is handled without an exception and leaves saving enabled.
        _isSavingDisabled = true;
        Log::Error(fmt::format(
            "[Save] Cannot load the save of '{}' safely: {}. The game goes on without saving, leaving the stored "
            "save as it is.",
            _name, FailureText(std::current_exception())));
    }
    _isDirty = false;
    // Set even after a failed load, and before OnLoaded, so a Load called from inside that hook
    // returns at once instead of recursing.
    _isLoaded = true;
    OnLoaded();
}

void SaveableAsset::LoadFromStore() {
    // The backup is read only when the main pair did not load, so a damaged backup goes unnoticed
    // while the main pair is good.
    const PairState main = TryLoadPair(MainKey(), ChecksumKey());
    if (main == PairState::Loaded) return;
    const PairState backup = TryLoadPair(BackupKey(), BackupChecksumKey());
    // Promoting the backup, or the next saves, overwrite the damaged entries.
    if (main == PairState::Damaged) Quarantine(MainKey(), ChecksumKey());
    if (backup == PairState::Damaged) Quarantine(BackupKey(), BackupChecksumKey());
    if (backup != PairState::Loaded) {
        Log::Info("[Save] No existing save for '" + _name + "', starting fresh.");
        return;
    }
    Log::Warning("[Save] Main save corrupted for '" + _name + "', restored from backup.");
    // The object already holds the backup's values here, so a failed promotion is only logged.
    // Letting it escape would make Load disable saving for the session.
    try {
        PromoteBackup();
    } catch (...) {
        Log::Error(fmt::format("[Save] Exception while saving '{}': {}", _name, FailureText(std::current_exception())));
    }
}

SaveableAsset::PairState SaveableAsset::TryLoadPair(const std::string& key, const std::string& checksumKey) {
    // The store reads stay outside the try block below on purpose: an exception from them must
    // reach Load and disable saving, not be mistaken for a damaged entry.
    if (!_store->HasKey(key)) return PairState::Missing;
    const std::string text = _store->GetString(key);
    if (text.empty()) return PairState::Missing;
    const std::string stored = _store->GetString(checksumKey);
    const std::string actual = Checksum(text);
    if (stored != actual) {
        Log::Warning("[Save] Checksum mismatch for '" + _name + "' key='" + key + "'. Expected: " + stored +
                     ", Actual: " + actual);
        return PairState::Damaged;
    }
    try {
        // Text can match its checksum and still not decode or deserialize; such a pair counts as
        // damaged, so the backup gets its turn.
        std::optional<std::string> bytes = Base64::Decode(text);
        if (!bytes) throw std::runtime_error("the text is not valid Base64");
        Deserialize(*bytes);
    } catch (...) {
        Log::Error(fmt::format("[Save] Failed to deserialize '{}' from '{}': {}", _name, key,
                               FailureText(std::current_exception())));
        return PairState::Damaged;
    }
    return PairState::Loaded;
}

void SaveableAsset::Quarantine(const std::string& key, const std::string& checksumKey) {
    const std::string text = _store->GetString(key);
    const std::string quarantineKey = QuarantineKey(key);
    // Loading the same damaged text again writes nothing, while different damaged text replaces
    // the earlier copy.
    if (_store->HasKey(quarantineKey) && _store->GetString(quarantineKey) == text) return;
    // Exceptions are left to the caller: in a load they disable saving, in SaveOnce they end the
    // attempt before the main entry is overwritten.
    _store->SetString(quarantineKey, text);
    _store->SetString(QuarantineKey(checksumKey), _store->GetString(checksumKey));
    _store->Flush();
    Log::Warning("[Save] Kept a copy of the damaged '" + key + "' of '" + _name + "' as '" + quarantineKey + "'.");
}

bool SaveableAsset::IsValidPair(const std::string& key, const std::string& checksumKey) const {
    if (!_store->HasKey(key)) return false;
    const std::string text = _store->GetString(key);
    if (text.empty()) return false;
    return _store->GetString(checksumKey) == Checksum(text);
}

// Copies without checking, so callers first make sure that the backup pair is valid.
void SaveableAsset::PromoteBackup() {
    _store->SetString(MainKey(), _store->GetString(BackupKey()));
    _store->SetString(ChecksumKey(), _store->GetString(BackupChecksumKey()));
    _store->Flush();
}

void SaveableAsset::Save() {
    if (_isSavingDisabled) {
        if (!_isRefusalLogged)
            Log::Error("[Save] Not saving '" + _name +
                       "': the stored save could not be loaded safely, and saving would overwrite it.");
        _isRefusalLogged = true;
        return;
    }
    // A nested request, for example from code that Serialize runs, only leaves a mark. Three such
    // requests during one pass still give a single extra pass, which picks up the latest state.
    if (_isSaving) {
        _savePending = true;
        return;
    }
    _isSaving = true;
    do {
        // Cleared before the pass, so that a request arriving during it is seen by the loop
        // condition.
        _savePending = false;
        SaveOnce();
    } while (_savePending);
    _isSaving = false;
}

void SaveableAsset::SaveOnce() {
    try {
        // Everything that depends on the object is computed before the first write, so a Serialize
        // that throws leaves the stored entries untouched.
        const std::string text = Base64::Encode(Serialize());
        const std::string checksum = Checksum(text);
        const std::string mainKey = MainKey();
        const std::string checksumKey = ChecksumKey();

        if (_store->HasKey(mainKey)) {
            const std::string mainText = _store->GetString(mainKey);
            const std::string mainChecksum = _store->GetString(checksumKey);
            // Only a main pair that still matches its checksum may become the backup; copying a
            // damaged one would destroy the last good state. With no main entry the backup stays
            // as it is.
            if (!mainText.empty() && mainChecksum == Checksum(mainText)) {
                _store->SetString(BackupKey(), mainText);
                _store->SetString(BackupChecksumKey(), mainChecksum);
            } else if (!mainText.empty()) {
                Quarantine(mainKey, checksumKey);
            }
        }
        // The backup is set before the main text changes. If the new text lands without its
        // checksum, the next load finds a mismatch and falls back to that backup.
        _store->SetString(mainKey, text);
        _store->SetString(checksumKey, checksum);
        _store->SetInt(VersionKey(), SaveVersion);
        _store->SetString(TimestampKey(), FormatTimestamp(_clock()));
        _store->Flush();

        // Only the pair just written counts: a store that kept an older valid pair
        // has not saved this state.
        if (_store->GetString(mainKey) == text && _store->GetString(checksumKey) == checksum) {
            // Cleared only after the read-back matches, so the object stays dirty when a write
            // fails or throws.
            _isDirty = false;
            return;
        }
        Log::Error("[Save] Verification failed after saving '" + _name + "'! Attempting rollback from backup...");
        if (IsValidPair(mainKey, checksumKey)) {
            // An earlier good save is still in place; the backup could only be older.
            Log::Warning("[Save] Kept the previous save of '" + _name + "' after failed verification.");
        } else if (IsValidPair(BackupKey(), BackupChecksumKey())) {
            PromoteBackup();
            Log::Warning("[Save] Rolled back '" + _name + "' to backup after failed verification.");
        } else {
            Log::Error("[Save] Backup also invalid for '" + _name + "'. Data may be lost!");
        }
    } catch (...) {
        Log::Error(fmt::format("[Save] Exception while saving '{}': {}", _name, FailureText(std::current_exception())));
    }
}

// Compares the whole text, so a hit gives the exact digest. Slots are replaced in turn: saving A
// fills slot 0, B fills slot 1 while A, now the replaced main text, is still found in slot 0, then
// C takes slot 0 while B is found in slot 1. A run of saves thus hashes each text once.
std::string SaveableAsset::Checksum(const std::string& text) const {
    // An empty checksum marks a slot not used yet; without that test an empty text would match it.
    for (const Digest& digest : _digests)
        if (!digest.checksum.empty() && digest.text == text) return digest.checksum;
    std::string checksum = Sha256::HexDigest(text);
    _digests[_nextDigest] = Digest{text, checksum};
    _nextDigest = 1 - _nextDigest;
    return checksum;
}

bool SaveableAsset::HasSave() const { return _store->HasKey(MainKey()) || _store->HasKey(BackupKey()); }

SystemClock::time_point SaveableAsset::LastSaveTimestamp() const {
    try {
        if (!_store->HasKey(TimestampKey())) return SystemClock::time_point::min();
        return ParseTimestamp(_store->GetString(TimestampKey())).value_or(SystemClock::time_point::min());
    } catch (const std::exception&) {
        return SystemClock::time_point::min();
    }
}

SystemClock::duration SaveableAsset::TimeSinceLastSave() const {
    const SystemClock::time_point last = LastSaveTimestamp();
    // The minimum stands for "no time stamp"; subtracting it from the current time would overflow
    // the duration.
    if (last == SystemClock::time_point::min()) return SystemClock::duration::zero();
    return _clock() - last;
}

// Quarantine copies stay in the store and the values in memory are not reset. The flags are
// cleared even if the store throws, so a later Load reads the store again.
void SaveableAsset::Delete() {
    try {
        for (const std::string& key :
             {MainKey(), ChecksumKey(), BackupKey(), BackupChecksumKey(), VersionKey(), TimestampKey()})
            _store->DeleteKey(key);
        _store->Flush();
    } catch (...) {
        Log::Error(fmt::format("[Save] Exception while saving '{}': {}", _name, FailureText(std::current_exception())));
    }
    _isLoaded = false;
    _isDirty = false;
}

// Works on an object that is already loaded and checks no checksum, since the text comes without
// one.
bool SaveableAsset::Load(std::string_view loadedString) {
    try {
        std::optional<std::string> bytes = Base64::Decode(loadedString);
        if (!bytes) throw std::runtime_error("the text is not valid Base64");
        Deserialize(*bytes);
    } catch (...) {
        Log::Error(fmt::format("[Save] Failed to deserialize '{}' from '{}': {}", _name, "string",
                               FailureText(std::current_exception())));
        return false;
    }
    _isLoaded = true;
    // The new values exist only in memory until the next save.
    _isDirty = true;
    OnLoaded();
    Log::Info("[Save] Load from string completed for '" + _name + "'.");
    return true;
}

std::string SaveableAsset::SaveString() const { return Base64::Encode(Serialize()); }

std::string SaveableAsset::FormatTimestamp(SystemClock::time_point time) {
    using namespace std::chrono;
    // Ticks are 100 nanoseconds, which gives the seven fraction digits: 123456789 ns past a second
    // becomes 1234567.
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(time.time_since_epoch());
    // Rounding down rather than toward zero keeps the time of day non-negative before 1970: tick
    // -1 falls on day -1 and prints as 23:59:59.9999999.
    const auto days = floor<std::chrono::days>(ticks);
    const year_month_day date{sys_days{days}};
    const auto inDay = ticks - days;
    const auto h = duration_cast<hours>(inDay);
    const auto m = duration_cast<minutes>(inDay - h);
    const auto s = duration_cast<seconds>(inDay - h - m);
    const auto fraction = (inDay - h - m - s).count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), h.count(), m.count(),
                       s.count(), fraction);
}

std::optional<SystemClock::time_point> SaveableAsset::ParseTimestamp(std::string_view text) {
    using namespace std::chrono;
    // yyyy-MM-ddTHH:mm:ss, an optional fraction of 1 to 7 digits, then Z.
    int y, mo, d, h, mi, s;
    // The size test comes before any direct indexing. Twenty characters are the shortest valid
    // form, nineteen up to the seconds and the final Z.
    if (!ReadDigits(text, 0, 4, y) || text.size() < 20 || text[4] != '-' || !ReadDigits(text, 5, 2, mo) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, d) || text[10] != 'T' || !ReadDigits(text, 11, 2, h) ||
        text[13] != ':' || !ReadDigits(text, 14, 2, mi) || text[16] != ':' || !ReadDigits(text, 17, 2, s))
        return std::nullopt;
    std::size_t at = 19;
    std::int64_t ticks = 0;
    if (text[at] == '.') {
        ++at;
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 7) return std::nullopt;
            ticks = ticks * 10 + (text[at] - '0');
            ++at;
        }
        if (digits == 0) return std::nullopt;
        // Pads the fraction to seven digits: ".5" is read as 5 and multiplied by ten six times,
        // giving 5000000 ticks, half a second.
        for (; digits < 7; ++digits) ticks *= 10;
    }
    // Z must be the last character; the length is compared first, so text ending in the fraction
    // is not read past its end.
    if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Digits alone allow impossible values such as 2024-02-30 or a 60th second, which are refused
    // here.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const Ticks sinceEpoch = sys_days{date}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s} + Ticks{ticks};
    // The clock spans a few centuries around 1970; a time beyond them does not read.
    if (sinceEpoch > duration_cast<Ticks>(SystemClock::duration::max()) ||
        sinceEpoch < duration_cast<Ticks>(SystemClock::duration::min()))
        return std::nullopt;
    return SystemClock::time_point{duration_cast<SystemClock::duration>(sinceEpoch)};
}

}  // namespace zorez::saves
