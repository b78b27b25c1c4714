/*
 * Translates a numeric HTTP status into a readable name by searching a fixed table. The table
 * covers many more statuses than the enum names, because a reply's number may be cast to the enum
 * without having an enumerator.
 */
#include "sdk/gameserver/transport/HttpStatus.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Kivra::GameServer {

namespace {

// The name is a view of a string literal, which lives as long as the program, so the table owns no
// memory.
struct NamedStatus {
    int number;
    std::string_view name;
};

// clang-format off
constexpr auto kNames = std::to_array<NamedStatus>({
    {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"}, {204, "NoContent"},
    {205, "ResetContent"}, {206, "PartialContent"}, {207, "MultiStatus"}, {208, "AlreadyReported"}, {226, "IMUsed"},
    {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
    {305, "UseProxy"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"},
    {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"}, {405, "MethodNotAllowed"},
    {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"}, {409, "Conflict"},
    {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"}, {413, "PayloadTooLarge"},
    {414, "URITooLong"}, {415, "UnsupportedMediaType"}, {416, "RangeNotSatisfiable"}, {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {423, "Locked"}, {424, "FailedDependency"},
    {425, "TooEarly"}, {426, "UpgradeRequired"}, {428, "PreconditionRequired"}, {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"}, {451, "UnavailableForLegalReasons"}, {500, "InternalServerError"},
    {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"}, {504, "GatewayTimeout"},
    {505, "HTTPVersionNotSupported"}, {506, "VariantAlsoNegotiates"}, {507, "InsufficientStorage"},
    {508, "LoopDetected"}, {510, "NotExtended"}, {511, "NetworkAuthenticationRequired"},
});
// clang-format on

}  // namespace

std::string StatusName(HttpStatus status) {
    // The search goes by number, so a status without an enumerator can still be found: 503 gives
    // "ServiceUnavailable".
    const int number = static_cast<int>(status);
    // Compares only the `number` member and stops at the first match, so the order of the table
    // does not matter, but a repeated number would hide the later entry.
    const auto* found = std::ranges::find(kNames, number, &NamedStatus::number);
    // A number outside the table becomes its digits: 306 gives "306", and `NoReply` gives "0". The
    // end must be tested before `found` is read, since it points past the last entry.
    return found == kNames.end() ? std::to_string(number) : std::string(found->name);
}

}  // namespace Kivra::GameServer
