#pragma once

#include <string>

#include "engine/json/FieldTable.h"
#include "sdk/core/ScriptableSetting.h"

namespace Kivra::GameServer {

/// The game-server client's settings asset. It is read afresh for every request.
class GameServerSetting final : public ScriptableSetting<GameServerSetting> {
public:
    std::string serverUrl = "https://game-server.invalid";
    std::string packageName = "com.example.game";
    std::string apiVersion = "3.0";
    bool enableValidation = true;
    int requestTimeoutSeconds = 20;
    /// 24 and 16 ASCII characters. Stored tokens can be read back only with the texts that they were stored with.
    std::string tokenStoreKey;
    std::string tokenStoreIv;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, serverUrl, packageName, apiVersion, enableValidation, requestTimeoutSeconds, tokenStoreKey,
                      tokenStoreIv);
    }
};

}  // namespace Kivra::GameServer
