#pragma once

#include "bridge/JavaHost.h"

namespace glim {

/// Calls the static methods of "qf/utils/QFUtils" in the JVM that loaded the library.
///
/// Without a JVM, or when a method is missing, a call does nothing and answers the empty text. An exception thrown by
/// a method is logged and cleared, with the same answer.
class JniHost final : public JavaHost {
public:
    void actionVoid(int action, const std::string& data) override;
    void actionVoidCallback(int action, int arg, const std::string& data) override;
    std::string actionRetString(int action, const std::string& data) override;
};

}  // namespace glim
