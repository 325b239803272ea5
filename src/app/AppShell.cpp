/*
 * Launches the game and follows it into the background and back. The launch sets up the display
 * size and language, runs the splash scene, and then starts the Java bridge, the session timer,
 * the common sounds and the more-games events. Going to the background stops animation and sound
 * and notes the time; coming back restarts both and uses the noted time to tell a long absence
 * from a short one.
 */
#include "app/AppShell.h"

#include <fmt/core.h>

#include "app/Common.h"
#include "app/Launch.h"
#include "app/Splash.h"
#include "bridge/JavaProtocol.h"
#include "bridge/Product.h"
#include "bridge/Sound.h"
#include "bridge/Startup.h"
#include "bridge/Store.h"
#include "bridge/Time.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"

namespace glim {
namespace {

constexpr Size kDesignSize{1363, 768};
// The limit itself counts as long: after 29999 ms only a log line is written, after 30000 ms the
// session timer is told to resume.
constexpr std::int64_t kLongAbsenceMs = 30000;

/// This edition is the Chinese one, whatever the device speaks.
void chooseLanguage() {
    ConfigLanguageSetting::instance()->setCurLanguage(Language::Chinese);
    service<FileSystem>().addSearchPath("zh-cn/", true);
}

void playMoreGameSound(const std::string& event) {
    if (event == "show") Common::sound().play("Common:popup");
    if (event == "close") Common::sound().play("Common:close");
    if (event == "selected") Common::sound().play("Common:button");
}

}  // namespace

std::unique_ptr<Application> createApplication() {
    logLine("main", "creating the application");
    return std::make_unique<AppShell>();
}

bool AppShell::onLaunch() {
    // Size and language come before `createScene`, so that the splash scene is already built with
    // the final design size and search path.
    director().setDesignResolution(kDesignSize);
    chooseLanguage();
    director().runScene(Splash::createScene());

    QFUtils::start(product::kPackageName);
    m_sessionTimer.sessionStart();
    Common::loadCommonEffect();
    QFUtils::setMoreGameEventCallbackEnabled();
    service<Events>().listenFor<std::string>(nullptr, kMoreGameEvent, playMoreGameSound);

    logLine("QFUtils", "onLaunch: -- APP TARGET Google --");
    return true;
}

void AppShell::onBackground() {
    director().stopAnimation();
    QFUtils::pauseSound3x();
    m_backgroundTime = QFUtils::millisecond();
}

void AppShell::onForeground() {
    director().startAnimation();
    QFUtils::resumeSound();

    const bool wasLong = QFUtils::millisecond() - m_backgroundTime >= kLongAbsenceMs;
    if (wasLong) {
        m_sessionTimer.sessionResume();
    } else {
        logLine("QFUtils", fmt::format("onForeground: session resume less than: {}", kLongAbsenceMs));
    }
    QFUtils::onAppResume(wasLong);
    // Posted last, so that listeners find animation, sound and session already resumed.
    service<Events>().post(kEnterForegroundEvent);
}

}  // namespace glim
