#pragma once

#include <string>

#include "sdk/gameserver/records/ServerRecord.h"

namespace Kivra::GameServer {

struct IdData : ServerRecord {
    /// The server user id.
    std::string Oid;

    void Fields(FieldTable& table) { table.Add("$oid", Oid); }
};

/// Who a profile belongs to. A profile reply carries these members beside those of the document.
struct UserIdentityData : ServerRecord {
    IdData Id;
    std::string Alias;
    std::string FbId;
    std::string AppleId;

    void Fields(FieldTable& table) {
        table.Add("_id", Id);
        ENGINE_FIELDS(table, Alias, FbId, AppleId);
    }
};

}  // namespace Kivra::GameServer
