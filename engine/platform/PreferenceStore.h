#pragma once
// The key-value preference store where the saved game lives. A read or write
// the store cannot carry out throws std::runtime_error; a missing key is not
// a failure.
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // The stored text, or "" when the key is missing.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes every write so far durable.
    virtual void Flush() = 0;
};

}  // namespace engine
