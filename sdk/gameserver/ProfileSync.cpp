/*
 * Keeps the player's ids and profile in step with the server. `BeginFetch` asks by user id when
 * one is saved and otherwise finds or creates a record; a profile in the reply goes through
 * `ParseUserData` and `Merge`. A push asked for before the server's copy has been seen is held,
 * and `EndFetch` sends it once `_hasSeenServerCopy` is set. A started fetch must therefore reach
 * `EndFetch` exactly once, however it ends.
 */
#include "sdk/gameserver/ProfileSync.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "sdk/gameserver/records/UserIdentityData.h"
#include "sdk/gameserver/transport/GameClientApi.h"

namespace Kivra::GameServer {

using platform::Prefs;

namespace {

constexpr double kLongestWaitForAdjustIdSeconds = 20;

/// Whether that changed the field.
bool Take(std::string& field, const std::string& value) {
    return std::exchange(field, value) != value;
}

}  // namespace

void ProfileSync::Awake() {
    IGameServerInfo::Register(this);
    LoadIdentity();  // another component's start may fetch before this one's
}

void ProfileSync::Start() {
    if (autoFetchUserProfile) FetchUserProfile(this, {});
}

std::string ProfileSync::GetDeviceId() const {
    return platform::Device::Get().Info().uniqueId;
}

void ProfileSync::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, editorDeviceId, autoFetchUserProfile);
    table.AddComputed("serverUserId", _serverUserId);
    table.AddComputed("fbId", _fbId);
    table.AddComputed("appleId", _appleId);
    table.AddComputed("alias", _alias);
}

void ProfileSync::LoadIdentity() {
    const Prefs& prefs = Prefs::Get();
    _serverUserId = prefs.GetString(PREFS_USER_ID);
    _fbId = prefs.GetString(PREFS_FB_ID);
    _alias = prefs.GetString(PREFS_ALIAS);
    _appleId = prefs.GetString(PREFS_APPLE_ID);
}

void ProfileSync::SaveIdentity() const {
    Prefs& prefs = Prefs::Get();
    prefs.SetString(PREFS_USER_ID, _serverUserId);
    prefs.SetString(PREFS_FB_ID, _fbId);
    prefs.SetString(PREFS_ALIAS, _alias);
    prefs.SetString(PREFS_APPLE_ID, _appleId);
}

void ProfileSync::FetchUserProfile(Owner owner, std::function<void()> onSuccess) {
    _fetchOwner = owner;
    _onFetchSuccess = std::move(onSuccess);
    BeginFetch();
}

void ProfileSync::BeginFetch() {
    ++_fetchesInFlight;
    _hasFetched = true;
    if (_serverUserId.empty()) {
        StartRoutine(FindOrCreate());
    } else {
        FetchByUserId();
    }
}

void ProfileSync::FetchByUserId() {
    const auto onSuccess = [this](const std::string& text) {
        // The order matters: the merge comes first so that the callback sees its result, and
        // `EndFetch` last so that a held push carries what the game has just taken.
        ParseUserData(text, false);
        CallFetchCallback();
        EndFetch();
    };
    const auto onError = [this](HttpStatus status, const std::string& error) {
        Log::Error("Failed to get user profile by user ID: {} {}", error, StatusName(status));
        // A missing profile is an answer too: there is nothing to overwrite, so a held push may
        // go. Other errors leave it held.
        if (status == HttpStatus::NotFound) _hasSeenServerCopy = true;
        EndFetch();
    };
    GameClientApi::GetOwnUserProfile(_serverUserId, {this, onSuccess, onError});
}

Task ProfileSync::FindOrCreate() {
    std::string adjustId = GetAdjustId();
    const double deadline = Time::Now() + kLongestWaitForAdjustIdSeconds;
    while (adjustId.empty()) {
        if (Time::Now() > deadline) {
            // Giving up must still end the fetch, or the count would never return to zero and no
            // push could start a new one.
            CallFetchCallback();
            EndFetch();
            co_return;
        }
        adjustId = GetAdjustId();
        co_await Delay(1s);
    }
    const Profile record = GetLocalUserDataWithAdditionData();
    // Set here because the helper above fills the adjust id only once a server copy without one is
    // known.
    record->AdjustId = adjustId;
    GameClientApi::FindOrCreateUserData(
        *record, {.owner = this, .onResult = std::bind_front(&ProfileSync::HandleFindOrCreateReply, this)});
}

void ProfileSync::HandleFindOrCreateReply(HttpStatus status, const std::string& text) {
    if (status == HttpStatus::OK) {
        ParseUserData(text, false);
    } else if (status == HttpStatus::Created) {
        _hasSeenServerCopy |= ParseUserId(text);
    } else {
        Log::Error("[API]Error {} , {}.", StatusName(status), text);
    }
    CallFetchCallback();
    EndFetch();
}

