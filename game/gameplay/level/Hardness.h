#pragma once

namespace Corvane::Quarrow::Scripts {

/// A level's difficulty. Level files hold the number.
enum class Hardness { Normal, Hard, Superhard };

}  // namespace Corvane::Quarrow::Scripts
