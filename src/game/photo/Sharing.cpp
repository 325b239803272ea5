/*
 * Wraps the bridge calls that write the last capture and hand it to other apps. A sender needs a
 * path from saveCaptureForSharing that hasAttachment has accepted, as the senders do not test it
 * themselves. The contest adds a question in between, whose code and answer go through
 * isYesToContest.
 */
#include "game/photo/Sharing.h"

#include <fmt/core.h>

#include "bridge/Capture.h"
#include "bridge/Dialogs.h"
#include "bridge/JavaProtocol.h"
#include "bridge/Product.h"
#include "bridge/Store.h"
#include "bridge/Time.h"
#include "config/CommonTemplate.h"
#include "config/TextConfig.h"
#include "engine/core/Log.h"

namespace glim::Sharing {
namespace {

constexpr int kDeviceAlbumIntervalMs = 2000;

// A missing row gives the empty text rather than an error.
std::string textOf(std::string_view key) {
    const TextConfig* row = ConfigDataTemplate<TextConfig>::getRow(key);
    return row ? row->text : "";
}

}  // namespace

std::string saveCaptureForSharing() {
    return QFUtils::saveLastScreenShot(true, false);
}

bool hasAttachment(const std::string& path, std::string_view caller) {
    if (path.empty()) logLine("QFUtils", fmt::format("{}: the picture could not be written; nothing is sent", caller));
    return !path.empty();
}

void shareOnline(const std::string& path) {
    QFUtils::sharePhoto(path, "", product::kSocialAppId);
}

void sendByEmail(const std::string& path) {
    // The configured text and the path travel to the Java side as one string, text first.
    QFUtils::callaction_void(JavaAction::kSendEmail, CommonTemplate::shareEmail() + path);
}

void askAboutContest(std::function<void(int, const std::string&)> onAnswer) {
    QFUtils::showMessageYesNo(textOf("contest_alter"), kContestQuestion, std::move(onAnswer));
}

bool isYesToContest(int code, const std::string& answer) {
    // The code tells this question from others that use the same kind of answer. The test minds
    // case: "Yes" passes, while "yes" and an empty answer do not.
    return code == kContestQuestion && answer.starts_with('Y');
}

void enterContest(const std::string& path) {
    QFUtils::callaction_void(JavaAction::kSendEmail, textOf("contest_email") + path);
}

bool acceptDeviceAlbumTap() {
    // After a tap that counts, another 1.5 seconds later is refused, whichever button it came
    // from.
    return QFUtils::canClick("photos", kDeviceAlbumIntervalMs);
}

bool saveCaptureToDeviceAlbum() {
    return QFUtils::saveLastScreenShotToSystemAlbum(product::kName, true, false);
}

}  // namespace glim::Sharing
