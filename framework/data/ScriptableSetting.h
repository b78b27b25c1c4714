#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/json/SettingsAsset.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Data {

/// The base of a record `T` that the game cannot do without. It is read from "Settings/<T>.json" on first use and kept
/// for the run.
template <class T>
class ScriptableSetting : public Entity {
public:
    /// Throws when the asset is missing or malformed.
    static T& Instance() {
        if (!*_instance) Load();
        return **_instance;
    }

    static bool IsExist() { return SettingsAsset::Exists<T>(); }

protected:
    ScriptableSetting() = default;

    /// Once, after the fields have been read; `Instance` already answers with this asset.
    virtual void OnLoaded() {}

private:
    static void Load() {
        *_instance = SettingsAsset::Load<T>();
        if (!*_instance) {
            throw std::runtime_error(
                fmt::format("Scriptable setting for {} must be create before use!", TypeName<T>()));
        }
        static_cast<ScriptableSetting&>(**_instance).OnLoaded();
    }

    static inline PerRun<std::unique_ptr<T>> _instance;
};

}  // namespace Norviks::Runtime::Data
