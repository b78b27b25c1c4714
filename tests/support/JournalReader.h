#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing {

/// The journal entries of a data folder, oldest first. An empty `service` or `call` matches any.
std::vector<nlohmann::ordered_json> ReadJournal(const std::filesystem::path& dataFolder, std::string_view service = {},
                                                std::string_view call = {});

}  // namespace testing
