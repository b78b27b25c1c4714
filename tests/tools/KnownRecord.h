#pragma once

#include "engine/core/Files.h"
#include "game/gameplay/level/LevelData.h"
#include "tests/support/ProjectFolder.h"

namespace testing {

/// The level that a sample stage or old config must convert to, as text so that a failure shows the difference. The
/// records in "converted" were not written by the importers, and a new sample needs one too.
inline std::string KnownRecordOf(const std::filesystem::path& sample) {
    using namespace engine;
    const std::string text = files::Read(ProjectFolder() / "tests/tools/converted" / sample.filename()).value();
    return json::ToText(json::FromText<Corvane::Quarrow::Scripts::LevelData>(text), json::Style::Pretty);
}

}  // namespace testing
