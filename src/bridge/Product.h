#pragma once

/// Who the product is to its maker's services and to the stores. Addresses under "example" are reserved ones, to be
/// replaced for a release.
namespace glim::product {

constexpr const char* kName = "Glimmerdale";
constexpr const char* kVersion = "1.0.0";
constexpr const char* kAppId = "ZH4WXNTBQGVCEL";
constexpr const char* kPackageName = "com.pomsa.glimmerdale";
constexpr const char* kSocialAppId = "000000000000000";

/// A package name completes it.
constexpr const char* kMarketLinkPrefix = "market://details?id=";
constexpr const char* kMarketLink = "market://details?id=com.pomsa.glimmerdale";
constexpr const char* kMoreGamesLink = "market://search?q=pomsa&c=apps";
constexpr const char* kStorePage = "https://store.example.com/apps/details?id=com.pomsa.glimmerdale";
constexpr const char* kForParentsPage = "https://www.example.com/parents";
constexpr const char* kPrivacyPage = "https://www.example.com/privacy";
constexpr const char* kChinesePrivacyPage = "https://www.example.com/zh-cn/privacy";

constexpr const char* kFeedbackAddress = "feedback@example.com";
constexpr const char* kContestAddress = "contest@example.com";

}  // namespace glim::product
