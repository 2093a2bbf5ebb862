/*
 * Keeps preferences in a map and lets tests inject faults. Reads pass through CheckRead, which may
 * throw, and writes through Admit, which counts them and may swallow them. Flush copies the live
 * values into a second map, and DiscardUnflushed copies that one back. Tampered texts have their
 * own map, so clearing them brings the stored values back into view.
 */
#include "engine/platform/MemoryPreferenceStore.h"

#include <stdexcept>

namespace engine {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    CheckRead();
    return _values.find(key) != _values.end() || _tampered.find(key) != _tampered.end();
}

std::string MemoryPreferenceStore::GetString(std::string_view key) const {
    CheckRead();
    // Tampered text hides the stored value here and makes HasKey true, but GetInt does not look at
    // it.
    if (auto t = _tampered.find(key); t != _tampered.end())
        return t->second;
    auto it = _values.find(key);
    if (it == _values.end())
        return {};
    // A key that holds an integer reads as "", just like a missing one.
    const auto* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : std::string();
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    CheckRead();
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const int* number = std::get_if<int>(&it->second);
    return number != nullptr ? *number : defaultValue;
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (Admit())
        _values.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    if (Admit())
        _values.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (!Admit())
        return;
    if (auto it = _values.find(key); it != _values.end())
        _values.erase(it);
}

void MemoryPreferenceStore::Flush() {
    // Throwing before the copy leaves the last snapshot and the flush count as they were.
    if (_flushFails)
        throw std::runtime_error("MemoryPreferenceStore: flush failed (test fault)");
    _flushed = _values;
    ++_flushCount;
}

void MemoryPreferenceStore::TamperRead(std::string_view key, std::string text) {
    _tampered.insert_or_assign(std::string(key), std::move(text));
}

void MemoryPreferenceStore::CheckRead() const {
    if (_readFails)
        throw std::runtime_error("MemoryPreferenceStore: read failed (test fault)");
}

bool MemoryPreferenceStore::Admit() {
    // Counting comes before dropping: after DropNextWrites(2), three writes add 3 to the count but
    // only the third takes effect.
    ++_writeCount;
    if (_writesToDrop <= 0)
        return true;
    --_writesToDrop;
    return false;
}

}  // namespace engine
