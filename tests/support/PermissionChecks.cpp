/*
 * Clears, for the calling thread, the effective bits of the capabilities that bypass file
 * permission checks, using the raw capget and capset calls, and restores the saved sets in the
 * destructor when clearing worked.
 */
#include "PermissionChecks.h"

#include <initializer_list>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

__user_cap_header_struct thisThread()
{
    // Pid 0 addresses the calling thread, and version 3 uses two 32-bit data words for each set.
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

PermissionChecks::PermissionChecks()
{
    __user_cap_header_struct header = thisThread();
    if (syscall(SYS_capget, &header, m_Saved) != 0)
        return;
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        held[i] = m_Saved[i];
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        held[capability / 32].effective &= ~(1u << (capability % 32));
    // The header is made again, since capget may rewrite its version field.
    header = thisThread();
    m_Set = syscall(SYS_capset, &header, held) == 0;
}

PermissionChecks::~PermissionChecks()
{
    if (!m_Set)
        return;
    __user_cap_header_struct header = thisThread();
    syscall(SYS_capset, &header, m_Saved);
}
