/*
 * Turns requests for links, mail, sharing, ratings, the more-games button and analytics into
 * messages for the Java side. A function packs its arguments into one text, joined by the
 * separator that its action uses, and hands it over with an action code, often through send. Field
 * order and separators are thus part of the contract with Java. The full package name and the
 * store link are worked out here, from the channel.
 */
#include "bridge/Store.h"

#include <fmt/core.h>

#include "bridge/BridgeState.h"
#include "bridge/Dialogs.h"
#include "bridge/Product.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"

namespace glim::QFUtils {
namespace {

// Channels missing from this table, such as GOOGLE_PLAY, keep the plain package name.
constexpr std::pair<std::string_view, std::string_view> kPackageSuffixOfChannel[] = {
    {"MEIZU", ".mz"},
    {"HUAWEI", ".huawei"},
    {"HUAWEI_GAME", ".game.huawei"},
    {"HIAPP", ".huawei.hiapp"},
    {"M4399", ".m4399"},
    {"XIAOMI", ".mi"},
    {"ALI", ".uc"},
    {"WANDOUJIA", ".wdj"},
    {"OPPO", ".nearme.gamecenter"},
    {"VIVO", ".vivo"},
    {"TOUTIAO", ".toutiao"},
    {"CAFE_BAZAAR", ".ir"},
    {"XYX233", ".xyx233"},
    {"SHUNWAN", ".sw"},
    {"ZHUOYI", ".zy"},
    {"MEITU", ".meitu"},
    {"ZS2345", ".zs2345"},
    {"CHONGCHONG", ".cc"},
    {"XQ2345", ".xq2345"},
    {"CHUANYIN", ".aha"},
    {"MMY", ".mmy"},
};

// The format string is checked against the argument types at compile time, so a payload with too
// few arguments does not build.
template <class... Fields>
void send(int action, fmt::format_string<Fields...> payload, Fields&&... fields) {
    callaction_void(action, fmt::format(payload, std::forward<Fields>(fields)...));
}

}  // namespace

void openURL(const std::string& url, bool flag) {
    // The flag travels as a suffix: when it is set, "a" is sent as "a|||1"; otherwise the address
    // goes out alone.
    callaction_void(JavaAction::kOpenUrl, flag ? url + "|||1" : url);
}

void sendEMail(const std::string& recipient, const std::string& subject, const std::string& body,
               const std::string& attachment) {
    send(JavaAction::kSendEmail, "{}|{}|{}|{}", recipient, subject, body, attachment);
}

void facebookUploadPhoto(const std::string& image, const std::string& caption, const std::string& appId) {
    sharePhoto(image, caption, appId);
}

void sharePhoto(const std::string& image, const std::string& caption, const std::string& appId) {
    send(JavaAction::kSharePhoto, "{}|{}|{}", appId, image, caption);
}

void richSharePhoto(const std::string& image, const std::string& caption, int /*x*/, int /*y*/) {
    // The position is dropped and the app id left empty, so the payload begins with the separator.
    sharePhoto(image, caption, "");
}

std::string getPlatformStoreName() {
    return service<BridgeState>().storeName.get();
}

std::string getPomsaChannel() {
    return service<BridgeState>().channelName.get();
}

std::string getFullPackageName(const std::string& base) {
    const std::string current = getPomsaChannel();
    // The suffix is added at most once: on XIAOMI, "a.b" becomes "a.b.mi", and "a.b.mi" comes back
    // unchanged.
    for (const auto& [channel, suffix] : kPackageSuffixOfChannel)
        if (channel == current && !base.ends_with(suffix)) return base + std::string(suffix);
    return base;
}

std::string getStoreLink() {
    return product::kMarketLinkPrefix + getFullPackageName(product::kPackageName);
}

void callRating(bool prompt, const std::string& appId, const std::string& text, const std::string& link, bool flag) {
    // The d format writes the flag as 0 or 1; plain braces would write true or false.
    send(prompt ? JavaAction::kPromptForRating : JavaAction::kCheckRating, "{},{},{},{:d}", appId, text, link, flag);
}

void checkRatingOnStartup(const std::string& appId, const std::string& text, const std::string& link, bool flag) {
    callRating(false, appId, text, link, flag);
}

void promptForRating(const std::string& appId, const std::string& text, const std::string& link, bool flag) {
    callRating(true, appId, text, link, flag);
    umengEvent("initiativeRate");
}

void firstTimeRating(const std::string& appId, const std::string& text, const std::string& link) {
    const std::string channel = getPomsaChannel();
    // Only these two channels get the first-time action; the others fall back to the plain rating
    // check, with the flag off.
    if (channel == "GOOGLE_PLAY" || channel == "CAFE_BAZAAR")
        send(JavaAction::kFirstTimeRating, "{},{},{}", appId, text, link);
    else
        callRating(false, appId, text, link, false);
}

void setRateClickCallbackEnabled(bool enabled) {
    send(JavaAction::kReportRateClicks, "{:d}", enabled);
}

bool isMoreGameEnabled() {
    // Only an exact "0" means no; an empty answer counts as enabled.
    return callaction_retstr(JavaAction::kMoreGameEnabled) != "0";
}

void updateMoreGameData(const std::string& info, bool flag, const std::string& appId) {
    // An empty or placeholder id only raises a message; the call carries on.
    if (appId.empty() || appId == "debug_appid") showMessage("ERROR", "please set APPID");
    if (service<BridgeState>().started) {
        send(JavaAction::kUpdateMoreGameData, "{},{:d},{}", info, flag, appId);
        return;
    }
    logLine(kLogTag, "updateMoreGameData: please call ::start");
    director().end();
}

void showMoreGameButton(int x, int y, int width, int height, const std::string& text1, const std::string& text2,
                        QFAlignment alignment, char style) {
    // Negative coordinates skip the conversion, so Java receives them with their value intact; the
    // sizes are converted in either case.
    send(JavaAction::kShowMoreGameButton, "{},{},{},{},{},{},{}", x < 0 ? x : design2RuntimeX(x, alignment),
         y < 0 ? y : design2RuntimeY(y, alignment), design2RuntimeW(width), design2RuntimeH(height), style, text1,
         text2);
}

void showMoreGameButtonNew(int x, int y, int hAlign, int vAlign, bool flag) {
    const auto isEdge = [](int alignment) { return alignment == 1 || alignment == 2; };
    if (!isEdge(hAlign) || !isEdge(vAlign)) {
        logLine(kLogTag, "showMoreGameButtonNew: Wrong Alignment Parameter for showMoreGameButtonNew.");
        return;
    }
    // The same action as in showMoreGameButton, but with five fields instead of seven. Here x and
    // y go through the conversions that the other function uses for width and height.
    send(JavaAction::kShowMoreGameButton, "{},{},{},{},{:d}", design2RuntimeW(x), design2RuntimeH(y), hAlign, vAlign,
         flag);
}

void hideMoreGameButton() {
    callaction_void(JavaAction::kHideMoreGameButton);
}

void setMoreGameFolder(const std::string& folder) {
    callaction_void(JavaAction::kSetMoreGameFolder, folder);
}

void showMoreGameDialog(const std::string& appId, const std::string& link) {
    send(JavaAction::kShowMoreGameDialog, "{},{}", appId, link);
}

void setMoreGameDialogClickCallbackEnabled(bool enabled) {
    send(JavaAction::kReportMoreGameClicks, "{:d}", enabled);
}

void setMoreGameEventCallbackEnabled() {
    callaction_void(JavaAction::kReportMoreGameEvents);
}

void showFeedList(float x, float y, float width, float height) {
    // The values go out unconverted, with two decimals: 1.5 becomes 1.50.
    send(JavaAction::kShowFeedList, "{:.2f}|||{:.2f}|||{:.2f}|||{:.2f}", x, y, width, height);
}

void hideFeedList() {
    callaction_void(JavaAction::kHideFeedList);
}

void umengEvent(const std::string& name, const std::vector<std::string>& values) {
    std::string payload = name;
    // Each value follows behind a comma: the name "a" with the values "b" and "c" gives "a,b,c".
    for (const std::string& value : values) payload += ',' + value;
    callaction_void(JavaAction::kAnalyticsEvent, payload);
}

void umengEvent0(const std::string& name) {
    umengEvent(name);
}

void umengEvent1(const std::string& name, const std::string& value) {
    umengEvent(name, {value});
}

}  // namespace glim::QFUtils
