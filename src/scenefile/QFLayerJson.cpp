/*
 * Holds what both layout generations share: choosing the reader for a file, making the common
 * kinds of node, and the registry that maps names to nodes. `create` looks at the JSON root to
 * pick the subclass, whose `initFromJson` builds on the one here and registers nodes as it makes
 * them. Lookups by name find an index first and then the node behind it, so they all pass over
 * dead nodes in the same way.
 */
#include "scenefile/QFLayerJson.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "engine/tilemap/TileMap.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonAnimation.h"
#include "list/QFHScrollLayer.h"
#include "list/QFVScrollLayer.h"
#include "scenefile/NestingChain.h"
#include "scenefile/QFLayerJson1x.h"
#include "scenefile/QFLayerJson2x.h"

namespace glim {
namespace {

Node* createSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    QFSkeletonAnimation* skeleton = QFSkeletonAnimation::createWithFile(skeletonFile, atlasFile);
    if (!skeleton) return nullptr;
    skeleton->setSkeletonDataFile(skeletonFile);
    skeleton->setAtlasFile(atlasFile);
    return skeleton;
}

// A page view has no class of its own: it is a scroll list with paging switched on.
Node* createList(JsonNodeType type, bool horizontal) {
    QFScrollLayer* list = horizontal ? static_cast<QFScrollLayer*>(QFHScrollLayer::create()) : QFVScrollLayer::create();
    list->setPaging(type == JsonNodeType::PageView);
    return list;
}

}  // namespace

QFLayerJson* QFLayerJson::create(std::string_view file) {
    const JsonDocument document = readJsonFromFile(file);
    if (!document) return nullptr;
    const Json root = document.root();
    QFLayerJson* layer = isJson1x(root) ? static_cast<QFLayerJson*>(make<QFLayerJson1x>()) : make<QFLayerJson2x>();
    return layer->initFromJson(root, file) ? layer : nullptr;
}

bool QFLayerJson::initFromJson(Json /*root*/, std::string_view file) {
    // Set before a subclass reads on, because log lines and the paths of sprite sheets are derived
    // from it.
    m_jsonFileName = file;
    removeAllChildren();
    if (hasProtectedNode()) getProtectedNode()->removeAllChildren();
    // Removing the children is not enough: a node that was moved to another parent lives on, and
    // its old name would still find it.
    m_entries.clear();
    return true;
}

bool QFLayerJson::initFromJsonFile(std::string_view file) {
    const JsonDocument document = readJsonFromFile(file);
    // A file that cannot be read stops here, before anything is cleared, so the layer keeps its
    // earlier content.
    return document && initFromJson(document.root(), file);
}

std::string QFLayerJson::readJsonFileData(std::string_view file) {
    return service<FileSystem>().read(file).value_or("");
}

Json QFLayerJson::Json_getItemAt(Json value, int index) {
    // The clamp comes before the cast, which would turn -1 into a huge index.
    return value.at(static_cast<std::size_t>(std::max(index, 0)));
}

bool QFLayerJson::Json_getBool(Json object, std::string_view key, bool fallback) {
    return LayoutJson(object).flag(key, fallback);
}

Node* QFLayerJson::createJsonNodeByType(JsonNodeType type, const NodeSource& source) {
    // Taken before the switch because several kinds end in the same list classes, told apart only
    // by direction and paging.
    if (isScrollType(type)) return createList(type, source.horizontal);
    switch (type) {
        case JsonNodeType::Layer: return QFLayer::create();
        case JsonNodeType::Sprite: return QFSprite::create();
        case JsonNodeType::Button: return QFButton::create();
        case JsonNodeType::Label: return Label::create();
        case JsonNodeType::BitmapLabel: return BitmapLabel::create();
        case JsonNodeType::Skeleton: return createSkeleton(source.file, source.atlasFile);
        default: return nullptr;
    }
}

// Bounds the recursion of the readers, which go one call deeper for each level of the file. A node
// exactly at the limit still passes; one below it is left out together with its subtree.
bool QFLayerJson::refusesDepth(std::string_view name, int depth) const {
    if (depth > kDeepestLayoutNode) reportSkippedNode(name, "it is nested too deep");
    return depth > kDeepestLayoutNode;
}

void QFLayerJson::reportSkippedNode(std::string_view name, std::string_view reason) const {
    logLine("layout", fmt::format("{}: \"{}\" is left out: {}", m_jsonFileName, name, reason));
}

void QFLayerJson::reportMissingNode(std::string_view name) const {
    // `getSub` comes here after its cast gave null. If the name still has a living node, only the
    // class was wrong.
    const auto reason = hasSubNode(name) ? "a node of another kind in" : "no such node in";
    reportMissing(name, fmt::format("{} {}", reason, m_jsonFileName));
}

// This getter and those that follow are defined here because the cast in `getSub` needs the
// complete class, and the header only declares these classes.
QFSprite* QFLayerJson::getSubSprite(std::string_view name) const {
    return getSub<QFSprite>(name);
}

