/*
 * Gathers helpers for delayed calls, voices, scene changes, placing nodes on the screen and
 * testing pixels or overlaps. Positions are worked out in world space and then converted to the
 * space of the node's parent, because that is where a node's position counts. What has to last
 * between calls, such as the last voice, the last positions and the gray shader, is held in
 * services and so is shared by all callers.
 */
#include "app/HVUtils.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/Choreography.h"
#include "app/Common.h"
#include "bridge/Nodes.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Program.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/Particles.h"
#include "framework/QFLayer.h"
#include "framework/QFSprite.h"
#include "scenefile/QFLayerJson.h"

namespace glim::HVUtils {

namespace {

constexpr int kParticleZ = 200;
constexpr int kCoverZ = 100;
constexpr int kCoverTouchPriority = -9999;
constexpr double kCoverStepSeconds = 0.5;

/// A node narrower than this, such as a skeleton or a bare group, is taken to be large.
constexpr float kNoWidth = 5;
constexpr Size kAssumedSize{600, 600};

constexpr float kTurnSeconds = 0.05f;
// Motion up to this much on both axes counts as standing still, and the node keeps its angle.
constexpr float kLeastMotion = 0.01f;
/// By `Side`.
constexpr float kFacingAngles[] = {0, 180, 90, -90};

// A `minInterval` below this means no throttling.
constexpr float kShortestVoiceInterval = 0.01f;
// Alpha 0 to 4 counts as transparent, 5 and above as solid.
constexpr int kFaintestAlpha = 4;

struct LastVoice {
    std::string id;
};

// A map, because its entries stay where they are when others are added: `updateAngleWhenMove`
// keeps a reference to one for as long as its action runs. Erasing an entry would leave that
// reference dangling.
struct LastPositions {
    std::map<std::string, Vec2> byKey;
};

// Reads and compiles the shader once, in the constructor. If either file is missing, `program`
// stays null, and turning a node gray then has the same effect as turning gray off.
struct GrayProgram {
    GrayProgram() {
        constexpr const char* kVertexFile = "shader/gray.vsh";
        constexpr const char* kFragmentFile = "shader/gray.fsh";
        const auto vertexSource = service<FileSystem>().read(kVertexFile);
        const auto fragmentSource = service<FileSystem>().read(kFragmentFile);
        if (!vertexSource) reportMissing(kVertexFile);
        if (!fragmentSource) reportMissing(kFragmentFile);
        if (vertexSource && fragmentSource) program = Program::compile(*fragmentSource, *vertexSource);
    }

