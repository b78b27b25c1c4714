#pragma once

#include <string>

namespace Kivra::GameServer {

/// A reply may carry any other number too.
enum class HttpStatus {
    NoReply = 0,
    OK = 200,
    Created = 201,
    MultipleChoices = 300,
    Unauthorized = 401,
    NotFound = 404
};

/// The standard reason phrase without its spaces, or the number of a status that has none.
std::string StatusName(HttpStatus status);

}  // namespace Kivra::GameServer
