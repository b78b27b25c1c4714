#pragma once

#include "contentgen/levels/model/Rules.h"

/// Proofs that something cannot be done. Each plays a game that is kinder than the real one, in which seats never
/// fill up and some stop being obstacles; what is out of reach there is out of reach in the real game too.
namespace contentgen::levels {

/// Settlers and seats that stay out of play even when every seat that can be picked makes way. Above 0, nobody wins.
int PiecesOutOfReach(const Rules& rules);

/// True when the puzzle cannot be won by drags that each collect somebody, wherever those drags end.
bool NeedsClearingMove(const Rules& rules);

}  // namespace contentgen::levels
