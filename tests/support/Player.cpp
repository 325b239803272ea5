/*
 * Launches the game on the harness's engine, drives its scene loader and looks up nodes on the
 * running stage. A lookup passes through three layers: nodes() lists what is accepted from back to
 * front, findAll() narrows that to a target, and find() picks from the far end. Scene changes step
 * the engine until the loader is idle, while lookups read the stage as it stands.
 */
#include "support/Player.h"

#include <algorithm>

#include "app/Launch.h"
#include "app/Loading.h"
#include "bridge/JavaProtocol.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/QFSpriteImageView.h"

namespace glim {
namespace {

bool takesTouches(Node* node) {
    const QFBase* base = QFBase::convertToQFBase(node);
    return base && base->takesTouches();
}

bool paintsImageView(const Node& node) {
    const Node* holder = node.getParent();
    return holder && dynamic_cast<const QFSpriteImageView*>(holder->getParent()) &&
           dynamic_cast<const NineSliceSprite*>(&node);
}

}  // namespace

Player::Player(const PlayerOptions& options) : Harness(options.harness) {
    recorder().replies = options.replies;
    // insert() leaves existing keys alone, so an answer given in the options wins over these
    // defaults.
    recorder().replies.insert({{JavaAction::kAlbumFolder, albumFolder()},
                               {JavaAction::kTemporaryFolder, temporaryFolder()},
                               {JavaAction::kStoreName, "GOOGLE_PLAY"}});
    for (const auto& [key, value] : options.settings) service<Settings>().set(key, value);
    launch();
}

void Player::relaunch(double secondsLater) {
    restartEngine(secondsLater);
    launch();
}

void Player::launch() {
    engine().launch(createApplication());
}

GameNumber Player::scene() {
    return Loading::getCurrentScene();
}

bool Player::isLoading() {
    return Loading::isLoading();
}

bool Player::goTo(GameNumber number, void* data) {
    const auto isIdle = [] { return !isLoading(); };
    // An earlier load must end before the request is made. Either wait running out gives false
    // too, not just a refusal.
    return waitUntil(isIdle) && Loading::gotoScene(number, data) && waitUntil(isIdle);
}

bool Player::waitForScene(GameNumber number, double limitSeconds) {
    return waitUntil([number] { return scene() == number && !isLoading(); }, limitSeconds);
}

std::vector<Node*> Player::nodes(const std::function<bool(Node&)>& accept) {
    std::vector<Node*> found;
    director().getRunningScene()->forEachInDrawOrder([&](Node& node) {
        if (accept(node)) found.push_back(&node);
    });
    // Stability keeps draw order among equal values: A, B, C with 0, 1, 0 become A, C, B.
    std::ranges::stable_sort(found, {}, &Node::getGlobalZOrder);
    return found;
}

std::vector<Node*> Player::findAll(std::string_view target) {
    // An empty target would otherwise match every unnamed node or, through ends_with, the whole
    // stage.
    if (target.empty()) return {};
    auto named = nodes([target](Node& node) { return node.getName() == target; });
    // Image paths count only when no node has the name; "play.png" then also takes
    // "ui/replay.png".
    return named.empty() ? nodes([target](Node& node) { return imageOf(node).ends_with(target); }) : named;
}

Node* Player::find(std::string_view target) {
    const auto candidates = findAll(target);
    auto found = std::find_if(candidates.rbegin(), candidates.rend(), std::mem_fn(&Node::isShown));
    // Here `found` equals rend(), so this searches the whole list again, and a failure leaves
    // rend() for the check below.
    if (found == candidates.rend()) found = std::find_if(candidates.rbegin(), found, takesTouches);
    return found == candidates.rend() ? nullptr : *found;
}

std::string Player::imageOf(const Node& node) {
    // A button or an image view answers for the plain sprite that paints it, which knows nothing of touches.
    if (const auto* view = dynamic_cast<const QFSpriteImageView*>(&node)) return view->getSpriteFileName();
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && !paintsImageView(node) ? std::string(sprite->getImagePath()) : "";
}

Rect Player::touchAreaOf(Node& node) {
    QFBase* base = QFBase::convertToQFBase(&node);
    return base ? base->getTouchAreaInWorld() : node.getWorldBoundingBox();
}

bool Player::isTouchable(Node& node) {
    QFBase* base = QFBase::convertToQFBase(&node);
    // A node that is no QFBase counts as enabled but has to be shown. Only the centre of the area
    // must be in view, so a node partly off the edge can still pass.
    return (!base || base->isEnabled()) && (node.isShown() || takesTouches(&node)) &&
           visibleRect().contains(touchAreaOf(node).center());
}

}  // namespace glim
