#include <gmock/gmock.h>
#include <jni.h>

#include <cstdio>

#include "bridge/JavaCalls.h"
#include "support/EngineTest.h"

/// A JVM raises and handles segmentation faults on purpose, and never frees all that it has.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:use_sigaltstack=0";
}
extern "C" int __lsan_is_turned_off() {
    return 1;
}

namespace glim {
namespace {

using namespace QFUtils;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kGreeting = "尤娜 🦋";

/// The JVM is silent unless its JNI checks have a complaint.
jint JNICALL failOnOutput(FILE* /*stream*/, const char* format, va_list arguments) {
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    ADD_FAILURE() << "The JVM says: " << line;
    return length;
}

/// A process can start only one JVM, so each test needs a process of its own, as ctest gives it.
class JvmTest : public EngineTest {
protected:
    void SetUp() override {
        jsize running = 0;
        JNI_GetCreatedJavaVMs(nullptr, 0, &running);
        if (running > 0) GTEST_SKIP() << "This process has had its JVM; run the test through ctest.";
        setJavaHost(nullptr);
    }

    /// Starts the JVM and has the Java side load the library.
    void startJava(const std::string& side) {
        std::string words[] = {"vfprintf",
                               "-Xcheck:jni",
                               "-XX:+AllowUserSignalHandlers",
                               "-XX:-UsePerfData",
                               "-Djava.class.path=" CLASS_FOLDER + side,
                               "-Djava.library.path=" LIBRARY_FOLDER};
        std::vector<JavaVMOption> options;
        for (std::string& word : words) options.push_back({word.data(), nullptr});
        options.front().extraInfo = reinterpret_cast<void*>(failOnOutput);

        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&m_env), &arguments), JNI_OK);
        ASSERT_TRUE(m_env->FindClass("qf/utils/QFUtils"));
    }

    static std::string lastCall() { return callaction_retstr(0, "last call"); }

    JNIEnv* m_env = nullptr;
};

TEST_F(JvmTest, CallsAndAnswersMakeTheRoundTrip) {
    ASSERT_NO_FATAL_FAILURE(startJava("complete"));
    callaction_void(2, kGreeting);
    EXPECT_EQ(lastCall(), "2 greeting");
    EXPECT_EQ(callaction_retstr(18, "greeting"), kGreeting);
    EXPECT_EQ(callaction_retstr(18, "null"), "");
    EXPECT_EQ(callaction_retstr(18, "ask back"), "[]");

    std::vector<std::pair<int, std::string>> answers;
    const auto note = [&](int code, const std::string& data) { answers.emplace_back(code, data); };
    callaction_void_callback(3, 115, kGreeting, note);
    EXPECT_EQ(lastCall(), "3 115 greeting");
    EXPECT_TRUE(answers.empty());
    step();
    callaction_void_callback(30, 100, "null", note);
    step();
    EXPECT_THAT(answers, ElementsAre(std::pair(115, kGreeting), std::pair(100, std::string())));

    // The main loop never returns to Java, which would otherwise free the local references.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(callaction_retstr(1, "echo"), "echo");
}

TEST_F(JvmTest, AnExceptionIsLoggedAndTheNextCallWorks) {
    ASSERT_NO_FATAL_FAILURE(startJava("complete"));
    callaction_void(1, "throw");
    EXPECT_EQ(callaction_retstr(1, "throw"), "");
    EXPECT_THAT(recorder().logLines(),
                ElementsAre(HasSubstr("IllegalStateException: as asked"), HasSubstr("as asked")));
    EXPECT_EQ(callaction_retstr(1, "echo"), "echo");
}

TEST_F(JvmTest, AMissingMethodIsSilent) {
    ASSERT_NO_FATAL_FAILURE(startJava("lacking"));
    callaction_void(1, "a");
    callaction_void_callback(3, 1, "a", {});
    EXPECT_EQ(callaction_retstr(1, "a"), "");
    EXPECT_EQ(getLastActionCallbackType(), 3);
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_TRUE(recorder().logLines().empty());
}

}  // namespace
}  // namespace glim
