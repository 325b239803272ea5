#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/ActionHelpers.h"
#include "framework/NodePlacement.h"
#include "framework/SavedProperties.h"
#include "framework/touch/Touchable.h"

namespace glim {

enum class QFInstanceType { Other, Sprite, Layer, SkeletonAnimation, Sprite3D };

/// What the framework adds to an engine node; `FrameworkNode` joins the two into one object.
///
/// Its four bases bring touches, the home state, following and everyday animations. It adds the node's states and
/// their looks, free data for scenes, and cloning.
class QFBase : public Touchable, public SavedProperties, public NodePlacement, public ActionHelpers {
public:
    /// As a separator: the suffix is a whole file name.
    static constexpr std::string_view kWholeFileName = "|";
    /// As a clone's z-order: that of its source.
    static constexpr int kSameZOrder = -99999;

    virtual ~QFBase() = default;

    Node* nodeInstance() const { return &m_node; }
    /// Null for null and for a plain engine node.
    static QFBase* convertToQFBase(Node* node);
    virtual QFInstanceType getQFInstanceType() const { return QFInstanceType::Other; }
    static QFInstanceType nodeQFInstanceType(Node* node);

    // States. `withChildren` goes down through framework nodes only.

    /// A disabled node takes no new touch, and the one that it holds ends without a click.
    virtual void setEnabled(bool enabled, bool withChildren = true);
    bool isEnabled() const { return m_enabled; }
    /// With children, plain sprites among them turn grey too.
    void setGrayEnabled(bool gray, bool withChildren = true);
    bool isGrayEnabled() const { return m_gray; }
    /// A selected node keeps its press look.
    void setIsSelected(bool selected);
    bool isSelected() const { return m_selected; }

    // The press look: a tint, a fade and another picture. Taking it off always leaves the node white and opaque.

    void setEffect(bool on);
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    void setClickEffect(bool on) { m_pressLook.onClick = on; }
    bool getClickEffect() const { return m_pressLook.onClick; }
    void setMoveEffect(bool on) { m_pressLook.onMove = on; }
    bool getMoveEffect() const { return m_pressLook.onMove; }
    void setEffectOpacityEnabled(bool on) { m_pressLook.fades = on; }
    bool getEffectOpacityEnabled() const { return m_pressLook.fades; }
    void setEffectOpacity(std::uint8_t opacity) { m_pressLook.opacity = opacity; }
    std::uint8_t getEffectOpacity() const { return m_pressLook.opacity; }
    void setEffectColorEnabled(bool on) { m_pressLook.tints = on; }
    bool getEffectColorEnabled() const { return m_pressLook.tints; }
    void setEffectColor(Color3 color) { m_pressLook.color = color; }
    Color3 getEffectColor() const { return m_pressLook.color; }

    // Pictures for the states. "_" and "l" turn "frame.png" into "frame_l.png"; an empty separator means none.

    void setSelectedSpriteSuffix(std::string_view separator, std::string_view suffix, bool async = false);
    void setSelectedFileName(std::string_view file) { setSelectedSpriteSuffix(kWholeFileName, file); }
    void setDisabledSpriteSuffix(std::string_view separator, std::string_view suffix);
    void setDisabledFileName(std::string_view file) { setDisabledSpriteSuffix(kWholeFileName, file); }
    /// What comes back after a picture that was given as a whole file name.
    void setNormalFileName(std::string_view file) { m_normalFileName = file; }

    // Free for scenes and loaders

    void setUserTag(float tag) { m_userTag = tag; }
    float getUserTag() const { return m_userTag; }
    void setUserString(std::string_view text) { m_userString = text; }
    const std::string& getUserString() const { return m_userString; }
    void setUserRef(Object* object) { m_userRef = object; }
    Object* getUserRef() const { return m_userRef; }
    /// The number by which a layout's timeline finds the node.
    void setAnimationActionTag(int tag) { m_animationActionTag = tag; }
    int getAnimationActionTag() const { return m_animationActionTag; }

    // Supplied by each kind of node

    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(std::string_view separator, std::string_view suffix, bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(std::string_view separator, bool async) = 0;
    virtual Size getContentScaleSize() const = 0;
    virtual Rect getContentRectInWorld() const = 0;
    virtual Rect getContentRectInNode() const = 0;

    // Cloning. `copyTouch` brings the callbacks, touch switches and press look along; `clonePlainChildren` the plain
    // sprites, nine-slices and colour layers among the children.

    virtual QFBase* clone(bool copyTouch, bool clonePlainChildren) = 0;
    /// A clone under `parent` that looks on the screen as this node does.
    QFBase* cloneToNode(Node* parent, int zOrder = kSameZOrder, bool copyTouch = false, bool clonePlainChildren = true);
    static void copyProperties(const QFBase* from, QFBase* to, bool copyTouch);
    static void cloneSubNodes(const Node* from, Node* to, bool copyTouch, bool clonePlainChildren);

protected:
    explicit QFBase(Node& node);

    /// Switches the node's own drawing, if it has any, to grey and back.
    virtual void showGray(bool /*gray*/) {}
    const PictureVariant& getDisabledPicture() const { return m_disabledPicture; }
    const std::string& getNormalFileName() const { return m_normalFileName; }

private:
    friend class TouchTracker;

    bool hasPressLook() const;
    bool isPressLookShown() const { return m_pressLookShown; }

    Node& m_node;
    PressLook m_pressLook;
    PictureVariant m_pressedPicture;
    PictureVariant m_disabledPicture;
    std::string m_normalFileName;
    std::string m_userString;
    Ref<Object> m_userRef;
    float m_userTag = -1;
    int m_animationActionTag = 0;
    bool m_enabled = true;
    bool m_gray = false;
    bool m_selected = false;
    bool m_pressLookShown = false;
};

/// The framework nodes among the children, in draw order. The list is a copy: the loop may change the tree.
std::vector<QFBase*> frameworkChildren(const Node& node);

}  // namespace glim
