/*
 * Makes skeleton nodes, plays their animations by name, and lets callers read, fade, bind to and
 * repaint single slots and bones. The creators read or look up the data and end in
 * `createWithData`, which loads the page pictures before a node is made. Playing goes through the
 * node's tracks, and backward play through the node's time scale. Each `update` steps the skeleton
 * first, then places the bound nodes, then steps the slot fades. Names are resolved on each call,
 * and a failed lookup ends in a neutral answer, not in an exception.
 */
#include "framework/QFSkeletonAnimation.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/skeleton/SlotTextures.h"
#include "framework/filters/QFSpriteShaderGray.h"
#include "framework/skeleton/SkeletonFiles.h"
#include "framework/skeleton/SlotImages.h"

namespace glim {
namespace {

/// Backward play starts this many seconds before the end, and a loop this many loops in.
constexpr double kReverseLead = 0.01;
constexpr double kReverseLoops = 10000;

}  // namespace

// Creation

QFSkeletonAnimation* QFSkeletonAnimation::createWithFile(const std::string& baseName) {
    return createWithFile(baseName + ".json", baseName + ".atlas");
}

QFSkeletonAnimation* QFSkeletonAnimation::createWithFile(const std::string& jsonFile, const std::string& atlasFile) {
    return createWithData(QFSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile));
}

QFSkeletonAnimation* QFSkeletonAnimation::createWithData(QFSkeletonData data) {
    // Null data stops here before `loadTextures` is called. The move happens only in the chosen
    // branch, so the check still sees the data.
    return data && data->loadTextures() ? make<QFSkeletonAnimation>(std::move(data)) : nullptr;
}

QFSkeletonAnimation* QFSkeletonAnimation::createWithFile(const std::string& jsonFile, const Atlas& atlas, float scale) {
    QFSkeletonAnimation* node = createWithData(readSkeletonFile(jsonFile, atlas, "", scale));
    // The flag only records that the data did not come through the cache. Its lifetime is still
    // that of the shared pointer, so clones may outlive this node.
    if (node) node->m_ownsSkeletonData = true;
    return node;
}

QFSkeletonAnimation* QFSkeletonAnimation::createWithOwnData(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale) {
    QFSkeletonAnimation* node = createWithData(readSkeletonFiles(jsonFile, atlasFile, scale));
    if (!node) return nullptr;
    node->m_ownsSkeletonData = true;
    // The shared data passes no file names to these fields, so they are set here;
    // `cloneWithSkeletonData` hands them on.
    node->m_skeletonDataFile = jsonFile;
    node->m_atlasFile = atlasFile;
    return node;
}

QFSkeletonAnimation::QFSkeletonAnimation(QFSkeletonData data) : FrameworkNode(std::move(data)) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

QFBase* QFSkeletonAnimation::clone(bool copyTouch, bool clonePlainChildren) {
    QFSkeletonAnimation* copy = cloneWithSkeletonData(true, copyTouch);
    cloneContentTo(*copy, copyTouch, clonePlainChildren);
    return copy;
}

// Shares the data pointer but starts with tracks of its own. This method copies no bindings, slot
// fades or recorded track names, and leaves the ownership flag false even when the source has it
// set.
QFSkeletonAnimation* QFSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool copyTouch) {
    auto* copy = make<QFSkeletonAnimation>(getSkeleton().getData());
    copy->m_skeletonDataFile = m_skeletonDataFile;
    copy->m_atlasFile = m_atlasFile;
    if (withProperties) {
        copyProperties(this, copy, copyTouch);
        copy->setOpacity(getOpacity());
        copy->setColor(getColor());
    }
    return copy;
}

// Playing

TrackEntry* QFSkeletonAnimation::playAnimation(std::string_view name, bool loop, int track) {
    // The absolute value undoes backward play but keeps the speed: -1 becomes 1 and -0.5 becomes
    // 0.5. A scale of 0 stays 0, so a node halted by `pauseAllAnimation` needs
    // `resumeAllAnimation` before it moves.
    setTimeScale(std::abs(getTimeScale()));
    const Animation* animation = requireAnimation(name);
    return animation ? getTracks().play(track, *animation, loop) : nullptr;
}

