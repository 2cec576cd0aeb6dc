// Lets a test running as root meet file permissions as an ordinary user does.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Takes the right to ignore file permissions from this thread for as long as
// it lives, so that a folder or file without write permission stops even root.
class TWithoutPermissionOverride {
public:
    TWithoutPermissionOverride()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &m_header, m_saved) != 0) {
            return;
        }
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~TWithoutPermissionOverride()
    {
        if (m_dropped) {
            ::syscall(SYS_capset, &m_header, m_saved);
        }
    }
    TWithoutPermissionOverride(const TWithoutPermissionOverride&) = delete;
    TWithoutPermissionOverride& operator=(const TWithoutPermissionOverride&) = delete;

    // False when running as root and the right could not be given up.
    bool Holds() const { return ::geteuid() != 0 || m_dropped; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};
