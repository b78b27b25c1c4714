/*
 * Gathers the facts about this computer once, when the device is made, from the kernel's files,
 * uname() and sysconf(); Info() then hands out the stored result. Reachability() is the exception
 * and asks the system at each call. The unique id comes from a file in the data folder, so another
 * folder gives another id.
 */
#include "platform/desktop/DesktopDevice.h"

#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "platform/Crypto.h"

namespace platform::desktop {
namespace {

constexpr std::size_t kInstallIdBytes = 16;
constexpr long kBytesPerMb = 1 << 20;

std::string FirstLine(const std::filesystem::path& file) {
    std::string line;
    std::ifstream stream(file);
    std::getline(stream, line);
    return line;
}

/// A value of the first processor's "name : value" lines.
std::string ProcessorFact(std::string_view name) {
    std::ifstream facts("/proc/cpuinfo");
    // A blank line ends the first processor's block, so the search stops there. In "cpu MHz :
    // 2400.5" the value starts two characters after the colon.
    for (std::string line; std::getline(facts, line) && !line.empty();) {
        const std::size_t separator = line.find(": ");
        if (line.starts_with(name) && separator != std::string::npos) return line.substr(separator + 2);
    }
    return {};
}

}  // namespace

std::string InstallId(const DataFolder& folder) {
    const std::filesystem::path file = folder.Path() / "device-id";
    files::KeepOwnerOnly(file);
    std::string id = FirstLine(file);
    // Only 32 lowercase hex digits, two for each of 16 bytes, pass as an id; a missing, empty or
    // shortened file gets a new one.
    if (id.size() != 2 * kInstallIdBytes || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        id = crypto::ToHex(crypto::RandomBytes(kInstallIdBytes));
        std::ofstream(file) << id << '\n';
    }
    return id;
}

DesktopDevice::DesktopDevice(const DataFolder& folder, GpuInfo gpu, float dpi) {
    utsname system{};
    uname(&system);
    const std::string productName = FirstLine("/sys/class/dmi/id/product_name");
    // A missing product name becomes "Desktop" and a missing frequency 0; atoi() cuts "2400.5" MHz
    // to 2400.
    _info = {
        .uniqueId = InstallId(folder),
        .model = productName.empty() ? "Desktop" : productName,
        .name = system.nodename,
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processorType = ProcessorFact("model name"),
        .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .processorFrequencyMhz = std::atoi(ProcessorFact("cpu MHz").c_str()),
        .memoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / kBytesPerMb),
        .dpi = dpi,
        .gpu = std::move(gpu),
    };
}

NetworkReachability DesktopDevice::Reachability() const {
    ifaddrs* addresses = nullptr;
    if (getifaddrs(&addresses) != 0) return NetworkReachability::NotReachable;
    bool isConnected = false;
    for (const ifaddrs* address = addresses; address; address = address->ifa_next) {
        // Loopback runs on a machine without a network too, so it does not count. Any other
        // running interface does, whether or not it leads to the internet.
        isConnected |= (address->ifa_flags & IFF_RUNNING) && !(address->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(addresses);
    return isConnected ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace platform::desktop
