#pragma once

#include <string>
#include <string_view>

/// Texts kept encrypted in the preference store. A failure is logged, without the text.
namespace Kivra::GameServer::SecurePrefs {

/// `defaultValue` when the key is absent or its value cannot be decrypted.
std::string GetString(std::string_view key, std::string_view defaultValue);

void SetString(std::string_view key, std::string_view value);

void Save();

}  // namespace Kivra::GameServer::SecurePrefs
