#pragma once

#include <optional>
#include <string>

#include "bridge/JavaCalls.h"

/// The platform's own message boxes and pickers.
namespace glim::QFUtils {

using OptionalText = std::optional<std::string>;

/// The callback receives `arg` as its code, and "Y" for yes. A message may hold its own title, before a '|'.
void showMessageYesNo(const std::string& message, int arg, ActionCallback callback);
void showMessageYesNo(const OptionalText& title, const std::string& message, int arg, ActionCallback callback);
/// Drops the stored callback.
void showMessage(const std::string& message);
void showMessage(const OptionalText& title, const std::string& message);
void showMessage3Button(const std::string& message, int arg, ActionCallback callback);
void showMessage3Button(const std::string& title, const std::string& message, const std::string& button1,
                        const OptionalText& button2, const OptionalText& button3, int arg, ActionCallback callback);
void showAwardDialog(const std::string& title, const std::string& message);
void showForParentDialog(const std::string& appId, const std::string& link);
void showVerificationDialog(int kind);

/// The flags are the Java side's to interpret.
void showARCamera(int arg, const std::string& message, bool flag1, bool flag2, bool flag3, bool flag4,
                  ActionCallback callback, bool flag5, const std::string& extra);
/// The callback receives the path of the photo, or the empty text for a cancel.
void selectPhotoFromDeviceAlbum(int arg, ActionCallback callback, bool flag);
void selectPhotoFromDeviceCamera(int arg, ActionCallback callback, bool flag);

}  // namespace glim::QFUtils
