/*
 * Turns requests for recording, video, notifications and vibration into an action number and one
 * text for the Java side. Fields are joined by commas, or by bars where the text holds file names
 * or a message. Requests with a callback share the bridge's one stored callback, so starting a
 * video takes over the answers from a recording.
 */
#include "bridge/Media.h"

#include <fmt/core.h>

#include "bridge/Geometry.h"

namespace glim::QFUtils {
namespace {

// Fractions of a point are cut before scaling: at 2 pixels per point, 10.9 becomes 20, not 21.
std::string inDevicePixels(const Rect& area) {
    return fmt::format("{},{},{},{}", design2RuntimeX(static_cast<int>(area.x), QFAlignment::DropOffset),
                       design2RuntimeY(static_cast<int>(area.y), QFAlignment::DropOffset),
                       design2RuntimeW(static_cast<int>(area.width)), design2RuntimeH(static_cast<int>(area.height)));
}

}  // namespace

void talkingStartRecord(float a, float b, float c, bool flag, float e, int arg, ActionCallback callback) {
    // The flag is written as 1 or 0 and the floats with six decimals, so 0.5 becomes 0.500000.
    callaction_void_callback(JavaAction::kStartRecording, arg,
                             fmt::format("{:f},{:f},{:f},{:d},{:f}", a, b, c, flag, e), std::move(callback));
}

void talkingStopRecord() {
    // Leaves the stored callback in place.
    callaction_void(JavaAction::kStopRecording);
}

void talkingStartPlayLast(float pitch, int arg, ActionCallback callback) {
    callaction_void_callback(JavaAction::kPlayRecording, arg, fmt::format("{:f}", pitch), std::move(callback));
}

void talkingStopPlaying(bool flag) {
    callaction_void(JavaAction::kStopPlayingRecording, fmt::format("{:d}", flag));
}

void playVideo(const std::string& file, ActionCallback callback, const std::string& skipImage, const Rect& skipArea,
               const Rect& secondArea) {
    const std::string payload =
        fmt::format("{}|{}|{}|{}", file, skipImage, inDevicePixels(skipArea), inDevicePixels(secondArea));
    callaction_void_callback(JavaAction::kPlayVideo, 0, payload, std::move(callback));
}

void addLocalNotification(const std::string& message, float delay, bool flag, const std::string& extra) {
    callaction_void(JavaAction::kAddNotification, fmt::format("{}|{:f}|{:d}|{}", message, delay, flag, extra));
}

void clearAllLocalNotifications() {
    callaction_void(JavaAction::kClearNotifications);
}

void playVibrateEffect() {
    callaction_void(JavaAction::kVibrate);
}

void playUIImpactFeedback(int style) {
    callaction_void(JavaAction::kImpactFeedback, std::to_string(style));
}

}  // namespace glim::QFUtils
