#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "engine/json/FieldTable.h"

/// A settings asset is a record that ships as the resource "Settings/<its class name>.json".
namespace engine::SettingsAsset {

template <class T>
std::string ResourceName() {
    return "Settings/" + ShortTypeName<T>() + ".json";
}

template <class T>
bool Exists() {
    return Resources::Find(ResourceName<T>()).has_value();
}

/// Null when the asset is missing. Throws `json::Error`, naming the asset, when it is malformed.
template <Record T>
std::unique_ptr<T> Load() {
    const std::optional<std::string> text = Resources::Read(ResourceName<T>());
    if (!text) return nullptr;
    auto asset = std::make_unique<T>();
    try {
        json::Overwrite(*text, *asset);
    } catch (const json::Error& error) {
        throw json::Error(fmt::format("{}: {}", ResourceName<T>(), error.what()));
    }
    return asset;
}

}  // namespace engine::SettingsAsset
