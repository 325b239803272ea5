#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/Device.h"
#include "bridge/JavaCalls.h"

namespace glim {

class JavaHost;

/// What the bridge remembers of its talk with the Java side: `service<BridgeState>()`. Private to this folder.
struct BridgeState {
    /// A text that is asked for until the Java side has given one.
    class Fact {
    public:
        explicit Fact(int action) : m_action(action) {}

        const std::string& get() {
            if (m_answer.empty()) m_answer = QFUtils::callaction_retstr(m_action);
            return m_answer;
        }

    private:
        int m_action;
        std::string m_answer;
    };

    struct Answer {
        int code = 0;
        std::string data;
    };

    JavaHost* host = nullptr;
    bool started = false;

    QFUtils::ActionCallback actionCallback;
    int lastActionCallbackType = -1;
    std::optional<Answer> pendingAnswer;

    Fact deviceType{JavaAction::kDeviceType};
    Fact storeName{JavaAction::kStoreName};
    Fact channelName{JavaAction::kChannelName};
    std::vector<AndroidPermission> permissionListCache;
};

}  // namespace glim
