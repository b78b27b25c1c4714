#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/ScriptableSetting.h"
#include "game/data/save/DataContainer.h"
#include "game/data/save/SaveData.h"

namespace Corvane::Quarrow::Scripts {

enum class SaveType {
    PlayerPref,
    File,   ///< not supported: every operation throws
    Cloud,  ///< the preference store and the game server
};

/// Keeps the player's progress across runs, as one text in the preference store and in cloud mode also on the game
/// server. Nothing is saved before the earlier save has been read.
class DataManager final : public Norviks::Runtime::Data::ScriptableSetting<DataManager> {
public:
    DataManager();

    std::string playerPrefKey = "SaveData";
    SaveType saveType = SaveType::PlayerPref;
    std::vector<Ref<DataContainer>> dataContainers;

    void Init();

    /// An unreadable save is set aside under `playerPrefKey` + ".damaged", and the run goes on as a first start.
    void Load();

    void Save();

    /// Throws in any mode but `PlayerPref`.
    void Delete() const;

    /// The local data has been applied, so saving is allowed.
    bool Loaded() const { return _loaded; }

    /// The data is final for this run: no cloud copy will replace it any more.
    bool CloudLoaded() const { return _cloudLoaded; }
    void SetCloudLoaded(bool isLoaded) { _cloudLoaded = isLoaded; }

    bool IsFirstSessionInDay() const { return _isFirstSessionInDay; }
    bool IsNewSession() const { return _isNewSession; }

    /// From the save to its loading; negative when the clock was set back in between.
    platform::TimeSpan OfflineTimeSpan() const { return _offlineTimeSpan; }

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, playerPrefKey, saveType); }

private:
    void LoadLocal();
    std::optional<SaveData> ReadSave() const;
    void MeasureAbsence(const SaveData& save);
    void SaveLocal() const;

    platform::TimeSpan _offlineTimeSpan{};
    bool _isFirstSessionInDay = false;
    bool _isNewSession = false;
    bool _loaded = false;
    bool _cloudLoaded = false;
};

}  // namespace Corvane::Quarrow::Scripts
