#pragma once
// Stores and helpers shared by the save tests.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/saves/Base64.h"
#include "core/saves/SaveData.h"
#include "core/saves/Sha256.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace zorez::saves::testing {

// 2024-05-01T12:30:00.1234567Z
inline std::chrono::system_clock::time_point FixedTime() {
    using namespace std::chrono;
    return sys_days{year{2024} / 5 / 1} + hours{12} + minutes{30} + duration_cast<system_clock::duration>(nanoseconds{123456700});
}

// A memory store that runs a hook inside each Flush, before flushing.
class HookStore final : public engine::PreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return memory.HasKey(key); }
    std::string GetString(std::string_view key) const override { return memory.GetString(key); }
    int GetInt(std::string_view key, int defaultValue) const override { return memory.GetInt(key, defaultValue); }
    void SetString(std::string_view key, std::string_view value) override { memory.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { memory.SetInt(key, value); }
    void DeleteKey(std::string_view key) override { memory.DeleteKey(key); }
    void Flush() override {
        ++flushes;
        if (onFlush) onFlush();
        memory.Flush();
    }

    engine::MemoryPreferenceStore memory;
    std::function<void()> onFlush;
    int flushes = 0;
};

inline std::shared_ptr<SaveData> MakeSave(std::shared_ptr<engine::PreferenceStore> store) {
    return std::make_shared<SaveData>(std::move(store), SaveData::kAssetName, [] { return FixedTime(); });
}

// Writes text under key and its correct checksum under checksumKey.
inline void PutPair(engine::PreferenceStore& store, const std::string& key, const std::string& checksumKey,
                    std::string_view text) {
    store.SetString(key, text);
    store.SetString(checksumKey, Sha256::HexDigest(text));
}

// The Base64 text of raw archive bytes.
inline std::string TextOf(std::string_view bytes) { return Base64::Encode(bytes); }

}  // namespace zorez::saves::testing