// Unlike `playAnimation`, leaves the time scale alone, so queuing does not turn a backward node
// round.
TrackEntry* QFSkeletonAnimation::addAnimation(std::string_view name, bool loop, int track, float delay) {
    const Animation* animation = requireAnimation(name);
    return animation ? getTracks().queue(track, *animation, loop, delay) : nullptr;
}

// The negative scale must be set after `playAnimation`, which would make it positive again. It
// replaces whatever speed the node had.
TrackEntry* QFSkeletonAnimation::playAnimationReverse(std::string_view name, bool loop) {
    TrackEntry* entry = playAnimation(name, loop);
    if (!entry) return nullptr;
    // A one-shot of 2 seconds starts at 2 * 1 - 0.01 = 1.99, a loop of the same length at 2 *
    // 10000 - 0.01 = 19999.99. The large start gives a loop room to run backwards for many rounds
    // before its time gets down to zero.
    entry->setTime(entry->getAnimation().duration * (loop ? kReverseLoops : 1) - kReverseLead);
    setTimeScale(-1);
    // A step of no length shows the end pose and moves the bound nodes at once, so the old pose is
    // not seen until the next step.
    update(0);
    return entry;
}

void QFSkeletonAnimation::setAnimationMix(std::string_view from, std::string_view to, float duration) {
    // Both names are looked up before either is tested, so two missing animations are both
    // reported.
    const Animation* first = requireAnimation(from);
    const Animation* second = requireAnimation(to);
    if (first && second) getTracks().setMix(*first, *second, duration);
}

void QFSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration) {
    for (const std::string& from : names) {
        for (const std::string& to : names) {
            // Compares addresses, not text, so only an element's pairing with itself is skipped.
            // Three names give six calls, and a name listed twice also gets a mix with itself.
            if (&from != &to) setAnimationMix(from, to, duration);
        }
    }
}

void QFSkeletonAnimation::resumeAnimation(TrackEntry* entry, float timeScale) {
    if (entry) entry->setTimeScale(timeScale);
}

void QFSkeletonAnimation::seekAnimation(TrackEntry* entry, float time) {
    if (entry) entry->setTime(time);
}

float QFSkeletonAnimation::getAnimationDuration(std::string_view name) const {
    const Animation* animation = requireAnimation(name);
    return animation ? animation->duration : 0;
}

// Uses the silent lookup, so a missing animation gives -1 without a report. The search goes by
// timeline and then by key: when several timelines hold the event, the first of those timelines
// decides, even if a later one has an earlier key.
float QFSkeletonAnimation::getAnimationEventTime(std::string_view animation, std::string_view event,
                                                 std::optional<std::string_view> text, int timelineIndex) const {
    const Animation* found = getAnimation(animation);
    for (size_t i = 0; found && i < found->timelines.size(); ++i) {
        const auto* events = std::get_if<EventKeys>(&found->timelines[i]);
        // The index counts timelines of every kind, not just those with events. If it names one of
        // another kind, the answer is -1.
        if (!events || (timelineIndex != -1 && timelineIndex != static_cast<int>(i))) continue;
        for (const auto& key : events->keys) {
            if (key.value.name == event && (!text || key.value.text == *text)) return key.time;
        }
    }
    return -1;
}

std::string QFSkeletonAnimation::getPlayingAnimationName(int track) const {
    const TrackEntry* entry = getTracks().getCurrent(track);
    return entry ? entry->getAnimation().name : "";
}

// Reads the names noted by `onAnimationStart`, not the track, so the answer outlasts
// `stopAnimation`.
std::string QFSkeletonAnimation::getAnimationName(int track) const {
    const auto found = m_trackAnimationNames.find(track);
    return found == m_trackAnimationNames.end() ? "" : found->second;
}

bool QFSkeletonAnimation::isAnimationLoop(int track) const {
    const TrackEntry* entry = getTracks().getCurrent(track);
    return entry && entry->isLooping();
}

// An empty track counts as completed. Otherwise the entry's time decides: at 1.99 of 2 seconds it
// is not completed, at 2 it is.
bool QFSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const TrackEntry* entry = getTracks().getCurrent(track);
    return !entry || entry->getTime() >= entry->getAnimation().duration;
}

