/*
 * Builds a tree of nodes from a second-generation layout and plays its one timeline. Reading goes
 * depth first: an object is made, given its options, registered by name and filled with its
 * children before its parent takes it in. The timeline is made after the tree, puts it in the pose
 * of frame 0 and from then on serves as a template: a play clones it and runs the clone on this
 * layout or on a given target. The clones run under a shared tag, by which stopAllAnimation()
 * finds them. Preloading walks the same JSON, but only collects file names.
 */
#include "scenefile/QFLayerJson2x.h"

#include "bridge/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tilemap/TileMap.h"
#include "framework/QFSpriteImageView.h"
#include "scenefile/LayoutOptions2x.h"
#include "scenefile/LayoutSetters.h"
#include "scenefile/PreloadInfo.h"
#include "scenefile/QFActionTimeline.h"

namespace glim {
namespace {

// Siblings get z 10, 20, 30 and so on in file order, which leaves room to slot something between
// two of them at run time.
constexpr int kChildZStep = 10;

Json layoutOf(Json root) {
    return root["Content"]["Content"];
}

JsonNodeType typeOf(LayoutJson object) {
    return jsonNodeTypeOf(object.text("ctype"), LayoutGeneration::Second);
}

// The atlas has to lie beside its skeleton under the same name: "ui/hero.json" leads to
// "ui/hero.atlas". Loading and preloading both derive it here, so they ask for the same pair.
std::string atlasFor(std::string_view skeletonFile) {
    return QFUtils::replace(skeletonFile, ".json", ".atlas");
}

/// Only these kinds can be marked as a guide for the designer, or as a mere holder of their children.
bool showsPicture(JsonNodeType type) {
    return type == JsonNodeType::Sprite || type == JsonNodeType::ImageView || type == JsonNodeType::Button ||
           type == JsonNodeType::Skeleton;
}

// Only the exact word "Vertical" makes this false; another word counts as horizontal.
bool isHorizontal(LayoutJson object, JsonNodeType type) {
    return object.text(type == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType") != "Vertical";
}

/// False when the node's children are not to be looked at.
bool noteFilesOf(LayoutJson object, PreloadJsonResourceInfo& result) {
    const JsonNodeType type = typeOf(object);
    const bool canBeLeftOut = type == JsonNodeType::Sprite || type == JsonNodeType::Skeleton;
    if (canBeLeftOut && (object.flag("EditorOnly") || object.flag("LayoutOnly"))) return false;

    switch (type) {
        case JsonNodeType::Layer:
        case JsonNodeType::Sprite:
        case JsonNodeType::ImageView: result.addImage(object.path("FileData")); break;
        case JsonNodeType::Button:
            for (auto key : {"NormalFileData", "PressedFileData", "DisabledFileData"})
                result.addImage(object.path(key));
            break;
        case JsonNodeType::Skeleton:
            if (const auto file = object.path("JsonFile"); !file.empty()) result.addSkeleton(file, atlasFor(file));
            break;
        case JsonNodeType::BitmapLabel: result.addBitmapFont(object.path("LabelBMFontFile_CNB")); break;
        case JsonNodeType::NestedLayout:
            // The nested file is only noted here, not opened. The preloader turns each noted name
            // into a request of its own.
            if (const auto file = object.path("FileData"); !file.empty()) result.nestedLayoutFiles.emplace(file);
            break;
        default: break;
    }
    // Kinds without files of their own also end here, since their children may still name some.
    return true;
}

}  // namespace

QFLayerJson2x* QFLayerJson2x::create(std::string_view file) {
    auto* layer = make<QFLayerJson2x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

bool QFLayerJson2x::initFromJson(Json root, std::string_view file) {
    if (!QFLayerJson::initFromJson(root, file)) return false;
    // When this object is read a second time, clones from the first reading may still be running.
    // They are stopped before the new nodes come in.
    stopAllAnimation();
    readRoot(layoutOf(root)["ObjectData"]);

    // This has to follow readRoot(), because going to frame 0 sets properties on nodes that must
    // exist by then. A layout without a timeline is still read successfully; its play methods then
    // return null.
    m_actionTimeline = QFActionTimeline::createActionTimeline(layoutOf(root));
    if (m_actionTimeline) {
        m_actionTimeline->setTag(kLayoutTimelineTag);
        m_actionTimeline->gotoFrame(this, 0);
    }
    return true;
}

void QFLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo& result, Json root) {
    walkLayoutNodes(layoutOf(root)["ObjectData"], [&](LayoutJson object) { return noteFilesOf(object, result); });
    // Pictures that a track swaps in during play belong to no node at the start, so the walk over
    // the tree does not meet them. Without this loop the first swap would have to load its file in
    // the middle of the animation.
    for (const LayoutJson track : layoutOf(root)["Animation"]["Timelines"]) {
        if (track.text("Property") != "FileData") continue;
        for (const LayoutJson frame : track["Frames"]) result.addImage(frame.path("TextureFile"));
    }
}

Node* QFLayerJson2x::createJsonNodeByType(JsonNodeType type, const NodeSource& source) {
    switch (type) {
        case JsonNodeType::ImageView: return withCascades(makeWithInit<QFSpriteImageView>());
        case JsonNodeType::Particle: return withCascades(ParticleSystem::create(source.file));
        // The nested layout starts out empty. Its file is read later, in
        // readJsonNodeOptionsLayerJson(), because its depth and its chain of outer files must be
        // set first.
        case JsonNodeType::NestedLayout: return withCascades(make<QFLayerJson2x>());
        case JsonNodeType::TileMap: return withCascades(TileMap::create(source.file));
        default: return withCascades(QFLayerJson::createJsonNodeByType(type, source));
    }
}

// The root object describes this layout itself, so its options go onto this node and no new one is
// made. Children start at m_depth + 1: in a layout nested at depth 3 they are at depth 4, so the
// depth limit counts through all files and not anew in each.
void QFLayerJson2x::readRoot(LayoutJson object) {
    const JsonNodeType type = typeOf(object);
    if (type == JsonNodeType::Layer) readJsonNodeOptionsLayer(object, *this);
    if (type != JsonNodeType::Unknown) readJsonNodeOptionsGeneral(object, *this, type);
    readChildren(object, *this, m_depth + 1);
}

void QFLayerJson2x::readChildren(LayoutJson object, Node& parent, int depth) {
    int z = 0;
    for (const LayoutJson childObject : object["Children"]) {
        Node* child = createAndReadJsonNode(childObject, depth);
        if (!child) continue;
        // The step is taken only for a child that is really added. If the second of three children
        // is left out, the other two get z 10 and 20.
        parent.addChild(child, z += kChildZStep);
        // The properties are saved only now, when the options have been read and the child is in
        // its place, so that what is saved is the state the layout describes.
        if (QFBase* base = QFBase::convertToQFBase(child)) base->saveCurrentProperties();
        adoptListItems(*child);
    }
}

Node* QFLayerJson2x::createAndReadJsonNode(LayoutJson object, int depth) {
    const JsonNodeType type = typeOf(object);
    const std::string_view name = object.text("Name");
    // Both refusals come before anything is made, so a refused node costs nothing and its children
    // are never read.
    if ((showsPicture(type) && object.flag("EditorOnly")) || refusesDepth(name, depth)) return nullptr;

    // A picture marked "LayoutOnly" becomes a plain node without its file. It still gets the
    // general options below, so its children are placed relative to it as the designer saw them.
    Node* node =
        showsPicture(type) && object.flag("LayoutOnly") ? Node::create() : createWithOptions(object, type, depth);
    if (!node) {
        reportSkippedNode(name, type == JsonNodeType::Unknown ? "its kind is unknown" : "its file is unusable");
        return nullptr;
    }
    readJsonNodeOptionsGeneral(object, *node, type);
    addSubNode(name, node);
    readChildren(object, *node, depth + 1);
    // These two steps wait for the children. The node is reported as completed with its whole
    // subtree in it, but before its parent has taken it in.
    startListAtTop(*node, type);
    readJsonNodeCompleted(name, node);
    return node;
}

Node* QFLayerJson2x::createWithOptions(LayoutJson object, JsonNodeType type, int depth) {
    const std::string file(object.path(type == JsonNodeType::Skeleton ? "JsonFile" : "FileData"));
    Node* node = createJsonNodeByType(type, {file, atlasFor(file), isHorizontal(object, type)});
    // A nested layout takes its content from a file of its own, so it is filled by that path
    // instead of by the options for its kind.
    if (auto* nested = dynamic_cast<QFLayerJson2x*>(node)) {
        readJsonNodeOptionsLayerJson(object, *nested, depth);
    } else if (node) {
        readJsonNodeOptions(object, *node);
    }
    return node;
}

void QFLayerJson2x::readJsonNodeOptionsLayerJson(LayoutJson object, QFLayerJson2x& nested, int depth) const {
    const std::string_view file = object.path("FileData");
    // The chain and the depth must be set before the file is read, since that reading uses both
    // for its own children and nested layouts. Each level adds its own file name to the chain, so
    // that a layout which comes round to itself can be refused. An empty or refused name leaves an
    // empty layout in the tree rather than no node.
    nested.m_outerFiles = m_outerFiles.with(getJsonFileName());
    nested.m_depth = depth;
    if (!file.empty() && nested.m_outerFiles.admits(file)) nested.initFromJsonFile(file);
}

QFActionTimeline* QFLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target, const Started& started) {
    return runCopy(copyTimeline(stopOthers), std::nullopt, loop, target, started);
}

QFActionTimeline* QFLayerJson2x::playAnimation(std::string_view name, bool stopOthers, bool loop, Node* target,
                                               const Started& started) {
    if (name.empty()) return playAllAnimation(stopOthers, loop, target);
    return runCopy(copyTimeline(stopOthers), name, loop, target, started);
}

QFActionTimeline* QFLayerJson2x::playAnimationOnly(std::string_view name, bool stopOthers, bool loop, Node* target,
                                                   const Started& started) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, started, false);
}

