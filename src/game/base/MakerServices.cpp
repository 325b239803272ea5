/*
 * Decides which of the controls for grown-ups a store or channel gets, and opens the pages and
 * dialogs behind them. The main map asks the hides and offers functions before it shows its
 * buttons; the show functions do not ask again. Values such as the app's id come from the settings
 * table, where a missing row counts as an empty string.
 */
#include "game/base/MakerServices.h"

#include "bridge/Dialogs.h"
#include "bridge/JavaProtocol.h"
#include "bridge/Product.h"
#include "bridge/Store.h"
#include "config/CommonTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/QFSprite.h"
#include "framework/widgets/TQModalDialog.h"
#include "framework/widgets/WidgetTags.h"
#include "game/play/Staging.h"

namespace glim::MakerServices {
namespace {

std::string setting(std::string_view name) {
    const CommonTemplate* row = CommonTemplate::getSetting(name);
    return row ? row->value : "";
}

bool forbidsRating() {
    const std::string channel = QFUtils::getPomsaChannel();
    return channel == "VIVO" || channel == "XYX233";
}

void writeToMaker() {
    playSound("Common:button");
    // The Java side supplies the end of the string. It is joined straight to the setting, so any
    // separator must come from one of the two.
    const std::string subjectEnd = QFUtils::callaction_retstr(JavaAction::kFeedbackSubject);
    QFUtils::callaction_void(JavaAction::kSendEmail, setting("EMAIL_FEEDBACK") + subjectEnd);
}

void askForRating() {
    playSound("Common:button");
    QFUtils::promptForRating("", "", QFUtils::getStoreLink(), false);
}

}  // namespace

bool hidesParentsPage() {
    return QFUtils::getPlatformStoreName() == "AIYOUXI";
}

bool hidesInfoDialog() {
    // A store that hides the parents' page loses this dialog too, while Huawei_InTouch loses only
    // the dialog.
    return hidesParentsPage() || QFUtils::getPlatformStoreName() == "Huawei_InTouch";
}

bool offersMoreGames() {
    return QFUtils::isMoreGameEnabled();
}

void showParentsPage() {
    QFUtils::showForParentDialog(setting("THIS_APP_ID"), product::kForParentsPage);
}

void showPrivacyPolicy() {
    const bool chinese = ConfigLanguageSetting::instance()->isChinese();
    QFUtils::openURL(chinese ? product::kChinesePrivacyPage : product::kPrivacyPage, true);
}

void showMoreGames() {
    QFUtils::showMoreGameDialog(setting("THIS_APP_ID"), product::kMoreGamesLink);
}

void addChannelButton(Node& scene, Vec2 position, float scale) {
    constexpr int kTopmostZ = 999999;

    // Null on the other channels, and also when the picture cannot be loaded; either way no button
    // is added.
    QFSprite* button = QFUtils::getPomsaChannel() == "OPPO" ? QFSprite::create("button/more.png") : nullptr;
    if (!button) return;
    button->setPosition(position);
    button->setScale(scale);
    button->setOnClick([](Node*, QFTouchEvent*) {
        QFUtils::callaction_void(JavaAction::kOppoMoreGames);
        logLine("store", "trace-----------------------> QFUtils::callaction_void(7000)");
    });
    scene.addChild(button, kTopmostZ);
}

void showInfoDialog() {
    // The names listed are the nodes that the code below uses without a check for null.
    QFLayerJson* content =
        createCenteredLayout("infoDialog/infoDialog.json", {"close", "likeUs", "contactUs", "rateUs"});
    if (!content) return;
    TQModalDialog* dialog = TQModalDialog::create(content, true);

    // The back key looks for this tag first, so it closes the dialog just as a tap on the button
    // does.
    content->getSubNode("close")->setTag(kBackButtonTag);
    content->setSubNodeOnClick("close", [dialog](Node*, QFTouchEvent*) {
        playSound("Common:close");
        dialog->close();
    });
    content->setSubNodeOnClick("contactUs", [](Node*, QFTouchEvent*) { writeToMaker(); });
    content->setSubNodeOnClick("rateUs", [](Node*, QFTouchEvent*) { askForRating(); });
    content->getSubNode("likeUs")->setVisible(false);
    // Only the button goes; the rest of the dialog stays usable on these channels.
    if (forbidsRating()) content->getSubNode("rateUs")->setVisible(false);

    director().getRunningScene()->addChild(dialog);
    dialog->show(TQModalDialogAnimationType::Pop);
}

}  // namespace glim::MakerServices
