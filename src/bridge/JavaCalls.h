#pragma once

#include <functional>
#include <string>

#include "bridge/JavaProtocol.h"

/// The three calls to the Java side. Main thread only.
namespace glim::QFUtils {

using ActionCallback = std::function<void(int code, const std::string& data)>;

void callaction_void(int action, const std::string& data = "");
/// There is one stored callback: this replaces it, and it takes every answer until it is replaced in turn.
/// It may outlive a scene, so it must hold nodes weakly.
void callaction_void_callback(int action, int arg, const std::string& data, ActionCallback callback);
/// The empty text when the Java side has no answer.
std::string callaction_retstr(int action, const std::string& data = "");

void clearActionCallback();
/// The action of the latest callback-taking call; -1 before the first.
int getLastActionCallbackType();

/// Acts on an answer whose type is the bridge's own business, and tells whether it was.
bool handleActionCallback(int type, const std::string& data);

}  // namespace glim::QFUtils
