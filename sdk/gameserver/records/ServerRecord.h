#pragma once

#include "engine/json/FieldTable.h"
#include "sdk/core/Prelude.h"

namespace Kivra::GameServer {

/// The base of what the server sends, whose member names may come in another case.
struct ServerRecord {
    static constexpr bool kReadsKeysInAnyCase = true;
};

}  // namespace Kivra::GameServer
