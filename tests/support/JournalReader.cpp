#include "tests/support/JournalReader.h"

#include <fstream>

namespace testing {

std::vector<nlohmann::ordered_json> ReadJournal(const std::filesystem::path& dataFolder, std::string_view service,
                                                std::string_view call) {
    std::vector<nlohmann::ordered_json> entries;
    std::ifstream journal(dataFolder / "journal.jsonl");
    // A line without its end is one that another process is still writing.
    for (std::string line; std::getline(journal, line) && !journal.eof();) {
        auto entry = nlohmann::ordered_json::parse(line);
        if ((service.empty() || entry["service"] == service) && (call.empty() || entry["call"] == call)) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace testing
