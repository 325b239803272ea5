/*
 * Puts the same session work two seconds behind a start or a resume, under separate scheduler
 * keys.
 */
#include "app/SessionTimer.h"

#include "bridge/Store.h"
#include "config/CommonTemplate.h"
#include "engine/core/Scheduler.h"

namespace glim {
namespace {

constexpr double kSettleSeconds = 2;

void beginSession() {
    if (QFUtils::getPlatformStoreName() == "Huawei_InTouch") return;
    // A missing setting drops only the update of the list; the rating check below runs either way.
    if (const CommonTemplate* appId = CommonTemplate::getSetting("THIS_APP_ID")) {
        QFUtils::updateMoreGameData("", true, appId->value);
    }
    QFUtils::checkRatingOnStartup("", "", QFUtils::getStoreLink(), false);
}

}  // namespace

void SessionTimer::sessionStart() {
    service<Scheduler>().scheduleOnce(this, "start", kSettleSeconds, beginSession);
}

void SessionTimer::sessionResume() {
    service<Scheduler>().scheduleOnce(this, "resume", kSettleSeconds, beginSession);
}

}  // namespace glim
