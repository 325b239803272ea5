/*
 * Asks the Java side about the device and its permissions and turns the text answers into flags,
 * numbers and lists. The device type passes through a `Fact` in `BridgeState`, which keeps the
 * first answer that is not empty, and the checks for kinds of device compare that text. The other
 * questions are asked anew on each call. Permission lists travel as comma-separated numbers.
 */
#include "bridge/Device.h"

#include <fmt/core.h>

#include <algorithm>

#include "bridge/BridgeState.h"
#include "bridge/Strings.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace glim::QFUtils {
namespace {

// Only the exact text "Y" is a yes, so an empty answer reads as no.
bool answersYes(int action, const std::string& data = "") {
    return callaction_retstr(action, data) == "Y";
}

// Compares whole names: "iPhone" in the list does not cover "iPhone5". A type not yet known is
// empty and matches none of the lists below.
bool deviceIsOneOf(std::initializer_list<std::string_view> types) {
    return std::ranges::count(types, getDeviceType()) > 0;
}

}  // namespace

std::string getDeviceType() {
    return service<BridgeState>().deviceType.get();
}

bool isIPhone5() {
    return getDeviceType() == "iPhone5";
}

bool isSmallScreen() {
    // A prefix test, so both "iPhone" and "iPhone5" pass.
    return getDeviceType().starts_with("iPhone");
}

bool isLowPerformanceDevice() {
    const std::string type = getDeviceType();
    // The first test needs the whole name and the second only a prefix, so "iPhone5" fails while
    // any type beginning with "Android" passes.
    return type == "iPhone" || type.starts_with("Android");
}

bool isIosLowPerformanceDevice() {
    return deviceIsOneOf({"iPhone", "iPad1"});
}

bool isIosLowPerformanceDeviceIPad2() {
    return deviceIsOneOf({"iPhone", "iPad1", "iPad2"});
}

bool isIosLowPerformanceDeviceIPad2Mini1() {
    return deviceIsOneOf({"iPhone", "iPad1", "iPad2", "iPadMini1"});
}

std::string getDeviceOSFullname() {
    return callaction_retstr(JavaAction::kOsFullName);
}

std::string getAnalyticsDeviceType() {
    return callaction_retstr(JavaAction::kAnalyticsDeviceType);
}

std::string getLocalizedString(const std::string& key) {
    return callaction_retstr(JavaAction::kLocalizedString, key);
}

int getSystemUptime() {
    return parseInt(callaction_retstr(JavaAction::kSystemUptime));
}

bool backPressed() {
    return callaction_retstr(JavaAction::kBackPressed).starts_with('1');
}

bool isNetworkAvailable() {
    return answersYes(JavaAction::kNetworkAvailable);
}

bool isWifiNetworkAvailable() {
    return answersYes(JavaAction::kWifiAvailable);
}

bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    return answersYes(JavaAction::kHasPermission, permission2Str(permissions));
}

bool hasAndroidPermission(AndroidPermission permission) {
    return hasAndroidPermission(std::vector{permission});
}

void requestAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    const std::string list = permission2Str(permissions);
    // Stored before the Java call, so the list is in place even if the result arrives during it. A
    // new request replaces the list of the one before.
    service<BridgeState>().permissionListCache = permissions;
    callaction_void(JavaAction::kRequestPermission, list);
    logLine(kLogTag, fmt::format("QFUtils Request Android Permission : {}.", list));
}

void requestAndroidPermission(AndroidPermission permission) {
    requestAndroidPermission(std::vector{permission});
}

std::string permission2Str(const std::vector<AndroidPermission>& permissions) {
    std::string list;
    for (const AndroidPermission permission : permissions) {
        if (!list.empty()) list += ',';
        list += std::to_string(static_cast<int>(permission));
    }
    return list;
}

std::vector<AndroidPermission> str2Permission(const std::string& text) {
    std::vector<AndroidPermission> permissions;
    // For "3,7" the parts start at 0 and 2, and a start of 4 ends the loop. Without the check for
    // an empty text, "" would give one entry instead of none.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        // The last part has no comma after it, so `find` gives `npos`. Capping it at the size
        // keeps `end + 1` from wrapping round to 0, which would start the loop over without end.
        const size_t end = std::min(text.find(',', start), text.size());
        permissions.push_back(static_cast<AndroidPermission>(parseInt(text.substr(start, end - start))));
        start = end + 1;
    }
    return permissions;
}

}  // namespace glim::QFUtils
