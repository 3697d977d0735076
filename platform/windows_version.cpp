/*
 * Holds one process-wide version answer; GetWindowsVersion copies it out, tests overwrite it, and
 * ResetWindowsVersion restores the defaults.
 */
#include "platform/windows_version.h"

namespace zv::platform {

namespace {
WindowsVersionInfo g_version;
}

WindowsVersionInfo GetWindowsVersion()
{
    return g_version;
}

void SetWindowsVersionForTest(const WindowsVersionInfo& info)
{
    g_version = info;
}

void ResetWindowsVersion()
{
    g_version = WindowsVersionInfo();
}

}  // namespace zv::platform
