#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonNode.h"
#include "framework/FrameworkNode.h"
#include "framework/QFSkeletonDataCache.h"
#include "framework/skeleton/BoneBindings.h"
#include "framework/skeleton/SlotFades.h"

namespace glim {

class Image;

/// The framework's skeleton: a character, an animal or a prop that can be touched, dressed and hung with other nodes.
/// Skins, the setup pose, bones, time scale and listeners are `SkeletonNode`'s.
///
/// Asking for a slot or a bone that the skeleton lacks gives a neutral answer or does nothing.
class QFSkeletonAnimation : public FrameworkNode<SkeletonNode> {
public:
    struct SlotInfo {
        Vec2 anchor;
        /// In the parent's space, leaving out this node's scale and rotation.
        Vec2 position;
        Size size;
        /// The bone's own, counter-clockwise.
        float rotation = 0;
    };

    // Each gives null, and has logged why, when a file or a page picture cannot be had.

    /// From `baseName` + ".json" and ".atlas", through the cache.
    static QFSkeletonAnimation* createWithFile(const std::string& baseName);
    static QFSkeletonAnimation* createWithFile(const std::string& jsonFile, const std::string& atlasFile);
    static QFSkeletonAnimation* createWithData(QFSkeletonData data);
    /// These two pass the cache by: the node owns its data, whose lengths are multiplied by `scale`.
    static QFSkeletonAnimation* createWithFile(const std::string& jsonFile, const Atlas& atlas, float scale);
    static QFSkeletonAnimation* createWithOwnData(const std::string& jsonFile, const std::string& atlasFile,
                                                  float scale);

    explicit QFSkeletonAnimation(QFSkeletonData data);

    /// Empty unless set or made by `createWithOwnData`; `getSkeletonData().file` always knows.
    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    void setSkeletonDataFile(std::string_view name) { m_skeletonDataFile = name; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    void setAtlasFile(std::string_view name) { m_atlasFile = name; }
    bool isOwnsSkeletonData() const { return m_ownsSkeletonData; }

    // Playing. An animation that the skeleton lacks is reported as missing, changes nothing and gives null.

    /// Replaces what the track plays, and turns a node that runs backwards forwards again.
    TrackEntry* playAnimation(std::string_view name, bool loop, int track = 0);
    /// Starts `delay` seconds after the start of the entry before it; with 0 or less, when that one ends.
    TrackEntry* addAnimation(std::string_view name, bool loop, int track = 0, float delay = 0);
    /// From its end, on track 0, by making the whole node run backwards.
    TrackEntry* playAnimationReverse(std::string_view name, bool loop);
    void stopAnimation(int track = 0) { getTracks().clear(track); }
    void stopAllAnimation() { getTracks().clearAll(); }

    void setAnimationMix(std::string_view from, std::string_view to, float duration);
    /// Between every two of these, both ways.
    void setAnimationMix(const std::vector<std::string>& names, float duration);

    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float timeScale = 1) { setTimeScale(timeScale); }
    // A null entry is ignored.
    static void pauseAnimation(TrackEntry* entry) { resumeAnimation(entry, 0); }
    static void resumeAnimation(TrackEntry* entry, float timeScale = 1);
    static void seekAnimation(TrackEntry* entry, float time);

    /// Null when there is none; nothing is reported.
    const Animation* getAnimation(std::string_view name) const { return getSkeletonData().findAnimation(name); }
    /// In seconds; 0, and reported as missing, when there is none.
    float getAnimationDuration(std::string_view name) const;
    const SkeletonEvent* getEvent(std::string_view name) const { return getSkeletonData().findEvent(name); }
    /// The time of the first key of that event, with that text if one is given; -1 when there is none.
    /// A `timelineIndex` other than -1 searches that timeline alone.
    float getAnimationEventTime(std::string_view animation, std::string_view event,
                                std::optional<std::string_view> text = std::nullopt, int timelineIndex = -1) const;

