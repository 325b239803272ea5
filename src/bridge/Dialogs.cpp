/*
 * Packs the parts of a message box or photo picker into one text joined by '|' and hands it to the
 * Java side under an action number. Overloads that take separate parts build this text and forward
 * to the one that takes it finished. Dialogs that report back pass on the caller's `arg` and
 * callback, while the award, parent and verification dialogs are sent without either. Parts are
 * joined unchanged, so a '|' inside one acts as a further separator.
 */
#include "bridge/Dialogs.h"

#include <fmt/core.h>

namespace glim::QFUtils {
namespace {

// Fills the `arg` place for a message that has no callback to receive it.
constexpr int kNoArg = -1;

// An absent title adds no separator, but a present empty one does: "" with "Hi" gives "|Hi".
std::string titled(const OptionalText& title, const std::string& message) {
    return title ? *title + '|' + message : message;
}

// Album and camera share the action of `showARCamera`, with an empty message and all its flags
// off. The source and the caller's flag travel in the last field, as in "OPEN_ALBUM,1".
void selectPhoto(const char* source, int arg, ActionCallback callback, bool flag) {
    showARCamera(arg, "", false, false, false, false, std::move(callback), false, fmt::format("{},{:d}", source, flag));
}

}  // namespace

void showMessageYesNo(const std::string& message, int arg, ActionCallback callback) {
    callaction_void_callback(JavaAction::kAskYesNo, arg, message, std::move(callback));
}

void showMessageYesNo(const OptionalText& title, const std::string& message, int arg, ActionCallback callback) {
    showMessageYesNo(titled(title, message), arg, std::move(callback));
}

void showMessage(const std::string& message) {
    callaction_void_callback(JavaAction::kShowMessage, kNoArg, message, {});
}

void showMessage(const OptionalText& title, const std::string& message) {
    showMessage(titled(title, message));
}

void showMessage3Button(const std::string& message, int arg, ActionCallback callback) {
    callaction_void_callback(JavaAction::kAskThreeButtons, arg, message, std::move(callback));
}

void showMessage3Button(const std::string& title, const std::string& message, const std::string& button1,
                        const OptionalText& button2, const OptionalText& button3, int arg, ActionCallback callback) {
    std::string payload = fmt::format("{}|{}|{}", title, message, button1);
    // An absent button leaves no empty field. Title "T", message "M", "OK", no second button and
    // "No" as the third give "T|M|OK|No", the same text as for two buttons.
    if (button2) payload += '|' + *button2;
    if (button3) payload += '|' + *button3;
    showMessage3Button(payload, arg, std::move(callback));
}

void showAwardDialog(const std::string& title, const std::string& message) {
    callaction_void(JavaAction::kShowAwardDialog, title + '|' + message);
}

void showForParentDialog(const std::string& appId, const std::string& link) {
    callaction_void(JavaAction::kShowForParents, appId + '|' + link);
}

void showVerificationDialog(int kind) {
    callaction_void(JavaAction::kShowVerification, std::to_string(kind));
}

void showARCamera(int arg, const std::string& message, bool flag1, bool flag2, bool flag3, bool flag4,
                  ActionCallback callback, bool flag5, const std::string& extra) {
    // The order of the fields is fixed, and `flag5` follows `flag4` although the callback stands
    // between them in the parameters. "Hi" with only `flag1` and `flag5` set and the extra "x"
    // gives "Hi|1|0|0|0|1|x".
    const std::string payload =
        fmt::format("{}|{:d}|{:d}|{:d}|{:d}|{:d}|{}", message, flag1, flag2, flag3, flag4, flag5, extra);
    callaction_void_callback(JavaAction::kPickPhoto, arg, payload, std::move(callback));
}

void selectPhotoFromDeviceAlbum(int arg, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_ALBUM", arg, std::move(callback), flag);
}

void selectPhotoFromDeviceCamera(int arg, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_CAMERA", arg, std::move(callback), flag);
}

}  // namespace glim::QFUtils
