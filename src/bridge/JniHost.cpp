#include "bridge/JniHost.h"

#include <fmt/core.h>
#include <jni.h>

#include "bridge/JavaProtocol.h"
#include "engine/core/Log.h"

namespace glim {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr const char* kJavaClass = "qf/utils/QFUtils";
constexpr jint kLocalReferences = 16;

/// Set once, when a JVM loads the library; it belongs to the process and outlasts every run of the game.
JavaVM* loadingVm = nullptr;

/// The calling thread's access to Java. Every local reference made while it lives is deleted with it.
class JavaScope {
public:
    JavaScope() {
        const bool attached = loadingVm && loadingVm->GetEnv(reinterpret_cast<void**>(&m_env), kJniVersion) == JNI_OK;
        if (attached && m_env->PushLocalFrame(kLocalReferences) == JNI_OK) return;
        if (attached) m_env->ExceptionClear();
        m_env = nullptr;
    }
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;
    ~JavaScope() {
        if (m_env) m_env->PopLocalFrame(nullptr);
    }

    /// The method takes the numbers and then the text.
    template <class... Numbers>
    void callVoid(const char* name, const char* signature, const std::string& data, Numbers... numbers) {
        if (!prepare(name, signature, data)) return;
        m_env->CallStaticVoidMethod(m_class, m_method, numbers..., m_payload);
        reportException(name);
    }

    std::string callString(const char* name, const char* signature, const std::string& data, jint action) {
        if (!prepare(name, signature, data)) return "";
        jobject result = m_env->CallStaticObjectMethod(m_class, m_method, action, m_payload);
        return reportException(name) ? "" : fromJava(result);
    }

    // JNI's own "UTF" functions use an encoding that differs from UTF-8 for emoji, so java.lang.String converts.

    std::string fromJava(jobject text) {
        if (!m_env || !text) return "";
        jmethodID getBytes = m_env->GetMethodID(m_env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
        auto* bytes = static_cast<jbyteArray>(m_env->CallObjectMethod(text, getBytes, m_env->NewStringUTF("UTF-8")));
        if (clearException()) return "";
        const jsize size = m_env->GetArrayLength(bytes);
        std::string result(static_cast<size_t>(size), '\0');
        m_env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
        return result;
    }

private:
    jobject toJava(const std::string& text) {
        const auto size = static_cast<jsize>(text.size());
        jbyteArray bytes = m_env->NewByteArray(size);
        if (!bytes) return nullptr;
        m_env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass string = m_env->FindClass("java/lang/String");
        jmethodID constructor = m_env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
        return m_env->NewObject(string, constructor, bytes, m_env->NewStringUTF("UTF-8"));
    }

    bool prepare(const char* name, const char* signature, const std::string& data) {
        if (!m_env) return false;
        m_class = m_env->FindClass(kJavaClass);
        m_method = m_class ? m_env->GetStaticMethodID(m_class, name, signature) : nullptr;
        m_payload = m_method ? toJava(data) : nullptr;
        return !clearException() && m_payload;
    }

    /// No other JNI call is legal while an exception is pending.
    bool clearException() {
        const bool pending = m_env->ExceptionCheck();
        if (pending) m_env->ExceptionClear();
        return pending;
    }

    bool reportException(const char* method) {
        if (!m_env->ExceptionCheck()) return false;
        jthrowable exception = m_env->ExceptionOccurred();
        m_env->ExceptionClear();
        jmethodID toString = m_env->GetMethodID(m_env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
        jobject description = m_env->CallObjectMethod(exception, toString);
        logLine(kLogTag, fmt::format("{}: {}", method, clearException() ? "exception" : fromJava(description)));
        return true;
    }

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
    jobject m_payload = nullptr;
};

}  // namespace

void JniHost::actionVoid(int action, const std::string& data) {
    JavaScope().callVoid("cpp_actionvoid", "(ILjava/lang/String;)V", data, action);
}

void JniHost::actionVoidCallback(int action, int arg, const std::string& data) {
    JavaScope().callVoid("cpp_actionvoid_callback", "(IILjava/lang/String;)V", data, action, arg);
}

std::string JniHost::actionRetString(int action, const std::string& data) {
    return JavaScope().callString("cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;", data, action);
}

}  // namespace glim

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    glim::loadingVm = vm;
    return glim::kJniVersion;
}

/// The Java side calls this on the thread that runs the main loop.
JNIEXPORT void JNICALL Java_qf_utils_QFUtils_cppcallback(JNIEnv*, jclass, jint code, jstring data, jint type) {
    const std::string text = glim::JavaScope().fromJava(data);
    glim::QFUtils::receiveAnswer(code, text, type);
}

/// The library has no text to give for any id.
JNIEXPORT jstring JNICALL Java_qf_utils_QFUtils_javaActionRetString(JNIEnv* env, jclass, jint /*id*/) {
    return env->NewStringUTF("");
}
}
