#pragma once
// A preference store held in memory, with faults that tests switch on: writes
// that do not stick, a Flush that throws, reads that throw, and reads that give
// back something other than what was stored.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    // The stored integer; defaultValue when the key is missing or holds text.
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    // Throws std::runtime_error while SetFlushFails(true) is on.
    void Flush() override;

    // The next count writes (SetString, SetInt, DeleteKey) are accepted but change nothing.
    void DropNextWrites(int count) { _writesToDrop = count; }
    int WritesToDrop() const { return _writesToDrop; }
    void SetFlushFails(bool fails) { _flushFails = fails; }
    // HasKey, GetString and GetInt throw std::runtime_error while this is on.
    void SetReadFails(bool fails) { _readFails = fails; }
    // GetString(key) gives text instead of the stored value (HasKey then holds too).
    void TamperRead(std::string_view key, std::string text);
    void ClearTampering() { _tampered.clear(); }
    // Forgets every write since the last successful Flush, as a crash would.
    void DiscardUnflushed() { _values = _flushed; }

    // Writes attempted so far, dropped ones included.
    int WriteCount() const { return _writeCount; }
    // Successful flushes so far.
    int FlushCount() const { return _flushCount; }

private:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Counts a write and says whether it may change the values.
    bool Admit();
    void CheckRead() const;

    Values _values;
    Values _flushed;
    std::map<std::string, std::string, std::less<>> _tampered;
    int _writesToDrop = 0;
    bool _flushFails = false;
    bool _readFails = false;
    int _writeCount = 0;
    int _flushCount = 0;
};

}  // namespace engine
