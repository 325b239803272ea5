#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace glim {

class Action;
class Renderer;
struct Timing;

inline constexpr int kNoTag = -1;

/// One element of the scene graph: it owns its children, has a place in its parent, and runs actions and timers.
class Node : public Object {
public:
    using Children = std::vector<Ref<Node>>;

    Node();
    ~Node() override;
    static Node* create();
    virtual bool init() { return true; }

    // Identity

    const std::string& getName() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// A number that is free for whoever made the node.
    int getUserData() const { return m_userData; }
    void setUserData(int value) { m_userData = value; }

    // Place. Rotation is in degrees, clockwise, and is stored as given.

    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    float getRotation() const { return m_rotation.x; }
    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    /// The two axes can turn apart: the x skew turns the y axis, and the y skew the x axis.
    float getRotationSkewX() const { return m_rotation.x; }
    float getRotationSkewY() const { return m_rotation.y; }
    void setRotationSkew(float x, float y);
    void setRotationSkewX(float degrees) { setRotationSkew(degrees, m_rotation.y); }
    void setRotationSkewY(float degrees) { setRotationSkew(m_rotation.x, degrees); }

    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    /// The point, as a fraction of the content size, that sits at the position and about which the node turns.
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const {
        return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    }
    void setAnchorPoint(Vec2 anchor);
    /// When set, the position is that of the bottom left corner; the node still turns and scales about its anchor.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
    /// Where the node's position lies in the world.
    Vec2 getWorldPosition() const;
    void setWorldPosition(Vec2 worldPoint);
    /// What the node covers in its own space: its content size, unless it knows better.
    virtual Rect getLocalBounds() const { return {Vec2(), m_contentSize}; }
    /// The box around the node in its parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(getLocalBounds()); }
    Rect getWorldBoundingBox() const { return getNodeToWorldTransform().apply(getLocalBounds()); }

    // Look. A node passes its colour and its opacity down to its children only when the matching cascade is on.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    Color3 getColor() const { return m_color; }
    virtual void setColor(Color3 color) { m_color = color; }
    std::uint8_t getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }

    // Tree. Children draw by local z, then by arrival; those below 0 draw behind their parent.

    Node* getParent() const { return m_parent; }
    /// In draw order. Iterate over a copy when the loop adds, removes or reorders children.
    const Children& getChildren() const { return m_children; }
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    bool isAncestorOf(const Node* node) const;

    /// A child that has another parent is taken from it, without clean-up. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    /// The child lives at least until the end of the frame. Without clean-up it keeps its actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
    void removeChildByName(std::string_view name, bool cleanup = true) { removeChild(getChildByName(name), cleanup); }
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    int getLocalZOrder() const { return m_localZ; }
    /// Also brings the node in front of its siblings of the same z.
    void setLocalZOrder(int z);
    /// Orders the node's own drawing and touches across the whole scene; its children have their own.
    float getGlobalZOrder() const { return m_globalZ; }
    void setGlobalZOrder(float z) { m_globalZ = z; }

    /// Calls `visitor` for this node and all below it, hidden ones too, in the tree's draw order.
    void forEachInDrawOrder(const std::function<void(Node&)>& visitor);

    // Stage. Overrides call the base version.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions and timers of the node and of all below it.
    virtual void cleanup();

    /// Holds this node's own actions, timers and listeners until `resume` or its next entry.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isSuspended() const override { return !m_running || m_paused; }

    // Actions (engine/actions/Actions.h). They wait while the node is off the stage.

    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    /// Stops the oldest action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }

    // Timers (engine/core/Scheduler.h). Scheduling a pending key again adds no run.

    void schedule(std::string_view key, const Timing& timing, std::function<void(float)> tick);
    void schedule(std::string_view key, double interval, std::function<void(float)> tick);
    void scheduleOnce(std::string_view key, double delay, Callback callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    /// Has `update` called every step, after the actions; lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Drawing. Nothing that the game's logic needs may happen here: frames can go undrawn.

    /// Draws the node and all below it.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws the node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

protected:
    /// A node that shares this one's stage life and cascades without being among its children. It is drawn just
    /// above this node's own drawing.
    Node* getBackdrop() const { return m_backdrop; }
    void setBackdrop(Node* backdrop);

    /// Called when `child` has joined the children, before it enters the stage.
    virtual void onChildAdded(Node* /*child*/) {}

private:
    void insertInOrder(Ref<Node> child);
    void welcome(Node& child);
    void dismiss(Node& child, bool cleanup);
    /// Safe against calls that change the children: a child that has left meanwhile is skipped.
    template <class Function>
    void forEachDependant(Function function);

    Node* m_parent = nullptr;
    Children m_children;
    Ref<Node> m_backdrop;
    std::vector<Ref<Action>> m_actions;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    Vec2 m_anchor;
    Size m_contentSize;
    mutable Transform m_toParent;
    mutable bool m_transformStale = false;
    bool m_ignoreAnchor = false;

    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    std::uint8_t m_opacity = 255;
    Color3 m_color;

    bool m_running = false;
    bool m_entryFinished = false;
    bool m_paused = false;

    int m_localZ = 0;
    float m_globalZ = 0;
    int m_tag = kNoTag;
    int m_userData = 0;
    std::string m_name;
};

}  // namespace glim
