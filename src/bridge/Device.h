#pragma once

#include <string>
#include <vector>

namespace glim {

/// The Java side defines the values; the library only passes them through.
enum class AndroidPermission : int {};

/// Facts about the device, and what the app may do on it.
namespace QFUtils {

/// Asked for until the Java side has named it.
std::string getDeviceType();
bool isIPhone5();
bool isSmallScreen();
bool isLowPerformanceDevice();
bool isIosLowPerformanceDevice();
bool isIosLowPerformanceDeviceIPad2();
bool isIosLowPerformanceDeviceIPad2Mini1();

std::string getDeviceOSFullname();
std::string getAnalyticsDeviceType();
std::string getLocalizedString(const std::string& key);
int getSystemUptime();
bool backPressed();
bool isNetworkAvailable();
bool isWifiNetworkAvailable();

// The Java side has no action for these.
inline float getDeviceOSVersion() {
    return 0;
}
inline std::string getDeviceOrientation() {
    return "0";
}
inline std::string getStatusBarOrientation() {
    return "0";
}
inline bool isIosRetina() {
    return true;
}
inline int getIOSDisplayScaleTimes() {
    return 1;
}
inline std::string getSystemLanguage() {
    return "EN";
}

bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions);
bool hasAndroidPermission(AndroidPermission permission);
/// The result comes as `kPermissionEvent`: the permissions asked for when they were granted, else the empty text.
void requestAndroidPermission(const std::vector<AndroidPermission>& permissions);
void requestAndroidPermission(AndroidPermission permission);
std::string permission2Str(const std::vector<AndroidPermission>& permissions);
std::vector<AndroidPermission> str2Permission(const std::string& text);

}  // namespace QFUtils
}  // namespace glim
