#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/json/SettingsAsset.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// The base of an SDK settings record `T`, read from "Settings/<T>.json" on first use and kept for the run. Unlike the
/// game's own settings it may be missing: callers test the result.
template <class T>
class ScriptableSetting : public Entity {
public:
    /// Where authoring tools create a missing asset.
    static constexpr std::string_view CREATE_PATH = "_Kivra/Resources/";

    static Ref<T> Instance() {
        if (!*_instance) *_instance = SettingsAsset::Load<T>();
        if (!*_instance) Log::Info("Failed to get instance of {}", ShortTypeName<T>());
        return _instance->get();
    }

    static bool IsExist() { return *_instance || SettingsAsset::Exists<T>(); }

    /// Only authoring tools create folders; the running game leaves its resources alone.
    static void EnsureDirectoryExists(std::string_view /*directory*/) {}

protected:
    ScriptableSetting() = default;

private:
    static inline PerRun<std::unique_ptr<T>> _instance;
};

}  // namespace Kivra
