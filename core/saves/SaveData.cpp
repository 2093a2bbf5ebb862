/*
 * Resets, writes and reads the whole saved game, a set of parts held by shared pointers. The two
 * resets put new objects in place of old ones and move those to _retired, so references to them
 * stay usable while it holds them. Deserialize instead builds a separate set, and only when all of
 * it has been read does Adopt move the contents into the existing objects. Serialize and
 * Deserialize must take the parts in the same order, as the bytes carry no names.
 */
#include "core/saves/SaveData.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "core/saves/SaveArchive.h"

namespace zorez::saves {
namespace {

template <class Archive>
void SerializeTimers(Archive& archive, const data::TimerTable& timers) {
    archive(cereal::make_size_tag(static_cast<cereal::size_type>(timers.Count())));
    for (const auto& [id, text] : timers) archive(static_cast<std::int32_t>(id), text);
}

// Expects an empty table: it doesn't clear it, and an id already there throws. Deserialize passes
// the table of its fresh parts.
void LoadTimers(SaveInputArchive& archive, data::TimerTable& timers) {
    cereal::size_type size = 0;
    archive(cereal::make_size_tag(size));
    for (cereal::size_type i = 0; i < size; ++i) {
        std::int32_t id = 0;
        std::string text;
        archive(id, text);
        if (!timers.TryAdd(static_cast<data::TimerId>(id), std::move(text)))
            throw cereal::Exception("Saved timers hold " + std::to_string(id) + " twice");
    }
}

void SaveSettings(SaveOutputArchive& archive, const GameSettingsSave& settings) {
    // Language and quality go out as 32-bit numbers, whatever type lies under the enums;
    // LoadSettings reads them into locals of that width and casts back.
    archive(settings.SoundVolume, settings.MusicVolume, settings.Vibration,
            static_cast<std::int32_t>(settings.Language), static_cast<std::int32_t>(settings.QualityId));
}

void LoadSettings(SaveInputArchive& archive, GameSettingsSave& settings) {
    std::int32_t language = 0;
    std::int32_t quality = 0;
    archive(settings.SoundVolume, settings.MusicVolume, settings.Vibration, language, quality);
    settings.Language = static_cast<engine::SystemLanguage>(language);
    settings.QualityId = static_cast<QualityId>(quality);
}

template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& part) {
    // Parts with shared records inside, such as MinersSave, bring a Clone that copies them; a part
    // without one goes through its copy constructor.
    if constexpr (requires { part->Clone(); })
        return part->Clone();
    else
        return std::make_shared<T>(*part);
}

}  // namespace

SaveData::SaveData(std::shared_ptr<engine::PreferenceStore> store, std::string name, Clock clock)
    : SaveableAsset(std::move(name), std::move(store), std::move(clock)) {}

// Replaces a part with a copy and returns the copy for changing. The copy is made first because
// the move into _retired leaves part null.
template <class T>
T& SaveData::Renew(std::shared_ptr<T>& part) {
    std::shared_ptr<T> next = CopyOf(part);
    _retired.push_back(std::move(part));
    part = std::move(next);
    return *part;
}

// The island reset; timers, game settings and levelsSave are left alone.
void SaveData::ResetLevelSaves() {
    Renew(_parts.currency).ResetLevelSaves();
    Renew(_parts.playerSave).ResetLevelSaves();
    Renew(_parts.converters).ResetLevelSaves();
    Renew(_parts.cashiers).ResetLevelSaves();
    Renew(_parts.storageSaveData).Clear();
    Renew(_parts.storageWorkersSave).ResetLevelSaves();
    Renew(_parts.minersStorageSave).ResetLevelSaves();
    Renew(_parts.minersSave).ResetLevelSaves();
    Renew(_parts.questsSaveData).Reset();
    Renew(_parts.lockedPlacesSave).Reset();
    Renew(_parts.bossesSaves).Reset();
    // Replaced by a copy with no reset call, so its values carry over.
    Renew(_parts.progressionSave);
    // Replaced by a new default object instead of a copy, so nothing carries over.
    _retired.push_back(std::move(_parts.cookieSave));
    _parts.cookieSave = std::make_shared<saves::CookieSave>();
    CheckSet& flags = Renew(_parts.checks);
    // Only these two flags go; the other checks survive the reset.
    flags.Remove(checks::CheckId::Level2Started);
    flags.Remove(checks::CheckId::Level2TutorialEnded);
}