    /// What the track plays now; empty once a one-shot is over.
    std::string getPlayingAnimationName(int track = 0) const;
    /// What last started on the track, even if it is over. A start listener still sees the one before.
    std::string getAnimationName(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    bool isSkeletonAniCompleted(int track = 0) const;

    // Bones and slots. Positions are in this node's space unless they are named world, and are those of the last step.

    Vec2 getBonePosition(std::string_view bone) const;
    Vec2 getBoneWorldPosition(std::string_view bone) const { return convertToWorldSpace(getBonePosition(bone)); }
    Vec2 getSlotPosition(std::string_view slot) const;
    Vec2 getSlotWorldPosition(std::string_view slot) const { return convertToWorldSpace(getSlotPosition(slot)); }
    /// Where the slot's bone lies in the slot's picture, as an anchor point.
    Vec2 getSlotAnchorPoint(std::string_view slot) const;
    std::optional<SlotInfo> getSlotInfo(std::string_view slot) const;

    void setSlotOpacity(std::string_view slot, std::uint8_t opacity);
    std::uint8_t getSlotOpacity(std::string_view slot) const;
    /// Does nothing, not even to a running fade, when `duration` is not positive or the slot has that opacity.
    void slotFadeTo(std::string_view slot, float duration, std::uint8_t opacity);
    void slotFadeIn(std::string_view slot, float duration) { slotFadeTo(slot, duration, 255); }
    void slotFadeOut(std::string_view slot, float duration) { slotFadeTo(slot, duration, 0); }
    void stopSlotFadeTo(std::string_view slot) { m_slotFades.stop(findSlot(slot)); }
    void clearSlotFadeTo() { m_slotFades.clear(); }

    // Bound nodes are placed after every step, while they have a parent.

    bool bindNodeToBone(Node* node, std::string_view bone, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scale = 1);
    /// Follows the middle of the slot's picture of that name, else of the one it shows, else of its setup picture.
    bool bindNodeToSlotAttachment(Node* node, std::string_view slot, std::string_view attachment = {},
                                  bool followRotation = false, bool followScale = false, Vec2 offset = {},
                                  float rotationOffset = 0, float scale = 1);
    void removeBindNode(Node* node) { m_bindNodes.remove(node); }

    // Dressing

    /// Shows another picture in this node's slot, stretched to the place and size of the slot's setup picture. It stays
    /// until the slots go back to the setup pose or an animation keys the slot's attachment. `flip` turns it upside
    /// down.
    void setSlotTexture(std::string_view slot, Texture* texture, bool flip = false);
    /// A file that cannot be had changes nothing.
    void setSlotTexture(std::string_view slot, const std::string& imageFile, bool flip = false);
    /// Leaves the slot showing nothing.
    void clearSlotTexture(std::string_view slot);
    /// Paints over an attachment's region of its atlas page, and so in every skeleton that shares the page. An image of
    /// another size is stretched to fit, and null clears the region. The attachment is chosen as for a binding.
    bool setSlotAttachmentTexture(std::string_view slot, std::string_view attachment, const Image* image);
    bool setSlotAttachmentTexture(std::string_view slot, std::string_view attachment, const std::string& imageFile);

    // Geometry, touch and copies

    /// The box round all that the slots show, whichever way the node is flipped; empty while it is scaled to nothing.
    Rect getContentRectInNode() const override;
    Rect getSpContentRectInNode() const { return getContentRectInNode(); }
    Rect getContentRectInWorld() const override;
    Size getContentScaleSize() const override { return getBoundingBox().size(); }
    /// Takes touches in a box of this size, placed by the anchor point, in place of the box round the pictures.
    void setTouchAbleSize(Size size);

    /// The copy shares this node's data, and stands in the setup pose.
    QFBase* clone(bool copyTouch, bool clonePlainChildren) override;
    /// The same without the children.
    QFSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool copyTouch);

    QFInstanceType getQFInstanceType() const override { return QFInstanceType::SkeletonAnimation; }
    // A skeleton has no one picture to load or swap.
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(std::string_view, std::string_view, bool) override {}
    void loadSpriteTextureRemoveSuffix(std::string_view, bool) override {}

    void update(float seconds) override;

protected:
    void showGray(bool gray) override;
    void onAnimationStart(int track) override;

private:
    const Animation* requireAnimation(std::string_view name) const;
    const Bone& getRootBone() const;
    Vec2 positionOf(const Bone& bone) const;
    const Attachment* chooseAttachment(const Slot& slot, std::string_view name) const;

    std::string m_skeletonDataFile;
    std::string m_atlasFile;
    bool m_ownsSkeletonData = false;
    BoneBindings m_bindNodes;
    SlotFades m_slotFades;
    std::map<int, std::string> m_trackAnimationNames;
};

}  // namespace glim
