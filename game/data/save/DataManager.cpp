/*
 * Turns the data containers into one text in the preference store and back. `Load` resets the
 * containers, checks the stored text as a whole, measures the time away, and then overwrites them
 * and calls `OnDataLoaded`. `Save` does nothing until a load has got that far, so defaults cannot
 * replace progress that was not read yet. Cloud mode does the local work first and then turns to
 * the game server.
 */
#include "game/data/save/DataManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/data/IAppSession.h"
#include "game/data/player/PlayerData.h"
#include "game/data/save/ICloudSave.h"
#include "platform/Prefs.h"

namespace Corvane::Quarrow::Scripts {

using platform::DateTime;
using platform::Prefs;

namespace {

[[noreturn]] void ThrowNotImplemented() {
    throw std::logic_error("The operation is not implemented for this save type.");
}

}  // namespace

// A container's position here is its position in the save, so reordering would hand one container
// another's text.
DataManager::DataManager() : dataContainers{&PlayerData::Current()} {}

void DataManager::Init() {
    _loaded = false;
    _cloudLoaded = false;
}

void DataManager::Load() {
    // Without a usable save, nothing overwrites these defaults.
    for (const Ref<DataContainer> container : dataContainers) container->ResetDefault();

    switch (saveType) {
        case SaveType::PlayerPref:
            LoadLocal();
            _cloudLoaded = true;
            break;
        case SaveType::Cloud:
            LoadLocal();
            ICloudSave::Global()->FetchUserProfile(this, [this] { _cloudLoaded = true; });
            break;
        case SaveType::File: ThrowNotImplemented();
    }
}

void DataManager::LoadLocal() {
    if (!_loaded) _isNewSession = true;

    const std::optional<SaveData> save = ReadSave();
    if (save) {
        // Comes before `OnDataLoaded`, so a container can already ask for the absence there.
        MeasureAbsence(*save);
    } else {
        _isFirstSessionInDay = true;
        _isNewSession = true;
    }
    for (std::size_t i = 0; i < dataContainers.size(); ++i) {
        if (save) json::Overwrite(save->serializableObjectDatas[i], *dataContainers[i]);
        dataContainers[i]->OnDataLoaded();
    }
    // Set last, so a `Save` called from `OnDataLoaded` during the first load is dropped.
    _loaded = true;
}

std::optional<SaveData> DataManager::ReadSave() const {
    const std::string text = Prefs::Get().GetString(playerPrefKey);
    if (text.empty()) return std::nullopt;
    try {
        auto save = json::FromText<SaveData>(text);
        // Surplus entries are ignored; with too few, the indexing below would run past the end.
        if (save.serializableObjectDatas.size() < dataContainers.size()) throw json::Error("too few entries");
        for (std::size_t i = 0; i < dataContainers.size(); ++i) {
            dataContainers[i]->CheckText(save.serializableObjectDatas[i]);
        }
        return save;
    } catch (const json::Error& error) {
        const std::string damagedKey = playerPrefKey + ".damaged";
        Log::Error("[DataManager] The save cannot be read ({}). It is kept under \"{}\".", error.what(), damagedKey);
        // Kept apart because the next `Save` overwrites the main key. A later damaged save
        // replaces this copy.
        Prefs::Get().SetString(damagedKey, text);
        return std::nullopt;
    }
}

void DataManager::MeasureAbsence(const SaveData& save) {
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> stamp = DateTime::Parse(save.saveTimeStamp);
    if (!stamp) Log::Warning("[DataManager] The save's time stamp cannot be read; no time counts as passed.");

    // An unreadable stamp counts as now, which makes the absence zero.
    const DateTime savedAt = stamp.value_or(now);
    _offlineTimeSpan = now - savedAt;
    // Compares dates, not hours: saved at 23:50 and loaded at 00:10, the day is new after 20
    // minutes.
    if (_isNewSession) _isFirstSessionInDay = now.CalendarDate() > savedAt.CalendarDate();
}

void DataManager::Save() {
    if (!_loaded || (IAppSession::Exist() && IAppSession::Global()->BypassSavingThisSession())) return;
    Log::Info("DataManager.Save() called");

    switch (saveType) {
        case SaveType::PlayerPref: SaveLocal(); break;
        case SaveType::Cloud:
            SaveLocal();
            ICloudSave::Global()->PushUserProfile();
            break;
        case SaveType::File: ThrowNotImplemented();
    }
}

void DataManager::SaveLocal() const {
    SaveData save;
    save.saveTimeStamp = DateTime::Now().ToRoundTripText();
    for (const Ref<DataContainer> container : dataContainers) {
        container->OnBeforeSave();
        save.serializableObjectDatas.push_back(json::ToText(*container));
    }
    Prefs::Get().SetString(playerPrefKey, json::ToText(save));
}

void DataManager::Delete() const {
    if (saveType == SaveType::File || saveType == SaveType::Cloud) ThrowNotImplemented();
    // The containers keep their values and saving stays allowed, so a later `Save` writes the text
    // again.
    Prefs::Get().DeleteKey(playerPrefKey);
}

}  // namespace Corvane::Quarrow::Scripts
