/*
 * Picks a graphics quality level by index and keeps a render scale that matches it. `Awake` caches
 * the lowest index first, then tries the saved choice, and failing that goes by level name through
 * `SetQualityByName`. Saved, manual, detected and runtime changes all pass through `ApplyLevel`,
 * which checks the range before it touches the engine's setting. A manual choice sets
 * `_isManualSettingActive`, which makes `Update` return at once until `ResetToAutomaticQuality`
 * clears it and runs the detection again.
 */
#include "framework/quality/QualityManager.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"
#include "platform/Prefs.h"

namespace Norviks::Runtime::Utils {
namespace {

namespace Quality = render::Quality;
using platform::DeviceKind;
using platform::Prefs;

// Lies below every real index, so `ApplyLevel` would refuse it. `_lowestQualityIndex` starts with
// the same value.
constexpr int kNoLevel = -1;

DeviceKind Kind() {
    return platform::Device::Get().Info().kind;
}

int LevelCount() {
    return static_cast<int>(Quality::Names().size());
}

// `level` must not be negative, since only the upper end is tested. An index past the end gives
// the substitute text, which keeps log lines printable.
std::string_view NameOf(int level, std::string_view outsideTheList = "Invalid") {
    return level < LevelCount() ? Quality::Names()[level] : outsideTheList;
}

// Ignores case, so "low" finds "Low". If two levels share a name, the one with the lower index
// wins.
int FindLevel(std::string_view name) {
    for (int level = 0; level < LevelCount(); ++level) {
        if (strings::EqualsIgnoreCase(NameOf(level), name)) return level;
    }
    return kNoLevel;
}

// Matches on the reason text that callers pass to `ApplyLevel`, so rewording a reason can change
// what is logged. "User Preference Startup" matches, while "Runtime FPS Drop" and "User Manual
// Setting" do not.
bool AsksForSystemInfo(std::string_view reason) {
    return std::ranges::any_of(std::array{"Startup", "Preference", "Fallback", "Reset"},
                               [&](std::string_view word) { return strings::Contains(reason, word); });
}

}  // namespace

void QualityManager::Awake() {
    *instance = this;
    Object().MakePersistent();
    // Has to come before any level is applied, because `ApplyRenderScale` compares against the
    // cached index.
    CacheLowestQualityIndex();
    if (!ApplySavedChoice()) {
        Note("No valid manual user quality preference found. Using automatic detection.");
        if (Kind() == DeviceKind::Other) {
            Note("Not an Android or iOS device ({}). Applying fallback quality '{}'.", EnumName(Kind()),
                 fallbackQualityName);
            SetQualityByName(fallbackQualityName, fmt::format("Fallback ({})", EnumName(Kind())));
        } else {
            DetectOnPhone();
        }
    }
    // `Update` holds nothing but the frame rate check, which is meant for phones. `instance` stays
    // set, so the manual setting and the reset can still be called through it.
    if (Kind() == DeviceKind::Other) SetEnabled(false);
    LogSystemInfo();
}

void QualityManager::CacheLowestQualityIndex() {
    _lowestQualityIndex = FindLevel(lowQualityName);
    if (_lowestQualityIndex != kNoLevel) {
        return Note("Cached lowest quality level index: {} ('{}')", _lowestQualityIndex, NameOf(_lowestQualityIndex));
    }
    if (LevelCount() == 0) {
        // With no levels there is nothing to step down to, so `Update` gives up at its first test.
        enableRuntimeFpsCheck = false;
        return Log::Error(
            "[QualityManager] Low quality name '{}' not found AND no Quality Levels defined in Project Settings! "
            "Runtime FPS downgrade check disabled.",
            lowQualityName);
    }
    // Levels count upwards from the lowest quality, so index 0 stands in for the missing name and
    // `TryDowngrade` still has a floor.
    _lowestQualityIndex = 0;
    Warn(
        "Low quality name '{}' not found in Quality Settings. Assuming index 0 ('{}') is the absolute lowest setting "
        "for runtime downgrades.",
        lowQualityName, NameOf(0));
}

// Returns true only if a saved level is now in force; false sends `Awake` on to automatic
// selection. A missing key reads as `AUTOMATIC_QUALITY_INDEX` and so counts as no choice.
bool QualityManager::ApplySavedChoice() {
    const int saved = Prefs::Get().GetInt(USER_QUALITY_PREF_KEY, AUTOMATIC_QUALITY_INDEX);
    if (saved == AUTOMATIC_QUALITY_INDEX) return false;
    Note("Manual user quality preference found (Index: {}). Applying saved setting.", saved);
    _isManualSettingActive = ApplyLevel(saved, "User Preference Startup");
    if (_isManualSettingActive) return true;
    Warn("Failed to apply saved quality index {}. Quality levels might have changed. Resetting to automatic detection.",
         saved);
    // A saved index can outlive the level list: 5 is refused when only three levels exist.
    // Dropping the key keeps the next start from trying it again.
    ForgetSavedChoice();
    return false;
}

void QualityManager::ForgetSavedChoice() {
    Prefs::Get().DeleteKey(USER_QUALITY_PREF_KEY);
    Prefs::Get().Save();
    _isManualSettingActive = false;
    Note("User quality preference cleared. Automatic quality detection reactivated.");
}

// Any kind but iOS is judged by the Android rules, so callers must rule out `DeviceKind::Other`
// first.
void QualityManager::DetectOnPhone() {
    const platform::DeviceInfo& device = platform::Device::Get().Info();
    const std::string name = device.kind == DeviceKind::Ios ? ChooseForIos(device) : ChooseForAndroid(device);
    SetQualityByName(name, EnumName(device.kind) + " Startup Detection");
    // Starts the initial delay afresh, after a reset too. With the default values the check begins
    // after 15 seconds and needs 10 slow ones, so the first downgrade comes after about 25
    // seconds.
    _timeSinceStartup = 0;
    _timeSinceLastDowngrade = fpsCheckCooldown;  // only the initial delay holds the first check back
}

void QualityManager::SetUserQualityLevel(int qualityIndex) {
    Note("User requested manual quality setting change to index: {}", qualityIndex);
    // Applying comes before saving, so an index out of range alters neither the stored choice nor
    // the mode. Picking the level already in use succeeds as well, and still switches to manual.
    if (!ApplyLevel(qualityIndex, "User Manual Setting")) {
        return Warn(
            "Failed to apply user-selected quality index {}. It might be out of bounds for the defined quality "
            "levels. Setting was not changed or saved.",
            qualityIndex);
    }
    _isManualSettingActive = true;
    Prefs::Get().SetInt(USER_QUALITY_PREF_KEY, qualityIndex);
    Prefs::Get().Save();
    Note("User quality preference saved (Index: {}). Automatic adjustments disabled.", qualityIndex);
}

void QualityManager::ResetToAutomaticQuality() {
    Note("User requested reset to automatic quality settings.");
    ForgetSavedChoice();
    Note("Running automatic quality detection immediately after reset...");
    if (Kind() == DeviceKind::Other) {
        SetQualityByName(fallbackQualityName, fmt::format("Fallback Reset ({})", EnumName(Kind())));
    } else {
        DetectOnPhone();
    }
}

// Measures real frame time and looks for one unbroken run of slow frames. Both timers must have
// run out before frames count: the initial delay since detection and the cooldown since the last
// downgrade.
void QualityManager::Update() {
    if (_isManualSettingActive || !enableRuntimeFpsCheck) return;
    const float frameTime = Time::RealDelta();
    _timeSinceLastDowngrade += frameTime;
    _timeSinceStartup += frameTime;
    if (_timeSinceStartup < initialDelayBeforeFpsCheck || _timeSinceLastDowngrade < fpsCheckCooldown) return;
    // A frame of zero length would otherwise count as infinitely fast and wipe out the slow time
    // gathered so far.
    if (frameTime <= 0) return;

    // At a threshold of 50, a frame of 0.025 s is 40 FPS and adds 0.025 s to the run. A single
    // frame at 50 FPS or more sets the run back to zero.
    _timeBelowFpsThreshold = 1 / frameTime < fpsThreshold ? _timeBelowFpsThreshold + frameTime : 0;
    if (_timeBelowFpsThreshold < fpsCheckDuration) return;
    Note("Automatic Mode: FPS consistently below {} FPS for {:.1f}s. Attempting quality downgrade.", fpsThreshold,
         fpsCheckDuration);
    TryDowngrade();
    // Cleared even when no downgrade was possible, so the next attempt needs another full run of
    // slow frames.
    _timeBelowFpsThreshold = 0;
}

void QualityManager::TryDowngrade() {
    const int current = Quality::Level();
    // The level is read from the engine each time, not remembered here. With the lowest index at
    // 0, level 2 goes to 1, then to 0, and then stays.
    if (current <= _lowestQualityIndex) {
        return Note(
            "Runtime FPS Check: Already at or below lowest configured quality level ('{}', index {}, min_idx "
            "{}). Cannot downgrade further.",
            NameOf(current, "Unknown/Invalid"), current, _lowestQualityIndex);
    }
    const int lower = current - 1;
    // Matters only if the engine reports a level beyond the list: with three levels, a current
    // level of 5 gives 4 and is refused.
    if (lower >= LevelCount()) {
        return Warn("Runtime FPS Check: New index {} is invalid (current index {}). Downgrade aborted.", lower,
                    current);
    }
    Note("Runtime FPS Check: Attempting downgrade from '{}' ({}) to '{}' ({}).", NameOf(current), current,
         NameOf(lower), lower);
    ApplyLevel(lower, "Runtime FPS Drop");
    // Not reached by the early returns above, so the cooldown follows only an attempted step. With
    // the defaults, two steps lie at least about 40 seconds apart: 30 of cooldown and 10 of slow
    // frames.
    _timeSinceLastDowngrade = 0;
    Note("Runtime FPS Check: Cooldown period started ({}s).", fpsCheckCooldown);
}

// An unknown name is replaced by a fallback level, but the reason stays that of the original
// request. Nothing is applied if there are no levels at all.
void QualityManager::SetQualityByName(const std::string& name, const std::string& reason) {
    int level = FindLevel(name);
    if (level == kNoLevel) {
        Warn("Target quality name '{}' (Reason: {}) not found in Project Settings. Attempting fallbacks...", name,
             reason);
        level = FindFallbackLevel();
        if (level == kNoLevel) return;
        Note("Applying fallback quality: '{}' ({})", NameOf(level), level);
    }
    ApplyLevel(level, reason);
}

// Tries the medium name, then the low name, then index 0. `kNoLevel` therefore comes back only
// when the level list is empty.
int QualityManager::FindFallbackLevel() const {
    for (const std::string& name : {mediumQualityName, lowQualityName}) {
        if (const int level = FindLevel(name); level != kNoLevel) return level;
        Warn("Fallback quality name '{}' not found.", name);
    }
    if (LevelCount() == 0) {
        Log::Error("[QualityManager] No Quality Levels defined in Project Settings! Cannot set any quality level.");
        return kNoLevel;
    }
    Note("Defaulting to absolute lowest Quality Level 0 ('{}').", NameOf(0));
    return 0;
}

// Returns false only for an index out of range, and then changes nothing. True means that the
// level is in force, whether or not it had to be changed.
bool QualityManager::ApplyLevel(int index, const std::string& reason) {
    if (index < 0 || index >= LevelCount()) {
        Warn(
            "Attempted to apply invalid quality index: {} (Reason: {}). Quality levels might be missing or index is "
            "out of bounds [0..{}].",
            index, reason, LevelCount() - 1);
        return false;
    }
    // Done before the comparison with the current level, because the engine may already be at
    // `index` while `_renderScale` has not been set for it yet.
    ApplyRenderScale(index);
    Note("Quality Manager ({}): Applying RenderScale {} for quality index {}.", reason, _renderScale, index);

    const int previous = Quality::Level();
    if (index == previous) {
        Note("Quality Manager ({}): Quality already set to '{}' ({}). No change needed.", reason, NameOf(index), index);
        return true;
    }
    Quality::SetLevel(index);
    Note("Quality Manager ({}): Set quality from '{}' ({}) to '{}' ({}).", reason, NameOf(previous), previous,
         NameOf(index), index);
    if (AsksForSystemInfo(reason)) LogSystemInfo();
    return true;
}

void QualityManager::ApplyRenderScale(int index) {
    // The cached index is tested before the names. If the low name is missing and index 0 is
    // called "Medium", that level gets `lowRenderScale`, not `mediumRenderScale`.
    if (index == _lowestQualityIndex) {
        _renderScale = lowRenderScale;
    } else if (index == FindLevel(mediumQualityName)) {
        _renderScale = mediumRenderScale;
    } else if (index == FindLevel(highQualityName)) {
        _renderScale = highRenderScale;
    } else if (index == FindLevel(ultraQualityName)) {
        _renderScale = ultraRenderScale;
    }
}

void QualityManager::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, lowQualityName, mediumQualityName, highQualityName, ultraQualityName, lowRenderScale,
                  mediumRenderScale, highRenderScale, ultraRenderScale);
    ENGINE_FIELDS(table, androidLowRamThresholdMB, androidMediumRamThresholdMB, androidHighRamThresholdMB,
                  androidLowCpuCoreThreshold, androidHighCpuCoreThreshold, androidHighGpuKeywords,
                  androidMediumGpuKeywords, androidLowGpuKeywords);
    ENGINE_FIELDS(table, iosLowRamThresholdMB, iosMediumRamThresholdMB, iosHighRamThresholdMB, iosHighTierKeywords,
                  iosMediumTierKeywords, iosLowTierKeywords);
    ENGINE_FIELDS(table, enableRuntimeFpsCheck, fpsThreshold, fpsCheckDuration, fpsCheckCooldown,
                  initialDelayBeforeFpsCheck, enableDebugLogging, fallbackQualityName);
}

}  // namespace Norviks::Runtime::Utils
