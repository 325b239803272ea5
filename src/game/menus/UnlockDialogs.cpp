/*
 * Opens a dialog over the scene for a locked item and carries out what the player confirms there.
 * Each public function picks a layout, and showDialog fills in the item's picture, shows the
 * dialog and wires its buttons. Stars are spent or a game started when "sure" is pressed, which
 * may be long after the call. The callbacks therefore hold copies of the key, price or row instead
 * of a reference to the item.
 */
#include "game/menus/UnlockDialogs.h"

#include <fmt/core.h>

#include "app/HVUtils.h"
#include "app/Loading.h"
#include "bridge/Strings.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/menus/MenuItem.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"

namespace glim::UnlockDialogs {
namespace {

constexpr int kDialogZ = 12000;

/// Gives the dialog's layout, or null. Whichever of the nodes "item", "cancel" and "sure" it has are put to work.
QFLayerJson* showDialog(Node& scene, std::string_view file, const MenuItem& item, Callback onConfirm = {}) {
    QFLayerJson* layout = createCenteredLayout(file);
    if (!layout) return nullptr;
    if (auto* picture = layout->findSub<QFSprite>("item")) picture->loadSpriteTexture(item.getSpriteFileName());

    TQModalDialog* dialog = TQModalDialog::create(layout, true);
    scene.addChild(dialog, kDialogZ);
    dialog->show(TQModalDialogAnimationType::EaseBack);
    playSound("Common:popup");

    const auto wire = [&](std::string_view name, const char* sound, Callback answer) {
        auto* button = layout->findSub<QFSprite>(name);
        // Layouts may lack a button; nostar.json, for one, can do without "sure".
        if (!button) return;
        button->setOnClick([dialog, sound, answer = std::move(answer)](Node*, QFTouchEvent*) {
            playSound(sound);
            // The answer runs while the dialog is still there, and closing comes last. "cancel"
            // passes an empty answer.
            notify(answer);
            dialog->close();
        });
    };
    wire("cancel", "Common:close", {});
    wire("sure", "Common:button", std::move(onConfirm));
    return layout;
}

/// The price and the item go into one write, so that a kill never keeps one without the other.
bool buy(const std::string& key, int price) {
    bool paid = false;
    service<Settings>().batch([&] {
        // Ownership is tested first, so a second press on "sure" while the dialog closes does not
        // charge again.
        paid = !DataManager::isItemGetted(key) && DataManager::addStars(-price, true);
        if (paid) DataManager::setItemGetted(key);
    });
    return paid;
}

bool startGameWith(const ScrollItemsConfig& pet) {
    // With "3#5" one of the games 3 and 5 is picked at random; an empty list starts nothing.
    const std::vector<std::string> games = HVUtils::split(pet.unlockParam, "#");
    if (games.empty()) return false;
    const auto game = static_cast<GameNumber>(QFUtils::parseInt(service<Random>().pick(games)));
    // The pet is handed over after the scene change has been accepted, so a refused one leaves the
    // earlier pet in place.
    if (!Loading::gotoScene(game)) return false;
    (game == GameNumber::P004Eliminate ? handOver().matchThreePet : handOver().finalePet) = pet.model;
    return true;
}

}  // namespace

void offerForStars(Node& scene, const MenuItem& item, const Callback& onBought) {
    const ScrollItemsConfig& row = item.getRow();
    const int price = QFUtils::parseInt(row.unlockParam);
    // At a price of 50, a player with 49 stars gets nostar.json and one with exactly 50 gets
    // usestar.json.
    const char* file = DataManager::getTotalStars() < price ? "game/json/nostar.json" : "game/json/usestar.json";
    QFLayerJson* layout = showDialog(scene, file, item, [key = row.ownershipKey(), price, onBought] {
        if (buy(key, price)) onBought();
    });
    if (Label* label = layout ? layout->findSub<Label>("price") : nullptr) label->setString(row.unlockParam);
}

void explainGift(Node& scene, const MenuItem& item) {
    QFLayerJson* layout = showDialog(scene, "game/json/dailytips.json", item);
    if (QFSprite* words = layout ? layout->getSubSprite("words") : nullptr) {
        const int day = QFUtils::parseInt(item.getRow().unlockParam);
        // Day 7 gives daily007.png.
        words->loadSpriteTexture(fmt::format("game/01_common/dailybonus/daily{:03}.png", day));
    }
}

void offerPetGame(Node& scene, const MenuItem& item, const Callback& onLeaving) {
    showDialog(scene, "game/json/pettips.json", item, [pet = item.getRow(), onLeaving] {
        if (startGameWith(pet)) onLeaving();
    });
}

}  // namespace glim::UnlockDialogs
