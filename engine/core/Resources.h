#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, by name: a relative path with its extension, such as "Art/Icons/Coin.svg".
/// A name that is absolute or has a ".." segment counts as missing.
namespace engine::Resources {

/// The folders to search, in order. They belong to the process and outlast a run.
void SetFolders(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& Folders();

std::optional<std::filesystem::path> Find(std::string_view name);

/// The file's bytes; none when it is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);

/// Like `Read`, for a file that the game cannot do without: throws, naming it.
std::string Require(std::string_view name);

/// The sorted names of the files directly inside `folder`, from all search folders.
std::vector<std::string> List(std::string_view folder);

}  // namespace engine::Resources
