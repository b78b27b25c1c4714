#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/json/Json.h"
#include "tests/support/Dice.h"

/// libFuzzer's own mutation, of bytes in place. Gives the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace testing::fuzz {

/// Changes a few of a document's values, also inside strings that hold JSON themselves. Changed bytes seldom get past
/// the parser, and a run that builds a board is too slow to spend on those; these changes mostly keep their types.
void Mutate(engine::Json& document, Dice& dice);

}  // namespace testing::fuzz
