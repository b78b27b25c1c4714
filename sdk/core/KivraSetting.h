/*
 * Holds the SDK's log level, which starts as Error, and lists it as a field of the settings
 * record.
 */
#pragma once

#include "sdk/core/ScriptableSetting.h"
#include "sdk/core/logging/Debugger.h"

namespace Kivra {

/// The SDK's own settings asset.
class KivraSetting final : public ScriptableSetting<KivraSetting> {
public:
    ELogLevel logLevel = ELogLevel::Error;

    ELogLevel LogLevel() const { return logLevel; }

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, logLevel); }
};

}  // namespace Kivra
