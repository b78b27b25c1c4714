#pragma once

namespace Corvane::Quarrow::Scripts::LevelEditor {

/// What a tap on the board does with one kind of piece. A mode button steps through these in order.
enum class EditMode { None, Adding, Removing };

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
