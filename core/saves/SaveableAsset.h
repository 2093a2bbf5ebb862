#pragma once
// An object stored whole as one checksummed entry of the preference store, with
// a copy of the previous good entry as backup.
//
// Entries, each key the asset's name plus a suffix: "_main" (Base64 of the
// object's bytes), "_checksum" (SHA-256 of that text, 64 lowercase hex digits),
// "_backup" and "_backup_checksum" (the previous good pair), "_version" (the
// integer SaveVersion, written only) and "_timestamp" (the UTC time of the last
// save in the round-trip form, e.g. "2024-05-01T12:30:00.1234567Z").
//
// A pair is valid when its text is not empty and the stored checksum matches
// it. Load runs once: the main pair, else the backup pair (then copied over the
// main pair), else the object keeps its own values. Save copies a valid main
// pair to the backup, writes, flushes and verifies, and restores the backup when
// verification fails. A save asked for during a save becomes one more save
// right after it. Neither ever throws.
//
// A stored entry that fails its check (checksum or reading) is copied under
// its key plus "_quarantine" (with its checksum entry) before anything
// overwrites it; each key keeps one such copy, the latest. A store that cannot
// be read at loading is not taken for an empty one: the object keeps its own
// values and every save is refused for the session, so that what could not be
// read is never overwritten.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/saves/ISaveAble.h"
#include "engine/platform/PreferenceStore.h"

namespace zorez::saves {

class SaveableAsset : public ISaveAble {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr int SaveVersion = 1;
    static constexpr std::string_view TimestampFormat = "O";

    // A missing clock reads the engine's UtcNow, or the system clock without an engine.
    SaveableAsset(std::string name, std::shared_ptr<engine::PreferenceStore> store, Clock clock = {});
    ~SaveableAsset() override = default;
    SaveableAsset(const SaveableAsset&) = delete;
    SaveableAsset& operator=(const SaveableAsset&) = delete;

    const std::string& name() const { return _name; }
    engine::PreferenceStore& Store() const { return *_store; }

    void Load();
    void Save() override;
    void MarkDirty() override { _isDirty = true; }
    bool IsDirty() const { return _isDirty; }
    bool IsLoaded() const { return _isLoaded; }
    // Set when the store could not be read at loading: saves are refused.
    bool IsSavingDisabled() const { return _isSavingDisabled; }

    // Tools; nothing in the game calls them.
    // Throws when the store cannot be read.
    bool HasSave() const;
    // The "_timestamp" entry; time_point::min() when it is missing or unreadable.
    std::chrono::system_clock::time_point LastSaveTimestamp() const;
    // Zero when there is no time stamp.
    std::chrono::system_clock::duration TimeSinceLastSave() const;
    // Deletes the six entries and flushes; the object counts as not loaded again.
    void Delete();
    // Reads the object from Base64 text; false (logged, object unchanged) when it does not read.
    bool Load(std::string_view loadedString);
    // The text a save would write.
    std::string SaveString() const;

    std::string MainKey() const { return _name + "_main"; }
    std::string ChecksumKey() const { return _name + "_checksum"; }
    std::string BackupKey() const { return _name + "_backup"; }
    std::string BackupChecksumKey() const { return _name + "_backup_checksum"; }
    std::string VersionKey() const { return _name + "_version"; }
    std::string TimestampKey() const { return _name + "_timestamp"; }
    static std::string QuarantineKey(const std::string& key) { return key + "_quarantine"; }

    // The round-trip form: yyyy-MM-ddTHH:mm:ss.fffffffZ.
    static std::string FormatTimestamp(std::chrono::system_clock::time_point time);
    static std::optional<std::chrono::system_clock::time_point> ParseTimestamp(std::string_view text);

protected:
    virtual void Reset() = 0;
    virtual void OnLoaded() {}
    // The object's bytes.
    virtual std::string Serialize() const = 0;
    // Reads the object from its bytes; throws when they do not read, leaving the object as it was.
    virtual void Deserialize(std::string_view bytes) = 0;

private:
    // Clears the four flags, then resets the object.
    void ResetSave();
    enum class PairState { Missing, Loaded, Damaged };

    // Throws when the store cannot be read or the damaged entries cannot be kept.
    void LoadFromStore();
    // Missing: no text; Damaged: a text that fails its checksum or does not read.
    PairState TryLoadPair(const std::string& key, const std::string& checksumKey);
    // Copies the entry and its checksum under their quarantine keys and flushes;
    // nothing when the quarantine already holds this text.
    void Quarantine(const std::string& key, const std::string& checksumKey);
    bool IsValidPair(const std::string& key, const std::string& checksumKey) const;
    // Copies the backup pair over the main pair and flushes.
    void PromoteBackup();
    void SaveOnce();
    std::string Checksum(const std::string& text) const;

    std::string _name;
    std::shared_ptr<engine::PreferenceStore> _store;
    Clock _clock;

    bool _isLoaded = false;
    bool _isSaving = false;
    bool _savePending = false;
    bool _isDirty = false;
    bool _isSavingDisabled = false;
    bool _isRefusalLogged = false;

    // The last two texts digested with their checksums: a save checks the text
    // it wrote and the one it replaces, which are usually these.
    struct Digest {
        std::string text;
        std::string checksum;
    };
    mutable Digest _digests[2];
    mutable int _nextDigest = 0;
};

}  // namespace zorez::saves