QFActionTimeline* QFLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const Started& started) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, started, true);
}

QFActionTimeline* QFLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const Started& started,
                                                         bool removeOutsideFrames) {
    QFActionTimeline* copy = copyTimeline(stopOthers);
    // The other animations are cut from the clone only, so the template still has them for the
    // next play.
    if (copy) copy->removeOtherAnimationTimeline(name, removeOutsideFrames);
    return runCopy(copy, name, loop, target, started);
}

QFActionTimeline* QFLayerJson2x::playAnimationRelative(Node* target, std::optional<std::string_view> name,
                                                       bool stopOthers, bool loop, const Started& started) {
    // The clone is asked for without stopping others, because here that wish concerns the target
    // and not this layout. It is also made before the target's actions are stopped: without a
    // timeline the target goes on undisturbed.
    QFActionTimeline* copy = target ? copyTimeline(false) : nullptr;
    if (!copy) return nullptr;
    // This ends every action on the target, not just earlier timelines.
    if (stopOthers) target->stopAllActions();
    if (name) copy->removeOtherAnimationTimeline(*name, true);
    copy->setPositionFrameRelative(target);
    return runCopy(copy, name, loop, target, started);
}

QFActionTimeline* QFLayerJson2x::copyTimeline(bool stopOthers) {
    if (!m_actionTimeline) return nullptr;
    if (stopOthers) {
        stopAllAnimation();
        m_actionTimeline->stopAllNodeAction(this);
    }
    return m_actionTimeline->clone();
}

// The order matters: the clone gets its target, is run, is shown to the listener and only then
// starts to play. The listener can thus set up callbacks on it before the first frame is played.
// Without a clone the listener is not called and the result is null.
QFActionTimeline* QFLayerJson2x::runCopy(QFActionTimeline* copy, std::optional<std::string_view> name, bool loop,
                                         Node* target, const Started& started) {
    if (!copy) return nullptr;
    copy->setAnimationTarget(target);
    (target ? target : this)->runAction(copy, kLayoutTimelineTag);
    notify(started, copy);
    if (name) {
        copy->play(*name, loop);
    } else {
        copy->playAll(loop);
    }
    return copy;
}

// The tag is looked up on this layout alone. A clone that was run on another target is not found
// by it.
void QFLayerJson2x::stopAllAnimation() {
    stopAllActionsByTag(kLayoutTimelineTag);
}

float QFLayerJson2x::getAnimationDuration(std::string_view name) const {
    return m_actionTimeline ? m_actionTimeline->getAnimationDuration(name) : 0;
}

// This is the template. To steer an animation that is playing, use the clone that the play method
// returned.
QFActionTimeline* QFLayerJson2x::getActionTimeline() const {
    return m_actionTimeline;
}

}  // namespace glim
