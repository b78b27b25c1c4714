#pragma once

#include <concepts>

#include "sdk/gameserver/ProfileSync.h"

namespace Kivra::GameServer {

/// The base of a game's binding to the game server, whose profile document is a `T`.
template <std::derived_from<UserDataBase> T>
class GameServerBase : public ProfileSync {
public:
    Event<const T&> OnUserDataPushed;
    /// Raised when a fetched profile is offered to the game.
    Event<const T&> OnUserDataFetched;

    /// The profile last read from the server or pushed to it; null before either.
    const T* CurrentServerData() const { return static_cast<const T*>(CurrentProfile()); }

    /// An empty `userId` asks for the player's own profile.
    void GetUserProfile(const std::string& userId, const Listener<T>& listener) const {
        ReadProfileById(userId, Widen(listener));
    }

    void FindProfileByAlias(const std::string& alias, const Listener<T>& listener) const {
        ReadProfileByAlias(alias, Widen(listener));
    }

protected:
    /// A new record with the game's data in its `GameDatas`.
    virtual T GetLocalUserData() const = 0;

    /// Whether the record holds progress that a push would destroy.
    virtual bool HasGameData(const T& userData) const = 0;

    /// Offers a fetched profile to the game, which answers whether it took it. May throw when it cannot be read.
    virtual bool HandleGetNewUserData(const T& userData) = 0;

private:
    static const T& Narrow(const UserDataBase& profile) { return static_cast<const T&>(profile); }

    static Listener<UserDataBase> Widen(const Listener<T>& listener) {
        const auto onSuccess = [typed = listener.onSuccess](const UserDataBase& profile) {
            if (typed) typed(Narrow(profile));
        };
        return {listener.owner, onSuccess, listener.onError};
    }

    Profile MakeLocalProfile() const final { return std::make_shared<T>(GetLocalUserData()); }
    Profile ParseProfile(std::string_view text) const final { return json::FromText<std::shared_ptr<T>>(text); }
    bool HoldsProgress(const UserDataBase& profile) const final { return HasGameData(Narrow(profile)); }
    void ReportPushed(const UserDataBase& profile) final { OnUserDataPushed.Raise(Narrow(profile)); }

    bool ApplyProfile(const UserDataBase& profile) final {
        OnUserDataFetched.Raise(Narrow(profile));
        return HandleGetNewUserData(Narrow(profile));
    }
};

}  // namespace Kivra::GameServer
