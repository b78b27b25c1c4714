#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"
#include "platform/Device.h"

namespace Norviks::Runtime::Utils {

/// Chooses the graphics quality at start-up: the level that the user saved, or else one that suits the device. On a
/// phone in automatic mode it steps the level down while the frame rate stays low; those steps are not saved.
class QualityManager final : public Component {
public:
    enum class PerformanceTier { Unknown, Low, Medium, High };
    using Keywords = std::vector<std::string>;

    static constexpr std::string_view USER_QUALITY_PREF_KEY = "UserQualityLevelIndex";
    static constexpr int AUTOMATIC_QUALITY_INDEX = -1;

    static inline PerRun<Ref<QualityManager>> instance;

    std::string lowQualityName = "Low";
    std::string mediumQualityName = "Medium";
    std::string highQualityName = "High";
    std::string ultraQualityName = "Ultra";
    float lowRenderScale = 0.5f;
    float mediumRenderScale = 0.75f;
    float highRenderScale = 1;
    float ultraRenderScale = 1;

    int androidLowRamThresholdMB = 2048;
    int androidMediumRamThresholdMB = 4096;
    int androidHighRamThresholdMB = 6144;
    int androidLowCpuCoreThreshold = 4;
    int androidHighCpuCoreThreshold = 6;
    /// Parts of GPU names. The lists are searched from high to low, and the first hit decides.
    Keywords androidHighGpuKeywords{
        "adreno 750",  "adreno 7",   "immortalis-g720",    "immortalis-g715", "mali-g710",  "mali-g78",
        "xclipse 940", "xclipse 9",  "snapdragon 8 elite", "immortalis-g9",   "adreno 660", "adreno 650",
        "adreno 8",    "adreno 9",   "immortalis-g10",     "immortalis-g11",  "mali-g8",    "mali-g9",
        "xclipse 10",  "xclipse 11", "xclipse 3",          "xclipse 4"};
    Keywords androidMediumGpuKeywords{"adreno 735", "adreno 64", "adreno 630", "adreno 620", "adreno 619",
                                      "adreno 618", "mali-g77",  "mali-g76",   "mali-g68",   "mali-g57"};
    Keywords androidLowGpuKeywords{"adreno 61", "adreno 5", "adreno 4", "adreno 3", "mali-g52", "mali-g51",
                                   "mali-t",    "mali-4",   "powervr",  "power vr", "pvr"};

    int iosLowRamThresholdMB = 2048;
    int iosMediumRamThresholdMB = 3072;
    int iosHighRamThresholdMB = 4096;
    Keywords iosHighTierKeywords{"a18", "a17", "a16", "a15", "m4", "m3", "m2",
                                 "m1",  "a19", "a20", "a21", "m5", "m6", "m7"};
    Keywords iosMediumTierKeywords{"a14", "a13", "a12"};
    Keywords iosLowTierKeywords{"a11", "a10", "a9", "a8"};

    bool enableRuntimeFpsCheck = true;
    float fpsThreshold = 50;
    /// Seconds of slow frames in a row that cost one level.
    float fpsCheckDuration = 10;
    float fpsCheckCooldown = 30;
    float initialDelayBeforeFpsCheck = 15;
    bool enableDebugLogging = true;
    /// For a device that is not a phone.
    std::string fallbackQualityName = "High";

    /// Applies and saves the user's choice, which ends all automatic changes.
    void SetUserQualityLevel(int qualityIndex);
    void ResetToAutomaticQuality();

    /// The scale that goes with the level applied last.
    float RenderScale() const { return _renderScale; }
    void SetRenderScale(float scale) { _renderScale = scale; }

    void Fields(FieldTable& table) override;

private:
    struct Verdict {
        PerformanceTier tier;
        std::string reason;
    };

    void Awake() override;
    void Update() override;

    void CacheLowestQualityIndex();
    bool ApplySavedChoice();
    void ForgetSavedChoice();
    void DetectOnPhone();
    void TryDowngrade();
    void SetQualityByName(const std::string& name, const std::string& reason);
    int FindFallbackLevel() const;
    bool ApplyLevel(int index, const std::string& reason);
    void ApplyRenderScale(int index);

    std::string ChooseForAndroid(const platform::DeviceInfo& device) const;
    Verdict JudgeKnownAndroidGpu(const platform::DeviceInfo& device, PerformanceTier gpuTier) const;
    Verdict JudgeUnknownAndroidGpu(const platform::DeviceInfo& device) const;
    std::string ChooseForIos(const platform::DeviceInfo& device) const;
    std::string Announce(std::string_view rules, const Verdict& verdict) const;
    void LogSystemInfo() const;

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) const {
        if (enableDebugLogging) Log::Info("[QualityManager] {}", fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) const {
        if (enableDebugLogging) Log::Warning("[QualityManager] {}", fmt::format(format, std::forward<Args>(args)...));
    }

    float _renderScale = 0;
    float _timeBelowFpsThreshold = 0;
    float _timeSinceLastDowngrade = 0;
    float _timeSinceStartup = 0;
    int _lowestQualityIndex = -1;
    bool _isManualSettingActive = false;
};

}  // namespace Norviks::Runtime::Utils
