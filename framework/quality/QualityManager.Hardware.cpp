/*
 * Picks the name of a quality level from what the device reports about itself. The GPU or model
 * name is matched against keyword lists to get a tier; on Android memory and core count can then
 * lower it, while on iOS a known tier stands as it is. If no keyword matches, memory decides, on
 * Android together with the cores. Both ways end in `Announce`, which logs the reason and maps the
 * tier to a configured name.
 */
#include "framework/quality/QualityManager.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/core/Strings.h"

namespace Norviks::Runtime::Utils {
namespace {

using Tier = QualityManager::PerformanceTier;
using Keywords = QualityManager::Keywords;

std::string OrElse(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

// Ignores case and accepts a keyword anywhere in the name. The lists are tried from high to low
// and the first hit wins: with "10" in the high list and "1" in the medium one, "GPU 10" is high.
// A broad keyword in a higher list therefore hides narrower ones below it.
Tier TierOf(std::string_view name, const Keywords& high, const Keywords& medium, const Keywords& low) {
    const auto isInName = [lowerName = strings::ToLower(name)](const std::string& keyword) {
        return strings::Contains(lowerName, strings::ToLower(keyword));
    };
    if (std::ranges::any_of(high, isInName)) return Tier::High;
    if (std::ranges::any_of(medium, isInName)) return Tier::Medium;
    return std::ranges::any_of(low, isInName) ? Tier::Low : Tier::Unknown;
}

}  // namespace

std::string QualityManager::ChooseForAndroid(const platform::DeviceInfo& device) const {
    // The replacement text goes through the keyword match too, so a keyword contained in it would
    // give a nameless GPU a tier.
    const std::string gpu = OrElse(device.gpu.name, "Unknown GPU");
    const Tier tier = TierOf(gpu, androidHighGpuKeywords, androidMediumGpuKeywords, androidLowGpuKeywords);
    if (tier == Tier::Unknown) Note("Android GPU Tier unknown: '{}'", gpu);
    Note("--- Android Hardware (Startup Analysis) ---");
    Note("RAM: {}MB, CPU: {}, GPU: {}, Tier: {}", device.memoryMb, device.processorCount, gpu, EnumName(tier));
    Note("-----------------------------------------");

    if (tier != Tier::Unknown) return Announce("Android", JudgeKnownAndroidGpu(device, tier));
    Note("Startup (Android): GPU Tier Unknown. Enhanced Fallback check...");
    return Announce("Android Fallback", JudgeUnknownAndroidGpu(device));
}

QualityManager::Verdict QualityManager::JudgeKnownAndroidGpu(const platform::DeviceInfo& device, Tier gpuTier) const {
    const int memory = device.memoryMb;
    const int cores = device.processorCount;
    const bool hasLittleMemory = memory < androidMediumRamThresholdMB;
    const std::string gpu = fmt::format("{} Tier GPU ({})", EnumName(gpuTier), device.gpu.name);

    // Comes first, so that too little memory outweighs even a high GPU. The limit itself still
    // counts as low, whereas memory equal to the medium threshold passes that one.
    if (memory <= androidLowRamThresholdMB) return {Tier::Low, fmt::format("Low RAM ({}MB)", memory)};
    // A low GPU ends as low on every path; the branches differ only in the reason that is logged.
    if (gpuTier == Tier::Low) {
        if (cores <= androidLowCpuCoreThreshold) return {Tier::Low, fmt::format("{} AND Low Core ({})", gpu, cores)};
        if (hasLittleMemory) return {Tier::Low, fmt::format("{} AND Mid/Low RAM ({}MB)", gpu, memory)};
        return {Tier::Low, gpu + " fallback case"};
    }
    if (gpuTier == Tier::Medium) {
        if (hasLittleMemory) return {Tier::Low, gpu + " but lower RAM"};
        return {Tier::Medium, gpu + " and adequate RAM"};
    }
    // Memory may equal its threshold but cores must exceed theirs: with a core threshold of 6, a
    // device needs 7. Missing either leaves a high GPU at medium.
    if (memory >= androidHighRamThresholdMB && cores > androidHighCpuCoreThreshold) {
        return {Tier::High, gpu + " AND High RAM/CPU"};
    }
    return {Tier::Medium, gpu + " but RAM/CPU below High thresholds"};
}

// With no GPU tier to go by, memory and cores must both pass for a level. A device with high
// memory whose cores clear only the low threshold gets medium, and one that fails that too gets
// low however much memory it has.
QualityManager::Verdict QualityManager::JudgeUnknownAndroidGpu(const platform::DeviceInfo& device) const {
    const int memory = device.memoryMb;
    const int cores = device.processorCount;
    if (memory >= androidHighRamThresholdMB && cores > androidHighCpuCoreThreshold) {
        return {Tier::High, fmt::format("Unknown GPU, High RAM ({}MB) & CPU ({})", memory, cores)};
    }
    if (memory >= androidMediumRamThresholdMB && cores > androidLowCpuCoreThreshold) {
        return {Tier::Medium, fmt::format("Unknown GPU, Medium RAM ({}MB) & CPU ({})", memory, cores)};
    }
    return {Tier::Low, fmt::format("Unknown GPU, Low RAM ({}MB) or CPU ({})", memory, cores)};
}

std::string QualityManager::ChooseForIos(const platform::DeviceInfo& device) const {
    const std::string gpu = OrElse(device.gpu.name, "Unknown GPU");
    const std::string model = OrElse(device.model, "Unknown Model");
    // Tests the reported name, because `gpu` already holds the fallback text and is never empty.
    // The model stands in only when there is no GPU name.
    const std::string chip = device.gpu.name.empty() ? model : gpu;
    const Tier tier = TierOf(chip, iosHighTierKeywords, iosMediumTierKeywords, iosLowTierKeywords);
    if (tier == Tier::Unknown) Note("iOS Perf Tier unknown: '{}'", strings::ToLower(chip));
    Note("--- iOS Hardware (Startup Analysis) ---");
    Note("Model: {}, RAM: {}MB, GPU: {}, Tier: {}", model, device.memoryMb, gpu, EnumName(tier));
    Note("-------------------------------------");

    if (tier != Tier::Unknown) {
        return Announce("iOS", {tier, fmt::format("{} Tier detected ({})", EnumName(tier), chip)});
    }
    Note("Startup (iOS): Tier Unknown. Fallback check...");
    // Starts at the lowest tier and lets each passed threshold replace the one before, so the high
    // check has to come last. Cores play no part here.
    Tier byMemory = Tier::Low;
    if (device.memoryMb >= iosMediumRamThresholdMB) byMemory = Tier::Medium;
    if (device.memoryMb >= iosHighRamThresholdMB) byMemory = Tier::High;
    return Announce("iOS Fallback",
                    {byMemory, fmt::format("Unknown Tier, {} RAM ({}MB)", EnumName(byMemory), device.memoryMb)});
}

std::string QualityManager::Announce(std::string_view rules, const Verdict& verdict) const {
    Note("Startup ({}): {}. Setting {}.", rules, verdict.reason, strings::ToUpper(EnumName(verdict.tier)));
    if (verdict.tier == Tier::High) return highQualityName;
    // Whatever is neither high nor medium gets the low quality name, so an unknown tier would land
    // there as well.
    return verdict.tier == Tier::Medium ? mediumQualityName : lowQualityName;
}

// Only writes to the log and has no influence on the choice. It asks the platform for the device
// itself, unlike the choosing methods, which judge the one they are given.
void QualityManager::LogSystemInfo() const {
    const platform::DeviceInfo& device = platform::Device::Get().Info();
    const platform::GpuInfo& gpu = device.gpu;
    Note("--- System Info ---");
    Note("Platform: {}", EnumName(device.kind));
    Note("Device Model: {}", device.model);
    Note("Device Name: {}", device.name);
    Note("Operating System: {}", device.operatingSystem);
    Note("Processor: {} ({} cores) @ {} MHz (Freq often 0 on mobile)", device.processorType, device.processorCount,
         device.processorFrequencyMhz);
    Note("System Memory (RAM): {} MB", device.memoryMb);
    Note("GPU: {} (Vendor: {}, Ver: {})", gpu.name, gpu.vendor, gpu.version);
    Note("Graphics Memory (VRAM): {} MB (Often unreliable/shared on mobile, may report 0)", gpu.memoryMb);
    Note("Graphics Shader Level: {}", gpu.shaderLevel);
    Note("Graphics Multi-Threaded: {}", strings::FromBool(gpu.isMultiThreaded));
    Note("Supports Instancing: {}", strings::FromBool(gpu.supportsInstancing));
    Note("Supports Compute Shaders: {}", strings::FromBool(gpu.supportsComputeShaders));
    Note("--- End System Info ---");
}

}  // namespace Norviks::Runtime::Utils
