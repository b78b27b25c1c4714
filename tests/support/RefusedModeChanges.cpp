#include "tests/support/RefusedModeChanges.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing {
namespace {

#if defined(__x86_64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "Name this processor's audit architecture"
#endif

constexpr unsigned kRefusal = SECCOMP_RET_ERRNO | EPERM;

sock_filter Load(std::size_t offset) {
    return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<unsigned>(offset));
}

/// Runs the next instruction only if the loaded word is `value`.
sock_filter IfEqual(unsigned value) {
    return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, 1);
}

/// Runs the next instruction only if the loaded word is not `value`.
sock_filter UnlessEqual(unsigned value) {
    return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 1, 0);
}

sock_filter Return(unsigned action) {
    return BPF_STMT(BPF_RET | BPF_K, action);
}

/// Stays with the calling thread and the processes that it starts from now on; it cannot be lifted.
void RefuseModeChangesOnThisThread() {
    const auto program = std::to_array<sock_filter>({
        // Numbers of calls mean something only for this processor's own calling convention.
        Load(offsetof(seccomp_data, arch)),
        UnlessEqual(kArchitecture),
        Return(SECCOMP_RET_ALLOW),
        Load(offsetof(seccomp_data, nr)),
#ifdef SYS_chmod
        IfEqual(SYS_chmod),
        Return(kRefusal),
#endif
        IfEqual(SYS_fchmod),
        Return(kRefusal),
        IfEqual(SYS_fchmodat),
        Return(kRefusal),
#ifdef SYS_fchmodat2
        IfEqual(SYS_fchmodat2),
        Return(kRefusal),
#endif
        Return(SECCOMP_RET_ALLOW),
    });
    const sock_fprog filter{.len = static_cast<unsigned short>(program.size()),
                            .filter = const_cast<sock_filter*>(program.data())};  // NOLINT: the kernel only reads it
    // Without the flag for all threads, the filter holds for this one alone.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot refuse mode changes");
    }
}

}  // namespace

void RunRefusingModeChanges(const std::function<void()>& work) {
    std::exception_ptr failure;
    std::thread([&] {
        try {
            RefuseModeChangesOnThisThread();
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }).join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace testing
