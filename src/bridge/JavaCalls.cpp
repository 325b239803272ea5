/*
 * Passes numbered actions to the Java side through a lent host, or through the JniHost service
 * when none is lent. The host pointer, the single callback and its action number are shared in the
 * BridgeState service.
 */
#include "bridge/JavaCalls.h"

#include "bridge/BridgeState.h"
#include "bridge/JniHost.h"
#include "engine/core/Service.h"

namespace glim::QFUtils {
namespace {

JavaHost& javaSide() {
    JavaHost* lent = service<BridgeState>().host;
    return lent ? *lent : service<JniHost>();
}

}  // namespace

void setJavaHost(JavaHost* host) {
    service<BridgeState>().host = host;
}

void callaction_void(int action, const std::string& data) {
    javaSide().actionVoid(action, data);
}

void callaction_void_callback(int action, int arg, const std::string& data, ActionCallback callback) {
    BridgeState& bridge = service<BridgeState>();
    // Stored before the call, because the host may answer from inside it.
    bridge.lastActionCallbackType = action;
    bridge.actionCallback = std::move(callback);
    javaSide().actionVoidCallback(action, arg, data);
}

std::string callaction_retstr(int action, const std::string& data) {
    return javaSide().actionRetString(action, data);
}

void clearActionCallback() {
    // The recorded action number stays as it was.
    service<BridgeState>().actionCallback = nullptr;
}

int getLastActionCallbackType() {
    return service<BridgeState>().lastActionCallbackType;
}

}  // namespace glim::QFUtils
