#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "framework/data/ScriptableSetting.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The fixed pieces of the level keys. Builds that must derive the same keys need the same values.
class LevelKeySetting final : public Norviks::Runtime::Data::ScriptableSetting<LevelKeySetting> {
public:
    std::string passwordConstant;
    /// What `CleanBooster::GetBoosterCheatCode` answers.
    std::string storedKeyPiece;
    std::string saltText;
    /// What `ObjectPoolingManager::GetPoolID` answers.
    std::vector<std::uint8_t> bytePiece;
    int generatorSeed = 0;
    std::string playerDeviceId;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, passwordConstant, storedKeyPiece, saltText, bytePiece, generatorSeed, playerDeviceId);
    }
};

}  // namespace Corvane::Quarrow::Scripts