QFSpriteImageView* QFLayerJson::getSubImageView(std::string_view name) const {
    return getSub<QFSpriteImageView>(name);
}

QFButton* QFLayerJson::getSubButton(std::string_view name) const {
    return getSub<QFButton>(name);
}

Label* QFLayerJson::getSubLabel(std::string_view name) const {
    return getSub<Label>(name);
}

QFSkeletonAnimation* QFLayerJson::getSubSkeleton(std::string_view name) const {
    return getSub<QFSkeletonAnimation>(name);
}

QFScrollLayer* QFLayerJson::getSubScrollLayer(std::string_view name) const {
    return getSub<QFScrollLayer>(name);
}

ParticleSystem* QFLayerJson::getSubParticle(std::string_view name) const {
    return getSub<ParticleSystem>(name);
}

TileMap* QFLayerJson::getSubTMXTiledMap(std::string_view name) const {
    return getSub<TileMap>(name);
}

QFBase* QFLayerJson::setSubNodeOnClick(std::string_view name, TouchCallback onClick, EffectMode effect,
                                       int touchPriority, bool swallow) {
    QFBase* node = getSubBase(name);
    if (!node) return nullptr;
    node->setOnClick(std::move(onClick));
    // `Keep` matches neither test, so the effect that the node already has stays.
    if (effect == EffectMode::None) node->noClickMoveEffect();
    if (effect == EffectMode::Default) node->defaultClickMoveEffect();
    node->setTouchSwallowsTouches(swallow);
    node->setTouchPriority(touchPriority);
    return node;
}

// Accepts any index. The -1 of a failed name lookup becomes null here, which lets `findSub` chain
// the two calls without a check.
const QFLayerJson::Entry* QFLayerJson::entryAt(int index) const {
    return index >= 0 && index < getSubNodeCount() ? &m_entries[index] : nullptr;
}

// Dead nodes keep their entries but never match. With a dead "a" at 0 and a living "a" at 2, the
// answer is 2.
int QFLayerJson::getSubNodeIndexByKey(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_entries, [name](auto& entry) { return entry.name == name && entry.node; });
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

Node* QFLayerJson::getSubNodeByIndex(int index) const {
    const Entry* entry = entryAt(index);
    return entry ? entry->node.get() : nullptr;
}

// The name outlives its node: for a dead one this still gives the name, while `getSubNodeByIndex`
// gives null.
std::string QFLayerJson::getSubKeyByIndex(int index) const {
    const Entry* entry = entryAt(index);
    return entry ? entry->name : "";
}

std::string QFLayerJson::getSubKeyByNode(const Node* node) const {
    const auto found = std::ranges::find_if(m_entries, [node](auto& entry) { return entry.node.get() == node; });
    // The test for null matters because a null `node` would match the first entry whose node has
    // died.
    return node && found != m_entries.end() ? found->name : "";
}

void QFLayerJson::addSubNode(std::string_view name, Node* node) {
    m_entries.push_back({std::string(name), node});
}

// A living node's entry is overwritten in place and keeps its index. If the name is unknown or its
// node is dead, a new entry goes to the end.
void QFLayerJson::setSubNode(std::string_view name, Node* node) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0) return addSubNode(name, node);
    m_entries[index].node = node;
}

void QFLayerJson::removeSubNode(std::string_view name, bool cleanup) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0) return;
    // Read before the erase, which destroys the entry. Later entries then move down by one, so
    // indexes held by callers no longer fit.
    Node* node = m_entries[index].node;
    m_entries.erase(m_entries.begin() + index);
    node->removeFromParent(cleanup);
}

void QFLayerJson::replaceSubNode(std::string_view name, Node* node, bool copyProperties) {
    Node* old = getSubNode(name);
    // Replacing a node by itself must stop here, since the last step would take it out of the
    // tree.
    if (!old || !node || old == node) return;

    node->setName(old->getName());
    if (copyProperties) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    // Done while the old node is alive, so that its entry is found and the new node inherits the
    // index. Once it had died, the new node would be appended at the end instead.
    setSubNode(name, node);
    // An old node without a parent is replaced in the registry alone.
    if (Node* parent = old->getParent()) parent->addChild(node, old->getLocalZOrder(), old->getTag());
    old->removeFromParent();
}

// This and the two methods after it are the answer of layouts that do not override them: nothing
// plays, and `started` is not called.
QFActionTimeline* QFLayerJson::playAnimationOnly(std::string_view, bool, bool, Node*, const Started&) {
    return nullptr;
}

QFActionTimeline* QFLayerJson::playAnimationFramesOnly(std::string_view, bool, bool, Node*, const Started&) {
    return nullptr;
}

QFActionTimeline* QFLayerJson::playAnimationRelative(Node*, std::optional<std::string_view>, bool, bool,
                                                     const Started&) {
    return nullptr;
}

}  // namespace glim