void ProfileSync::CallFetchCallback() {
    // Emptied before the call, so that a callback that starts a new fetch does not lose the one it
    // passes in.
    const std::function<void()> onSuccess = std::exchange(_onFetchSuccess, {});
    if (onSuccess && _fetchOwner.IsAlive()) Guarded("a profile fetch's callback", onSuccess);
}

void ProfileSync::EndFetch() {
    --_fetchesInFlight;
    if (_isPushHeld && _hasSeenServerCopy) PushUserProfile();
}

bool ProfileSync::ParseUserId(const std::string& text) {
    std::optional<UserIdentityData> identity;
    try {
        if (text.empty()) throw json::Error("Empty result");
        json::Overwrite(text, identity);
    } catch (const json::Error& error) {
        Log::Error("Failed to parse user ID: {}", error.what());
        return false;
    }
    if (!identity) return false;

    const std::string& userId = identity->Id.Oid;
    // A reply that names a user counts as a change even when the id is the same, so `OnIdChange`
    // can be raised again for the same player.
    bool changed = !userId.empty();
    if (changed) {
        if (!_serverUserId.empty() && _serverUserId != userId) Log::Error("Error 2 UserId !");
        _serverUserId = userId;
    }
    // `|=` runs `Take` each time; with `||` an earlier change would leave the later ids unread.
    changed |= Take(_fbId, identity->FbId);
    changed |= Take(_appleId, identity->AppleId);
    changed |= Take(_alias, identity->Alias);
    if (changed) {
        SaveIdentity();
        OnIdChange.Raise();
    }
    return !userId.empty();
}

void ProfileSync::ParseUserData(const std::string& text, bool forced) {
    if (text.empty()) {
        Log::Error("Failed to get profile: ");
        return;
    }
    // Taken first, so the user id is kept even when the rest of the profile cannot be read.
    const bool namesUser = ParseUserId(text);
    try {
        const Profile serverCopy = ParseProfile(text);
        _currentServerData = serverCopy;
        if (!serverCopy) return;
        // Any JSON object reads as a profile, also an error page that says nothing about the real one.
        _hasSeenServerCopy |= namesUser || HoldsProgress(*serverCopy);
        Merge(*serverCopy, forced);
    } catch (const std::exception& error) {
        // Also reached by what the game's hooks throw, so that the caller still gets to
        // `EndFetch`.
        Log::Error("Failed to parse user data: {}", error.what());
    }
}

void ProfileSync::Merge(UserDataBase& serverCopy, bool forced) {
    // With the server at 12 with progress and this device at 10, `_untakenLevel` becomes 12. If
    // the game declines, pushes are refused until the device reaches 12 itself; if it takes the
    // profile, the mark is cleared.
    const bool isAhead = serverCopy.Level > GetCurrentLevel();
    // Noted first, because the hooks below may throw.
    if (isAhead && HoldsProgress(serverCopy)) _untakenLevel = serverCopy.Level;
    serverCopy.OnAfterDeserialization();
    if ((isAhead || forced) && ApplyProfile(serverCopy)) _untakenLevel.reset();
}

ProfileSync::Profile ProfileSync::GetLocalUserDataWithAdditionData() const {
    Profile record = MakeLocalProfile();
    record->Level = GetCurrentLevel();
    record->DeviceId = GetDeviceId();
    record->PlayerInfo = GetPlayerInfo();
    if (_currentServerData && _currentServerData->AdjustId.empty()) record->AdjustId = GetAdjustId();
    return record;
}

void ProfileSync::PushUserProfile() {
    _isPushHeld = !_hasSeenServerCopy;
    if (_serverUserId.empty()) {
        Log::Error("Cannot push user profile: User ID is empty");
        // Without an id a push only repeats a fetch; it never makes the first one, which is left
        // to `FetchUserProfile`.
        if (_hasFetched && _fetchesInFlight == 0) BeginFetch();
    } else if (_isPushHeld) {
        if (_fetchesInFlight == 0) BeginFetch();
    } else if (_untakenLevel > GetCurrentLevel()) {
        // An empty `_untakenLevel` compares less than any level, so this is reached only with an
        // untaken copy that is ahead.
        Log::Warning("The profile is not pushed: the server's copy is ahead of this device's.");
    } else {
        SendPush();
    }
}

void ProfileSync::SendPush() {
    const Profile record = GetLocalUserDataWithAdditionData();
    record->OnBeforeSerialization();
    const auto onSuccess = [this, record](const std::string& /*text*/) {
        _currentServerData = record;
        ReportPushed(*record);
    };
    const auto onError = [](HttpStatus status, const std::string& error) {
        // The push is not held for another try; the game has to push again.
        Log::Error("Failed to push user profile: {} {}", StatusName(status), error);
    };
    GameClientApi::PushUserData(_serverUserId, record, {this, onSuccess, onError}, true);
}

}  // namespace Kivra::GameServer
