/*
 * Converts identifiers by splitting them before capitals in SeparateWords and then adjusting the
 * letter case.
 */
#include "sdk/core/StringExtension.h"

#include "engine/core/Strings.h"

namespace Kivra::StringExtension {
namespace {

std::string SeparateWords(std::string_view input, char separator) {
    std::string words;
    for (const char letter : input) {
        // Runs of capitals are split too: "GetURL" becomes "get_u_r_l" in snake case.
        if (letter >= 'A' && letter <= 'Z' && !words.empty()) words += separator;
        words += letter;
    }
    return words;
}

}  // namespace

std::string PascalCaseToSnakeCase(std::string_view input) {
    return strings::ToLower(SeparateWords(input, '_'));
}

std::string CamelCaseToWords(std::string_view input) {
    // Empty input stays empty, as position 0 is valid for both calls.
    return SeparateWords(input, ' ').replace(0, 1, strings::ToUpper(input.substr(0, 1)));
}

}  // namespace Kivra::StringExtension