// The skeleton must step first, because the bindings read the bone positions that it leaves. The
// fades get the seconds just as passed in; no time scale is applied to them here.
void QFSkeletonAnimation::update(float seconds) {
    SkeletonNode::update(seconds);
    m_bindNodes.update(*this, getRootBone());
    m_slotFades.update(seconds);
}

void QFSkeletonAnimation::onAnimationStart(int track) {
    SkeletonNode::onAnimationStart(track);
    // Read after the base call, when the track may already be empty; the earlier name then stays.
    if (const TrackEntry* entry = getTracks().getCurrent(track))
        m_trackAnimationNames[track] = entry->getAnimation().name;
}

// The reporting twin of `getAnimation`, for callers to whom a missing name is a mistake. The
// report names the skeleton's file.
const Animation* QFSkeletonAnimation::requireAnimation(std::string_view name) const {
    const Animation* animation = getAnimation(name);
    if (!animation) reportMissing(name, fmt::format("no such animation in {}", getSkeletonData().file));
    return animation;
}

// Bones and slots

Vec2 QFSkeletonAnimation::getBonePosition(std::string_view bone) const {
    const Bone* found = getSkeleton().findBone(bone);
    return found ? positionOf(*found) : Vec2();
}

Vec2 QFSkeletonAnimation::getSlotPosition(std::string_view slot) const {
    const Slot* found = getSkeleton().findSlot(slot);
    return found ? positionOf(*found->bone) : Vec2();
}

Vec2 QFSkeletonAnimation::getSlotAnchorPoint(std::string_view slot) const {
    return getSlotInfo(slot).value_or(SlotInfo()).anchor;
}

std::optional<QFSkeletonAnimation::SlotInfo> QFSkeletonAnimation::getSlotInfo(std::string_view slot) const {
    const Slot* found = getSkeleton().findSlot(slot);
    if (!found) return std::nullopt;

    SlotInfo info;
    info.position = getPosition() + positionOf(*found->bone);
    info.rotation = found->bone->local.rotation;
    const Attachment* attachment = getSkeleton().getAttachment(*found);
    // Without a picture, or with an empty one, size and anchor keep their defaults. This also
    // keeps a zero size out of the division below.
    if (attachment && !attachment->getSize().isEmpty()) {
        // The placement maps the picture, measured from its middle, into the bone's space; its
        // inverse tells where the bone's origin lies in the picture. For a 100 by 50 picture
        // placed unturned and unscaled at (20, 0), that is (-20, 0), or -0.2 of the width, so the
        // anchor is (0.3, 0.5).
        const Vec2 boneInPicture = attachment->getPlacement().toTransform().inverse().apply(Vec2());
        info.size = attachment->getSize();
        info.anchor = kAnchorCenter + Vec2(boneInPicture.x / info.size.width, boneInPicture.y / info.size.height);
    }
    return info;
}

void QFSkeletonAnimation::setSlotOpacity(std::string_view slot, std::uint8_t opacity) {
    if (Slot* found = findSlot(slot)) found->color.a = opacity / 255.0f;
}

std::uint8_t QFSkeletonAnimation::getSlotOpacity(std::string_view slot) const {
    const Slot* found = getSkeleton().findSlot(slot);
    // Rounds down: an alpha of 0.5 is 127.5 and reads as 127. A missing slot reads as fully
    // opaque.
    return found ? toChannel(std::floor(found->color.a * 255)) : 255;
}

void QFSkeletonAnimation::slotFadeTo(std::string_view slot, float duration, std::uint8_t opacity) {
    Slot* found = findSlot(slot);
    // The comparison is made in whole steps of 0 to 255, so a slot with alpha 0.5 already counts
    // as 127 and no fade to 127 starts. The fade itself works with 0 to 1.
    if (found && duration > 0 && opacity != getSlotOpacity(slot)) m_slotFades.start(*found, duration, opacity / 255.0f);
}

bool QFSkeletonAnimation::bindNodeToBone(Node* node, std::string_view bone, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scale) {
    const Bone* found = findBone(bone);
    if (!found) return false;
    // The empty placement ties the node to the bone itself, with no picture's offset in between.
    m_bindNodes.add({node, found, Placement(), offset, followRotation, rotationOffset, followScale, scale});
    return true;
}