    Ref<Program> program;
};

// Without a parent, the node's position is taken to be in world space already, so the transform is
// the identity.
Transform worldToParentOf(const Node* node) {
    return node->getParent() ? node->getParent()->getWorldToNodeTransform() : Transform();
}

// An upright box around the node's own content size, leaving out its children. For a rotated node
// it is larger than the picture, so two nodes can count as intersecting when only their corners'
// empty space overlaps.
Rect contentInWorld(const Node* node) {
    return node->getNodeToWorldTransform().apply(Rect(Vec2(), node->getContentSize()));
}

}  // namespace

// The call is an action of the node, so it cannot outlive it; callbacks that capture the node rely
// on this.
Action* delayExecuteWithNode(Node* node, float wait, Callback callback) {
    return node ? restart(node, kDelayedCallTag, after(wait, std::move(callback))) : nullptr;
}

void playVoice(const std::string& id, float wait, float minInterval) {
    std::string& lastVoice = service<LastVoice>().id;
    const bool isThrottled = minInterval >= kShortestVoiceInterval;
    // All voices share one key, so a different voice is held back too. The interval is passed in
    // milliseconds: 0.5 s becomes 500.
    if (isThrottled && !QFUtils::canClick("play_voice", std::lround(minInterval * 1000))) return;
    // Asks about the voice played last through here, not the one requested.
    if (Common::sound().isPlaying(lastVoice)) return;
    lastVoice = id;
    Common::sound().play(id, 0, wait, false);
}

ParticleSystem* playParticle(const std::string& file, Node* parent, bool playSound) {
    if (file.empty() || !parent) return nullptr;
    if (playSound && file.ends_with("character.plist")) Common::sound().play("Common:040");
    // Not the middle of what the children cover: on a scene those reach far beyond the screen, hidden ones too.
    return QFUtils::playParticle(file, parent, kParticleZ, /*autoRemove=*/true, /*centerInParent=*/false,
                                 parent->getContentSize().center());
}

void changeScene(Callback onCovered, Callback onDone, float wait) {
    QFLayer* cover = QFLayer::create();
    director().getRunningScene()->addChild(cover, kCoverZ);
    cover->setTouchPriority(kCoverTouchPriority);
    cover->addChild(ColorLayer::create(withAlpha(kWhite)));
    cover->setOpacity(0);
    // With no wait, the cover is white at 0.5 s and `onCovered` runs, it stays white until 1 s,
    // and it has faded at 1.5 s, when the cache is purged and `onDone` runs. `removeSelf` comes
    // last because it takes away the node that runs the sequence.
    cover->runAction(sequence(delay(wait), fadeIn(kCoverStepSeconds), call(std::move(onCovered)),
                              delay(kCoverStepSeconds), fadeOut(kCoverStepSeconds),
                              call([] { director().purgeCachedData(); }), call(std::move(onDone)), removeSelf()));
}

void reorderNodeToOtherParent(Node* node, Node* newParent, int zOrder) {
    if (!node || !newParent) return;
    // As -1 stands for keeping the z-order, it cannot be asked for as a z-order itself.
    QFUtils::moveToParent(*node, *newParent, zOrder == kKeepZOrder ? node->getLocalZOrder() : zOrder);
}

void setNodeOutScreen(Node* node, Side side) {
    if (!node) return;
    const Size size = node->getContentSize().width < kNoWidth ? kAssumedSize : node->getContentSize();
    const Size screen = visibleSize();
    const Transform toParent = worldToParentOf(node);
    node->setOpacity(255);
    node->setVisible(true);
    // Changes one coordinate only. A whole size beyond the edge suffices for anchors from 0 to 1
    // at scale 1: a node 200 wide placed at x -200 reaches from -200 to 0 with anchor 0, and from
    // -400 to -200 with anchor 1.
    switch (side) {
        case Side::Left: node->setPositionX(toParent.apply(Vec2(-size.width, 0)).x); break;
        case Side::Right: node->setPositionX(toParent.apply(Vec2(screen.width + size.width, 0)).x); break;
        case Side::Top: node->setPositionY(toParent.apply(Vec2(0, screen.height + size.height)).y); break;
        case Side::Bottom: node->setPositionY(toParent.apply(Vec2(0, -size.height)).y); break;
    }
}

void setNodeJustMoveAbleInScreen(Node* node) {
    auto* base = dynamic_cast<QFBase*>(node);
    if (!base) return;
    const Rect box = worldToParentOf(node).apply(base->getContentRectInWorld());
    const Rect screen = worldToParentOf(node).apply(visibleRect());
    const Vec2 anchor = node->getAnchorPoint();
    // The range is for the anchor point, not the corner. On a screen of 1000 by 600, a box of 200
    // by 100 anchored at its middle may have x from 100 to 900 and y from 50 to 550. It holds for
    // the node's present size and needs setting again after scaling.
    base->setMoveAbleRect({screen.x + anchor.x * box.width, screen.y + anchor.y * box.height, screen.width - box.width,
                           screen.height - box.height});
}

void setNodeGrayEffect(Node* node, bool gray) {
    if (auto* visual = dynamic_cast<Visual*>(node)) {
        visual->setProgram(gray ? service<GrayProgram>().program.get() : nullptr);
    }
}

void setIsShowLayerJsonNodes(QFLayerJson* layer, bool visible, std::initializer_list<std::string_view> names) {
    if (!layer) return;
    for (const std::string_view name : names) {
        if (Node* node = layer->findSub(name)) node->setVisible(visible);
    }
}

void makeNodeChildrenPerformCallback(Node* node, const std::function<void(Node*)>& callback) {
    if (!node) return;
    // A copy, since changing the live list during the loop would invalidate its iterators.
    const Node::Children children = node->getChildren();
    for (Node* child : children) callback(child);
}

void updateAngleWhenMove(Node* node, const std::string& key, Side facing, float duration) {
    if (!node) return;
    Vec2& last = service<LastPositions>().byKey[key];
    last = node->getPosition();
    Action* turn = after(kTurnSeconds, [node, &last, facing] {
        const Vec2 motion = node->getPosition() - last;
        last = node->getPosition();
        if (std::abs(motion.x) > kLeastMotion || std::abs(motion.y) > kLeastMotion) {
            // Angles of motion grow counterclockwise and rotations clockwise, hence the
            // subtraction. For a facing angle of 90, moving straight up gives 90 - 90 = 0, and
            // moving right gives 90 - 0 = 90, a quarter turn clockwise.
            node->setRotation(kFacingAngles[static_cast<int>(facing)] - toDegrees(motion.angle()));
        }
    });
    // The added 1 rounds the number of samples up to cover the duration: 0.12 s gives 3 samples,
    // ending at 0.15 s. A zero or negative duration still gives one.
    restart(node, kTurnTag, repeat(turn, static_cast<unsigned>(std::max(duration, 0.0f) / kTurnSeconds + 1)));
}

void replaceSpritePic(QFSprite* sprite, const std::string& file) {
    if (!sprite) return;
    sprite->loadSpriteTexture(file);
    // Runs after the new picture is loaded, when the sprite no longer holds on to its old texture.
    service<TextureCache>().removeUnused();
}

void addTestLayerColorToNode(Node* node) {
    if (node) node->addChild(ColorLayer::create({255, 0, 0, 100}, node->getContentSize()), kCoverZ);
}

bool isNodeIntersectsAnotherNode(Node* a, Node* b) {
    return a && b && contentInWorld(a).intersects(contentInWorld(b));
}

bool isPointTransparentInImage(Vec2 point, const Image* image) {
    const bool isInside =
        image && point.x > 0 && point.x < image->getWidth() && point.y > 0 && point.y < image->getHeight();
    if (!isInside) return true;
    // Just above the bottom edge the subtraction can round up to the height itself.
    const int row = std::min(static_cast<int>(image->getHeight() - point.y), image->getHeight() - 1);
    return image->at(static_cast<int>(point.x), row).a <= kFaintestAlpha;
}

// Empty when `from` is greater than `to`.
std::vector<int> getShuffleVector(int from, int to) {
    std::vector<int> numbers;
    for (int number = from; number <= to; ++number) numbers.push_back(number);
    service<Random>().shuffle(numbers);
    return numbers;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    return text.empty() ? std::vector<std::string>() : QFUtils::split(text, separators);
}

}  // namespace glim::HVUtils
