/*
 * Decides which list of level names is active and brings the lists up to date from remote
 * configuration. `InitializeLevelSets` and `SwitchLevelSet` both copy the active names first, make
 * their changes, and then let `AdoptActiveSet` compare old with new; the selection state is thrown
 * away only if the names differ. An empty remote text leaves the stored set as it was. The
 * authoring operations do nothing here but warn.
 */
#include "game/data/Database.h"

#include "engine/core/Log.h"
#include "game/data/Configurations.h"

namespace Corvane::Quarrow::Scripts {

namespace {

void WarnAuthoringOnly(std::string_view operation) {
    Log::Warning("[Database] {} is available in the authoring environment alone.", operation);
}

}  // namespace

const std::vector<std::string>& Database::Levels() const {
    const VariantSet* testSet = ChosenTestSet();
    return (testSet ? *testSet : levelBaseVariants).levels;
}

const VariantSet* Database::ChosenTestSet() const {
    // The choice counts from 1: with two test sets, 2 picks the element at 1, while 3 is out of
    // range and falls back to the base set.
    if (useTestVariants <= 0 || useTestVariants > std::ssize(levelTestVariants)) return nullptr;
    const VariantSet& set = levelTestVariants[static_cast<std::size_t>(useTestVariants - 1)];
    return set.levels.empty() ? nullptr : &set;
}

void Database::InitializeLevelSets() {
    // A copy, not a reference, since the calls below may rewrite the very list that `Levels`
    // returns.
    const std::vector<std::string> previousLevels = Levels();
    useTestVariants = Configurations::USE_TEST_VARIANT();
    ApplyLevelBaseVariantsFromConfig();
    ApplyLevelTestVariantFromConfig(0, Configurations::LEVEL_LIST_VARIANT_1(), jsonToImportVariant1);
    ApplyLevelTestVariantFromConfig(1, Configurations::LEVEL_LIST_VARIANT_2(), jsonToImportVariant2);
    ApplyLevelTestVariantFromConfig(2, Configurations::LEVEL_LIST_VARIANT_3(), jsonToImportVariant3);
    AdoptActiveSet(previousLevels);
}

void Database::SwitchLevelSet(int levelSet) {
    Log::Info("[Database] SwitchLevelSet to useTestVariants={}", levelSet);
    const std::vector<std::string> previousLevels = Levels();
    useTestVariants = levelSet;
    AdoptActiveSet(previousLevels);
}

void Database::AdoptActiveSet(const std::vector<std::string>& previousLevels) {
    // The number itself is left as it is; `ChosenTestSet` looks again on each call, so a set
    // filled later comes into use.
    if (useTestVariants > 0 && !ChosenTestSet()) {
        Log::Warning("[Database] Test level set {} is missing or empty; using the base set.", useTestVariants);
    }
    // Queued and pooled indices mean nothing in another list.
    if (Levels() != previousLevels) _selection = {};
}

void Database::ApplyLevelBaseVariantsFromConfig() {
    const std::string& configJson = Configurations::LEVEL_LIST_BASE();
    if (configJson.empty()) {
        Log::Warning("[Database] Remote level list config is empty; using serialized base variants.");
        return;
    }
    jsonToImport = configJson;
    if (levelBaseVariants.TryApplyVariantJson(configJson, "levelBaseVariants")) {
        Log::Info("[Database] Level base variants synced from remote config.");
    }
}

void Database::ApplyLevelTestVariantFromConfig(std::size_t variantIndex, const std::string& configJson,
                                               std::string& cacheField) {
    const std::string contextLabel = fmt::format("levelTestVariants[{}]", variantIndex);
    if (configJson.empty()) {
        Log::Info("[Database] Remote level list config is empty for {}; skipping.", contextLabel);
        return;
    }
    cacheField = configJson;
    if (EnsureLevelTestVariant(variantIndex).TryApplyVariantJson(configJson, contextLabel)) {
        Log::Info("[Database] {} synced from remote config.", contextLabel);
    }
}

VariantSet& Database::EnsureLevelTestVariant(std::size_t variantIndex) {
    // Growing the list fills the gap with default sets: index 2 on an empty list makes three. It
    // may also move the sets, so references to them taken earlier no longer hold.
    if (variantIndex >= levelTestVariants.size()) levelTestVariants.resize(variantIndex + 1);
    return levelTestVariants[variantIndex];
}

void Database::SaveJsonToClipboard() {
    WarnAuthoringOnly("SaveJsonToClipboard");
}

void Database::ImportJson() {
    WarnAuthoringOnly("ImportJson");
}

void Database::ImportVariant1Json() {
    WarnAuthoringOnly("ImportVariant1Json");
}

void Database::ImportVariant2Json() {
    WarnAuthoringOnly("ImportVariant2Json");
}

void Database::ImportVariant3Json() {
    WarnAuthoringOnly("ImportVariant3Json");
}

}  // namespace Corvane::Quarrow::Scripts
