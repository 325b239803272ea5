#pragma once

#include <string>

#include "bridge/JavaCalls.h"
#include "engine/core/Geometry.h"

/// The device's microphone, video player, notifications and vibration. Unnamed numbers and flags are the Java side's
/// to interpret.
namespace glim::QFUtils {

void talkingStartRecord(float a, float b, float c, bool flag, float e, int arg, ActionCallback callback);
void talkingStopRecord();
void talkingStartPlayLast(float pitch, int arg, ActionCallback callback);
void talkingStopPlaying(bool flag);

/// The areas are in design points. Every playback event reaches the callback.
void playVideo(const std::string& file, ActionCallback callback, const std::string& skipImage, const Rect& skipArea,
               const Rect& secondArea);

void addLocalNotification(const std::string& message, float delay, bool flag, const std::string& extra);
void clearAllLocalNotifications();

void playVibrateEffect();
void playUIImpactFeedback(int style);

}  // namespace glim::QFUtils
