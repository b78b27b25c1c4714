#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Derives a password and a salt for each level, in the forms that the framework's encryptor takes.
namespace Corvane::Quarrow::Scripts::SecureKeyDerivator {

/// Changes with the end of the application's version. None for an empty name.
std::optional<std::string> GenerateLevelPassword(std::string_view levelName);

/// Base64, and the same in every version. None for an empty name.
std::optional<std::string> GenerateLevelSalt(std::string_view levelName);

const std::string& GetStoredKeyPiece();
std::string BytesToHex(std::string_view bytes);
std::string ReverseString(std::string_view text);

}  // namespace Corvane::Quarrow::Scripts::SecureKeyDerivator
