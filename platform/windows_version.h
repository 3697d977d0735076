#pragma once

namespace zv::platform {

// What the program asks of the operating-system version. This is not Windows: the query succeeds
// with platform 0, so every branch for Windows 6.0 stays off. Tests can set another answer.
struct WindowsVersionInfo {
    bool ok = true;
    int platformId = 0;  // 2 is the NT platform
    int major = 0;
    int minor = 0;
};

WindowsVersionInfo GetWindowsVersion();
void SetWindowsVersionForTest(const WindowsVersionInfo& info);
void ResetWindowsVersion();

}  // namespace zv::platform