void SaveData::SetToDefault() {
    Parts fresh;
    // After the swap _parts holds the defaults and fresh the old parts. Each is retired by hand
    // below, since fresh would otherwise drop its hold on them when this function ends; a new part
    // needs its own line.
    std::swap(_parts, fresh);
    auto retire = [this](auto& part) { _retired.push_back(std::move(part)); };
    retire(fresh.timers);
    retire(fresh.checks);
    retire(fresh.currency);
    retire(fresh.gameSettings);
    retire(fresh.converters);
    retire(fresh.cashiers);
    retire(fresh.storageSaveData);
    retire(fresh.storageWorkersSave);
    retire(fresh.progressionSave);
    retire(fresh.minersStorageSave);
    retire(fresh.minersSave);
    retire(fresh.questsSaveData);
    retire(fresh.lockedPlacesSave);
    retire(fresh.playerSave);
    retire(fresh.levelsSave);
    retire(fresh.cookieSave);
    retire(fresh.bossesSaves);
}

void SaveData::OnLoaded() {
    _parts.currency->OnLoadingFinished();
    _parts.cashiers->OnLoadingFinished();
}

std::string SaveData::Serialize() const {
    std::string bytes;
    SaveOutputArchive archive(bytes);
    archive(kFormatVersion);
    SerializeTimers(archive, *_parts.timers);
    archive(*_parts.checks, *_parts.currency);
    SaveSettings(archive, *_parts.gameSettings);
    archive(*_parts.converters, *_parts.cashiers, *_parts.storageSaveData, *_parts.storageWorkersSave,
            *_parts.progressionSave, *_parts.minersStorageSave, *_parts.minersSave, *_parts.questsSaveData,
            *_parts.lockedPlacesSave, *_parts.playerSave, *_parts.levelsSave, *_parts.cookieSave,
            *_parts.bossesSaves);
    return bytes;
}

void SaveData::Deserialize(std::string_view bytes) {
    Parts fresh;
    SaveInputArchive archive(bytes);
    std::uint32_t version = 0;
    archive(version);
    // Versions from 1 to kFormatVersion pass and share the layout read below.
    if (version == 0 || version > kFormatVersion)
        throw std::runtime_error(fmt::format("unsupported save format version {}", version));
    LoadTimers(archive, *fresh.timers);
    archive(*fresh.checks, *fresh.currency);
    LoadSettings(archive, *fresh.gameSettings);
    archive(*fresh.converters, *fresh.cashiers, *fresh.storageSaveData, *fresh.storageWorkersSave,
            *fresh.progressionSave, *fresh.minersStorageSave, *fresh.minersSave, *fresh.questsSaveData,
            *fresh.lockedPlacesSave, *fresh.playerSave, *fresh.levelsSave, *fresh.cookieSave, *fresh.bossesSaves);
    // Leftover bytes mean the data doesn't match this layout, so it is refused before the live
    // parts change.
    if (archive.Remaining() != 0)
        throw std::runtime_error(fmt::format("{} bytes follow the save data", archive.Remaining()));
    Adopt(std::move(fresh));
}

// Assigns into the existing objects, so pointers to a part stay valid and see the loaded values.
// Records inside can still be replaced: MinersSave takes over the loaded LevelSave pointers, so
// one copied out earlier no longer belongs to the save.
void SaveData::Adopt(Parts&& fresh) {
    *_parts.timers = std::move(*fresh.timers);
    *_parts.checks = std::move(*fresh.checks);
    *_parts.currency = std::move(*fresh.currency);
    *_parts.gameSettings = *fresh.gameSettings;
    *_parts.converters = std::move(*fresh.converters);
    *_parts.cashiers = std::move(*fresh.cashiers);
    *_parts.storageSaveData = std::move(*fresh.storageSaveData);
    *_parts.storageWorkersSave = std::move(*fresh.storageWorkersSave);
    *_parts.progressionSave = std::move(*fresh.progressionSave);
    *_parts.minersStorageSave = std::move(*fresh.minersStorageSave);
    *_parts.minersSave = std::move(*fresh.minersSave);
    *_parts.questsSaveData = std::move(*fresh.questsSaveData);
    *_parts.lockedPlacesSave = std::move(*fresh.lockedPlacesSave);
    *_parts.playerSave = std::move(*fresh.playerSave);
    *_parts.levelsSave = *fresh.levelsSave;
    *_parts.cookieSave = std::move(*fresh.cookieSave);
    *_parts.bossesSaves = std::move(*fresh.bossesSaves);
}

}  // namespace zorez::saves
