#pragma once

#include <string>

#include "engine/json/Json.h"
#include "sdk/core/Prelude.h"

namespace Kivra::Adjust::JsonPrettyPrinter {

/// One member or item a line, indented by two blanks a level. Anything but an object with members gives "{}".
std::string PrettyFormatJson(const Json& object);

}  // namespace Kivra::Adjust::JsonPrettyPrinter
