#pragma once

#include <string>

#include "sdk/core/services/IGlobalService.h"

namespace Kivra::GameServer {

/// Who the player is to the game server. Each text is empty until the server has said.
class IGameServerInfo : public IGlobalService<IGameServerInfo> {
public:
    virtual const std::string& UserId() const = 0;
    virtual const std::string& FbId() const = 0;
    virtual const std::string& Alias() const = 0;
};

}  // namespace Kivra::GameServer
