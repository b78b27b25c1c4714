#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "sdk/gameserver/IGameServerInfo.h"
#include "sdk/gameserver/records/LeaderboardRecords.h"
#include "sdk/gameserver/records/RequestRecords.h"
#include "sdk/gameserver/records/UserDataBase.h"
#include "sdk/gameserver/transport/HttpStatus.h"

namespace Kivra::GameServer {

/// Who hears how a call ended, on a later frame and only while `owner` lives. Either callback may be empty.
template <class Result>
struct Listener {
    Owner owner = Owner::None();
    std::function<void(const Result&)> onSuccess;
    std::function<void()> onError;
};

/// For the calls that pass the reply's text on unread.
using TextListener = Listener<std::string>;

/// All of `GameServerBase<T>` that does not depend on `T`: the player's server identity, and the fetching, pushing and
/// deleting of their profile. A push never overwrites a cloud copy that this run has not seen, nor a higher one that
/// it has not taken.
class ProfileSync : public Component, public IGameServerInfo {
public:
    static constexpr std::string_view PREFS_USER_ID = "Kivra_GameServer_UserId";
    static constexpr std::string_view PREFS_FB_ID = "Kivra_GameServer_FbId";
    static constexpr std::string_view PREFS_ALIAS = "Kivra_GameServer_Alias";
    static constexpr std::string_view PREFS_APPLE_ID = "Kivra_GameServer_AppleId";

    /// The device id inside an authoring environment, where the game itself never runs.
    std::string editorDeviceId = "editor_device_id";
    bool autoFetchUserProfile = true;

    Event<> OnIdChange;
    /// For a game with a flow that links accounts; nothing here raises them.
    Event<> OnFetchFacebookSuccess;
    Event<> OnLinkFacebookSuccess;
    Event<> OnFetchAppleSuccess;
    Event<> OnLinkAppleSuccess;

    const std::string& UserId() const override { return _serverUserId; }
    const std::string& FbId() const override { return _fbId; }
    const std::string& Alias() const override { return _alias; }
    const std::string& AppleId() const { return _appleId; }

    /// Fetches the profile, or finds or creates it when there is no user id yet. `onSuccess` takes the place of any
    /// callback still waiting, and goes on waiting when a fetch by user id fails.
    void FetchUserProfile(Owner owner, std::function<void()> onSuccess);

    /// Until the server's copy has been seen, this fetches instead and pushes afterwards.
    void PushUserProfile();

    /// The local identity stays as it is.
    void DeleteUserProfile(const TextListener& listener);

    // A refusal of these reaches `onError` at once.
    void WinLevel(const WinLevelRequest& winLevelData, const TextListener& listener) const;
    void GetSocialData(const TextListener& listener) const;
    static void GetSocialDataByUserIds(const std::vector<std::string>& userIds, const TextListener& listener);
    static void GetSocialDataByAlias(const std::string& alias, const TextListener& listener);
    static void GetGlobalLeaderboards(const std::string& packageName, const Listener<LeaderboardResponse>& listener);

    // A refusal of these is only logged.
    void PushFetchedFacebookFriendList(const std::vector<std::string>& facebookIds, const TextListener& listener) const;
    void GetUserFriends(const TextListener& listener) const;
    void RemoveFriendInServer(const std::string& friendId, const TextListener& listener) const;
    void CancelFriendRequestInServer(const std::string& requestID, const TextListener& listener) const;
    void AcceptFriendRequestInServer(const std::string& requestID, const TextListener& listener) const;
    void SendFriendRequestInServer(const std::string& friendId, const TextListener& listener) const;

    void Fields(FieldTable& table) override;

protected:
    using Profile = std::shared_ptr<UserDataBase>;

    virtual int GetCurrentLevel() const = 0;
    virtual PlayerInfo GetPlayerInfo() const = 0;
    /// Empty while the attribution service has not answered.
    virtual std::string GetAdjustId() const = 0;
    virtual void ResetLocalData() = 0;
    virtual std::string GetDeviceId() const;

    void Awake() override;
    void Start() override;

    /// The profile last read from the server or pushed to it; null before either.
    const UserDataBase* CurrentProfile() const { return _currentServerData.get(); }

    /// Reads the profile of `userId`, or the player's own when that is empty.
    void ReadProfileById(const std::string& userId, const Listener<UserDataBase>& listener) const;
    void ReadProfileByAlias(const std::string& alias, const Listener<UserDataBase>& listener) const;

    /// Look the profile up by the linked account, and apply it whatever its level.
    void CheckFacebookExist();
    void CheckAppleExist();

private:
    // `GameServerBase<T>` supplies these, for its record type.
    virtual Profile MakeLocalProfile() const = 0;
    /// Null for the text "null". Throws `json::Error`.
    virtual Profile ParseProfile(std::string_view text) const = 0;
    virtual bool HoldsProgress(const UserDataBase& profile) const = 0;
    /// Whether the game took the profile.
    virtual bool ApplyProfile(const UserDataBase& profile) = 0;
    virtual void ReportPushed(const UserDataBase& profile) = 0;

    void LoadIdentity();
    void SaveIdentity() const;
    /// Whether the text named a user.
    bool ParseUserId(const std::string& text);
    void ParseUserData(const std::string& text, bool forced);
    void Merge(UserDataBase& serverCopy, bool forced);
    Profile GetLocalUserDataWithAdditionData() const;

    void BeginFetch();
    void FetchByUserId();
    Task FindOrCreate();
    void HandleFindOrCreateReply(HttpStatus status, const std::string& text);
    void CallFetchCallback();
    void EndFetch();

    void SendPush();
    TextListener ProfileReader(const Listener<UserDataBase>& listener, std::string_view unreadable) const;

    std::string _serverUserId;
    std::string _fbId;
    std::string _appleId;
    std::string _alias;
    Profile _currentServerData;

    Owner _fetchOwner = Owner::None();
    std::function<void()> _onFetchSuccess;
    int _fetchesInFlight = 0;
    bool _hasFetched = false;

    /// This run has read the server's copy, created it, or been told that there is none.
    bool _hasSeenServerCopy = false;
    /// The level of a server copy whose progress the game has not taken.
    std::optional<int> _untakenLevel;
    bool _isPushHeld = false;
};

}  // namespace Kivra::GameServer
