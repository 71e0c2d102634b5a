#pragma once

#include <linux/capability.h>

// While alive, the calling thread is held to file permissions even when the
// tests run as root: a file made read-only with chmod is then read-only to
// the program as it is at a depot's counter.
class PermissionChecks
{
public:
    PermissionChecks();
    ~PermissionChecks();
    PermissionChecks(const PermissionChecks &) = delete;
    PermissionChecks &operator=(const PermissionChecks &) = delete;

    bool isSet() const { return m_Set; }

private:
    __user_cap_data_struct m_Saved[_LINUX_CAPABILITY_U32S_3]{};
    bool m_Set = false;
};
