/*
 * Builds a layer from a first-generation layout: sprite sheets first, then the widget tree, then
 * the animations. The tree is read by two methods that call each other, one making a node from its
 * widget and the other adding the children to their parent. Animations live in a map by name and
 * run as plain actions, so the play methods have no timeline to return. Preloading walks the same
 * JSON without making nodes, and only notes the files that will be needed.
 */
#include "scenefile/QFLayerJson1x.h"

#include "bridge/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/SpriteFrameCache.h"
#include "scenefile/LayoutOptions1x.h"
#include "scenefile/LayoutSetters.h"
#include "scenefile/PreloadInfo.h"

namespace glim {
namespace {

constexpr int kVerticalDirection = 1;

struct SpriteSheet {
    std::string description;
    std::string image;
};

/// Both a widget and its options name a class.
JsonNodeType getJsonNodeType(LayoutJson object) {
    return jsonNodeTypeOf(object.text("classname"), LayoutGeneration::First);
}

/// None unless the file's two lists pair up.
std::vector<SpriteSheet> spriteSheetsOf(Json root, std::string_view file) {
    const Json descriptions = root["textures"];
    const Json images = root["texturesPng"];
    // Lists of different lengths count as no sheets at all, which also turns sprite frames off for
    // the whole layout.
    if (descriptions.size() != images.size()) return {};

    const auto beside = [file](Json name) { return QFUtils::getFilePath(file).append(name.asString()); };
    std::vector<SpriteSheet> sheets;
    for (std::size_t i = 0; i < images.size(); ++i)
        sheets.push_back({beside(descriptions.at(i)), beside(images.at(i))});
    return sheets;
}

void notePicturesOf(LayoutJson options, JsonNodeType type, PreloadJsonResourceInfo& result) {
    if (type == JsonNodeType::Sprite) result.addImage(options.path("fileNameData"));
    if (type == JsonNodeType::BitmapLabel) result.addBitmapFont(options.path("fileNameData"));
    if (type != JsonNodeType::Button) return;
    for (auto key : {"normalData", "pressedData", "disabledData"}) result.addImage(options.path(key));
}

// With sheets present the caller has already noted their images, so the widgets add only their
// skeletons. Without them each widget's own pictures are noted too.
void parseJsonPreloadNode(LayoutJson widget, PreloadJsonResourceInfo& result, bool skeletonsOnly) {
    const JsonNodeType type = getJsonNodeType(widget);
    if (!skeletonsOnly) notePicturesOf(widget["options"], type, result);
    if (type != JsonNodeType::Skeleton) return;
    if (const auto skeleton = readSkeletonProperty(widget["options"])) {
        result.addSkeleton(skeleton->skeletonFile, skeleton->atlasFile);
    }
}

}  // namespace

// Does not look at the file's generation, unlike `QFLayerJson::create`: the layer is of this class
// whatever the file holds.
QFLayerJson1x* QFLayerJson1x::create(std::string_view file) {
    auto* layer = make<QFLayerJson1x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

bool QFLayerJson1x::initFromJson(Json root, std::string_view file) {
    if (!QFLayerJson::initFromJson(root, file)) return false;
    // The order matters. Widget options depend on whether sheets are in use, and the animations
    // find their nodes by the names that reading the tree registers.
    loadSpriteSheets(root);
    readRoot(root["widgetTree"]);
    readAllJsonAnimation(root["animation"]);
    return true;
}

void QFLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo& result, Json root) {
    // Pairs the lists by the same rule as `loadSpriteSheets`, so that what is preloaded matches
    // what the layer will load.
    const auto sheets = spriteSheetsOf(root, result.owner.fileName);
    for (const SpriteSheet& sheet : sheets) result.addImage(sheet.image);
    walkLayoutNodes(root["widgetTree"], [&](LayoutJson widget) {
        parseJsonPreloadNode(widget, result, !sheets.empty());
        return true;
    });
}

Node* QFLayerJson1x::createJsonNodeByType(JsonNodeType type, const NodeSource& source) {
    return withCascades(QFLayerJson::createJsonNodeByType(type, source));
}

void QFLayerJson1x::loadSpriteSheets(Json root) {
    const auto sheets = spriteSheetsOf(root, getJsonFileName());
    // Set on every read, also to false, so that a layer filled again from a file without sheets
    // does not keep the old setting.
    m_useSpriteFrames = !sheets.empty();
    for (const SpriteSheet& sheet : sheets) service<SpriteFrameCache>().addFrames(sheet.description, sheet.image);
}

// The root widget describes this layer itself, so no node is made and its name is not registered.
// Its options apply only if they were written for a layer, its place in any case.
void QFLayerJson1x::readRoot(LayoutJson widget) {
    const LayoutJson options = widget["options"];
    if (getJsonNodeType(options) == JsonNodeType::Layer) readWidgetOptions(options, *this, m_useSpriteFrames);
    readWidgetPlace(options, *this);
    readChildren(widget, *this, 1);
}

void QFLayerJson1x::readChildren(LayoutJson widget, Node& parent, int depth) {
    for (const LayoutJson childWidget : widget["children"]) {
        Node* child = createAndReadJsonNode(childWidget, depth);
        // A child that could not be made takes its subtree with it; its siblings are still read.
        if (!child) continue;
        parent.addChild(child);
        // The file counts positions from the parent's anchor point. With that at (50, 20), a child
        // at (10, 5) ends up at (60, 25).
        child->setPosition(child->getPosition() + parent.getAnchorPointInPoints());
        // Has to follow the shift, or the saved position would lack the parent's offset.
        if (QFBase* base = QFBase::convertToQFBase(child)) base->saveCurrentPosition();
        adoptListItems(*child);
    }
}

Node* QFLayerJson1x::createAndReadJsonNode(LayoutJson widget, int depth) {
    const JsonNodeType type = getJsonNodeType(widget);
    const LayoutJson options = widget["options"];
    const std::string_view name = options.text("name");
    if (refusesDepth(name, depth)) return nullptr;

    Node* node = createWithOptions(options, type);
    if (!node) {
        reportSkippedNode(name, type == JsonNodeType::Unknown ? "its kind is unknown" : "its options are unusable");
        return nullptr;
    }
    readWidgetPlace(options, *node);
    node->setName(name);
    // Registered before the children are read, which is what puts parents ahead of their children
    // in the registry.
    addSubNode(name, node);
    readChildren(widget, *node, depth + 1);
    startListAtTop(*node, type);
    // The node is not in its parent yet, and its position still lacks the anchor offset:
    // `readChildren` adds both after this returns.
    readJsonNodeCompleted(name, node);
    return node;
}

// When the options belong to another class, a kind that cannot do without them gives null, and the
// rest are made bare. A list made that way is vertical, as `horizontal` is false by default.
Node* QFLayerJson1x::createWithOptions(LayoutJson options, JsonNodeType type) {
    // Options that were written for another class say nothing about this one.
    if (getJsonNodeType(options) != type) return isMadeFromOptions(type) ? nullptr : createJsonNodeByType(type, {});

    NodeSource source{.horizontal = options.integer("direction") != kVerticalDirection};
    if (type == JsonNodeType::Skeleton) {
        const auto skeleton = readSkeletonProperty(options);
        if (!skeleton) return nullptr;
        source = {skeleton->skeletonFile, skeleton->atlasFile};
    }
    Node* node = createJsonNodeByType(type, source);
    if (node) readWidgetOptions(options, *node, m_useSpriteFrames);
    return node;
}

void QFLayerJson1x::readAllJsonAnimation(Json animations) {
    m_animations.clear();
    for (const LayoutJson animation : animations["actionlist"]) {
        if (!animation.hasText("name") || animation["actionnodelist"].size() == 0) continue;
        // Of several animations with one name the last in the file stays, whereas among nodes the
        // first living one answers.
        m_animations.insert_or_assign(std::string(animation.text("name")), QFJsonAnimation(animation, *this));
    }
}

// The pointer is good until the next read of a layout, which clears the map.
const QFJsonAnimation* QFLayerJson1x::findAnimation(std::string_view name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : &found->second;
}

// The loop flag, the target and `started` have no effect here: whether an animation loops was
// fixed when its actions were built.
QFActionTimeline* QFLayerJson1x::playAllAnimation(bool stopOthers, bool, Node*, const Started&) {
    for (const auto& [name, animation] : m_animations) animation.playAnimation(stopOthers);
    return nullptr;
}

QFActionTimeline* QFLayerJson1x::playAnimation(std::string_view name, bool stopOthers, bool, Node*, const Started&) {
    if (const QFJsonAnimation* animation = findAnimation(name)) {
        animation->playAnimation(stopOthers);
    } else {
        // Only playing reports an unknown name. Stopping and the queries below treat it quietly,
        // as nothing to stop, false or 0.
        reportMissing(name, "no such animation in " + getJsonFileName());
    }
    return nullptr;
}

void QFLayerJson1x::stopAnimation(std::string_view name) {
    if (const QFJsonAnimation* animation = findAnimation(name)) animation->stopAnimation();
}

void QFLayerJson1x::stopAllAnimation() {
    for (const auto& [name, animation] : m_animations) animation.stopAnimation();
}

bool QFLayerJson1x::isAnimationLoop(std::string_view name) const {
    const QFJsonAnimation* animation = findAnimation(name);
    return animation && animation->isLoop();
}

bool QFLayerJson1x::isAnimationPlaying(std::string_view name) const {
    const QFJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}

// For a looping animation this is the length of one pass.
float QFLayerJson1x::getAnimationDuration(std::string_view name) const {
    const QFJsonAnimation* animation = findAnimation(name);
    return animation ? animation->getDuration() : 0;
}

}  // namespace glim
