#pragma once

#include "sdk/core/console/IDebuggerCategory.h"
#include "sdk/gameserver/IGameServerInfo.h"

namespace Kivra::GameServer {

/// The debug console's box for who this player is on the game server.
class GameServerDebugger final : public DebuggerCategoryT<GameServerDebugger> {
public:
    std::vector<DebuggerField> Fields() const override {
        const Ref<IGameServerInfo> info = IGameServerInfo::Exist() ? IGameServerInfo::Global() : nullptr;
        return {{"Server User ID", info ? info->UserId() : ""},
                {"Facebook ID", info ? info->FbId() : ""},
                {"Alias", info ? info->Alias() : ""}};
    }
};

}  // namespace Kivra::GameServer