// The picture is chosen once, at binding. If the slot shows another one later, the node keeps
// following the bone with the first picture's placement.
bool QFSkeletonAnimation::bindNodeToSlotAttachment(Node* node, std::string_view slot, std::string_view attachment,
                                                   bool followRotation, bool followScale, Vec2 offset,
                                                   float rotationOffset, float scale) {
    const Slot* found = findSlot(slot);
    const Attachment* picture = found ? chooseAttachment(*found, attachment) : nullptr;
    if (!picture) return false;
    m_bindNodes.add(
        {node, found->bone, picture->getPlacement(), offset, followRotation, rotationOffset, followScale, scale});
    return true;
}

// Falls back to the first bone when none is called "root", so the skeleton must have at least one
// bone.
const Bone& QFSkeletonAnimation::getRootBone() const {
    const Bone* root = getSkeleton().findBone("root");
    return root ? *root : getSkeleton().getBones().front();
}

Vec2 QFSkeletonAnimation::positionOf(const Bone& bone) const {
    return getRootBone().getSkeletonPosition() + bone.getSkeletonPosition();
}

// Null only when the setup picture cannot be found either; both callers then return false.
const Attachment* QFSkeletonAnimation::chooseAttachment(const Slot& slot, std::string_view name) const {
    if (const Attachment* named = getSkeleton().findAttachment(slot.data->findAttachmentId(name))) return named;
    if (const Attachment* shown = getSkeleton().getAttachment(slot)) return shown;
    return getSkeleton().findAttachment(slot.data->setupAttachment);
}

// Dressing

void QFSkeletonAnimation::setSlotTexture(std::string_view slot, Texture* texture, bool flip) {
    Slot* found = findSlot(slot);
    // A null texture is ignored and does not empty the slot; `clearSlotTexture` does that.
    if (found && texture) replaceSlotImage(getSkeleton(), *found, *texture, flip);
}

void QFSkeletonAnimation::setSlotTexture(std::string_view slot, const std::string& imageFile, bool flip) {
    // The slot is checked first so that no picture is fetched for a slot that does not exist.
    if (findSlot(slot)) setSlotTexture(slot, findSlotTexture(imageFile), flip);
}

void QFSkeletonAnimation::clearSlotTexture(std::string_view slot) {
    if (Slot* found = findSlot(slot)) found->show(std::nullopt);
}

bool QFSkeletonAnimation::setSlotAttachmentTexture(std::string_view slot, std::string_view attachment,
                                                   const Image* image) {
    const Slot* found = findSlot(slot);
    const Attachment* picture = found ? chooseAttachment(*found, attachment) : nullptr;
    return picture && repaintAttachment(*picture, image);
}

bool QFSkeletonAnimation::setSlotAttachmentTexture(std::string_view slot, std::string_view attachment,
                                                   const std::string& imageFile) {
    const auto image = Image::load(imageFile);
    // A failed load must stop here: passed on as null, it would clear the region instead of
    // leaving it alone.
    return image && setSlotAttachmentTexture(slot, attachment, &*image);
}

void QFSkeletonAnimation::showGray(bool gray) {
    setProgram(gray ? QFSpriteShaderGray::getShader() : nullptr);
}

// Geometry

Rect QFSkeletonAnimation::getContentRectInNode() const {
    return getScaleX() == 0 || getScaleY() == 0 ? Rect() : getLocalBounds();
}

Rect QFSkeletonAnimation::getContentRectInWorld() const {
    // The bounding box is already in the parent's space, so only the parent's transform is
    // applied. Without a parent, that space counts as the world.
    return getParent() ? getParent()->getNodeToWorldTransform().apply(getBoundingBox()) : getBoundingBox();
}

void QFSkeletonAnimation::setTouchAbleSize(Size size) {
    const Vec2 anchor = getAnchorPoint();
    // Puts the anchor point on the rectangle's origin: a size of 100 by 200 with anchor (0.5, 0)
    // starts at (-50, 0). The anchor is read now, so call this again after changing it.
    setCustomizeTouchRect({Vec2(-size.width * anchor.x, -size.height * anchor.y), size}, true);
}

}  // namespace glim
