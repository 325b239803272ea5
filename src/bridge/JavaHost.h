#pragma once

#include <string>

namespace glim {

/// The app's Java side as the library sees it: three calls that each carry an action number and one text.
///
/// Inside a JVM they are the static methods of "qf/utils/QFUtils". Any other program implements them itself, and
/// answers through `QFUtils::receiveAnswer`.
class JavaHost {
public:
    virtual ~JavaHost() = default;

    virtual void actionVoid(int action, const std::string& data) = 0;
    /// The answer, if there is one, comes later or from inside this call.
    virtual void actionVoidCallback(int action, int arg, const std::string& data) = 0;
    virtual std::string actionRetString(int action, const std::string& data) = 0;
};

namespace QFUtils {

/// Lends the bridge a host until the `Engine` ends or null is passed. Without one, the calls go to the JVM that
/// loaded the library, and without that nowhere.
void setJavaHost(JavaHost* host);

/// Takes an answer or event from the Java side, on the main thread. The types in `AnswerType` are handled by the
/// bridge. Any other reaches the stored callback on the next frame; of several in one frame, the last wins.
void receiveAnswer(int code, const std::string& data, int type);

}  // namespace QFUtils
}  // namespace glim
