/*
 * Runs the scene graph: placement, stage life, actions, timers and drawing. Setters of place only
 * mark the cached transform stale, and getNodeToParentTransform rebuilds it when asked. Adding a
 * child inserts it by z and lets welcome bring it up to its parent's stage state; removing it goes
 * through dismiss, which takes it off the stage first. Stage calls travel down through
 * forEachDependant, which reaches the children and the backdrop and copes with callbacks that
 * change the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace glim {
namespace {

constexpr std::string_view kUpdateKey = "Node::update";

// Gives the first match in list order, or null: for children that follows draw order, for actions
// the order in which they were started.
template <class T, class Predicate>
T* findFirst(const std::vector<Ref<T>>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : found->get();
}

}  // namespace

Node::Node() = default;

// Other references can keep actions and children alive longer than this node, so the actions are
// stopped and the raw parent pointers cleared.
Node::~Node() {
    for (const auto& action : m_actions) action->stop();
    for (const auto& child : m_children) child->m_parent = nullptr;
    if (m_backdrop) m_backdrop->m_parent = nullptr;
}

Node* Node::create() {
    return make<Node>();
}

// Place

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotationSkew(float x, float y) {
    m_rotation = {x, y};
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_transformStale = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    m_transformStale = true;
}

const Transform& Node::getNodeToParentTransform() const {
    if (!m_transformStale) return m_toParent;
    m_transformStale = false;

    // The node's x axis after the turn, with y pointing up: 90 degrees gives (0, -1). Zero skips
    // the trigonometry and stays exact.
    const auto clockwise = [](float degrees) {
        return degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(toRadians(degrees)), -std::sin(toRadians(degrees)));
    };
    const Vec2 xAxis = clockwise(m_rotation.y);
    const Vec2 turned = m_rotation.x == m_rotation.y ? xAxis : clockwise(m_rotation.x);
    // The y axis is the second direction turned a quarter counterclockwise, (-y, x), so equal
    // rotations keep the axes square. The offset stays zero until the anchor has been applied
    // below.
    m_toParent = {xAxis.x * m_scale.x, xAxis.y * m_scale.x, -turned.y * m_scale.y, turned.x * m_scale.y, 0, 0};

    const Vec2 anchor = getAnchorPointInPoints();
    // Puts the anchor at the position. A node of 100 x 50 anchored at its middle, at (200, 100)
    // and scale 2, has its anchor at (100, 50) after scaling, so the origin is (100, 50). When the
    // anchor is ignored, it is added to the position first, and the unturned, unscaled corner
    // lands on the position.
    const Vec2 origin = (m_ignoreAnchor ? m_position + anchor : m_position) - m_toParent.apply(anchor);
    m_toParent.tx = origin.x;
    m_toParent.ty = origin.y;
    return m_toParent;
}

Transform Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::getWorldPosition() const {
    // The position is stored in the parent's space, so the parent converts it, not this node.
    return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position;
}

void Node::setWorldPosition(Vec2 worldPoint) {
    setPosition(m_parent ? m_parent->convertToNodeSpace(worldPoint) : worldPoint);
}

// Look

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

std::uint8_t Node::getDisplayedOpacity() const {
    // The climb ends at the first parent that does not cascade, so opacities above that parent
    // have no effect.
    return m_parent && m_parent->m_cascadeOpacity ? modulate(m_opacity, m_parent->getDisplayedOpacity()) : m_opacity;
}

Color3 Node::getDisplayedColor() const {
    return m_parent && m_parent->m_cascadeColor ? modulate(m_color, m_parent->getDisplayedColor()) : m_color;
}

// Tree

Node* Node::getChildByTag(int tag) const {
    return findFirst(m_children, [tag](const Node* child) { return child->m_tag == tag; });
}

Node* Node::getChildByName(std::string_view name) const {
    return findFirst(m_children, [name](const Node* child) { return child->m_name == name; });
}

bool Node::isAncestorOf(const Node* node) const {
    return node && (node->m_parent == this || isAncestorOf(node->m_parent));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_localZ, child->m_tag);
}

void Node::addChild(Node* child, int localZ) {
    if (child) addChild(child, localZ, child->m_tag);
}

void Node::addChild(Node* child, int localZ, int tag) {
    // Adding an ancestor would close a loop in the tree, and the recursive walks would never end.
    if (!child || child == this || child->isAncestorOf(this)) return;
    // The old parent may hold the only reference; removeChild keeps the child for the frame, so it
    // survives until it is inserted here.
    child->removeFromParent(false);
    child->m_localZ = localZ;
    child->m_tag = tag;
    child->m_parent = this;
    insertInOrder(child);
    onChildAdded(child);
    welcome(*child);
}

void Node::removeChild(Node* child, bool cleanup) {
    // The backdrop has this node as parent but is not in m_children; only setBackdrop may replace
    // it.
    if (!child || child->m_parent != this || child == m_backdrop) return;
    dismiss(*child, cleanup);
    // Its own exit may already have removed it, or given it to another parent.
    if (child->m_parent != this) return;
    child->m_parent = nullptr;
    std::erase_if(m_children, [child](const Node* other) { return other == child; });
}

void Node::removeAllChildren(bool cleanup) {
    // Loops over a copy because removeChild edits the list. A child that a callback has already
    // removed fails the parent check there and is skipped.
    for (const auto& child : Children(m_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
    m_localZ = z;
    // A node without a parent, or one that is a backdrop, is in no child list, so storing the z is
    // enough.
    if (!m_parent || m_parent->m_backdrop == this) return;
    // Erasing the list's entry could drop the last reference, so this one holds the node until it
    // is inserted again.
    Ref<Node> self(this);
    std::erase_if(m_parent->m_children, [this](const Node* sibling) { return sibling == this; });
    m_parent->insertInOrder(std::move(self));
}

void Node::setBackdrop(Node* backdrop) {
    // The member is swapped before the old backdrop exits, so callbacks during its exit already
    // see the new one. Setting the same backdrop again cleans it up and then enters it anew.
    if (const Ref<Node> old = std::exchange(m_backdrop, backdrop)) {
        dismiss(*old, true);
        old->m_parent = nullptr;
    }
    if (!backdrop) return;
    backdrop->m_parent = this;
    welcome(*backdrop);
}

void Node::insertInOrder(Ref<Node> child) {
    // Finds the place after all siblings of the same z: with z values 0, 0, 1, a new 0 goes to
    // index 2.
    const auto place = std::ranges::upper_bound(m_children, child->m_localZ, {}, [](auto& c) { return c->m_localZ; });
    m_children.insert(place, std::move(child));
}

void Node::welcome(Node& child) {
    if (!m_running || child.m_running) return;
    child.onEnter();
    // A child that joins after the parent's entry has finished gets the second call at once. Its
    // state is tested again because its own onEnter may have taken it off the stage.
    if (m_entryFinished && child.m_running && !child.m_entryFinished) child.onEnterTransitionDidFinish();
}

void Node::dismiss(Node& child, bool cleanup) {
    // Held before any callback runs, since the child's exit may drop every other reference to it.
    keepForFrame(&child);
    if (child.m_running) child.onExitTransitionDidStart();
    // Tested again because the call before may already have taken the child off the stage.
    if (child.m_running) child.onExit();
    if (cleanup) child.cleanup();
}

template <class Function>
void Node::forEachDependant(Function function) {
    // The loop runs over a copy whose references keep each child alive. Children added meanwhile
    // are not visited here; welcome deals with them.
    for (const auto& child : Children(m_children)) {
        if (child->m_parent == this) function(*child);
    }
    if (const Ref<Node> backdrop = m_backdrop) function(*backdrop);
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& visitor) {
    std::size_t i = 0;
    // Sorting by z lets one index serve both loops: this one stops at the first child with z 0 or
    // more, and the last one goes on from there.
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i) m_children[i]->forEachInDrawOrder(visitor);
    visitor(*this);
    if (m_backdrop) m_backdrop->forEachInDrawOrder(visitor);
    for (; i < m_children.size(); ++i) m_children[i]->forEachInDrawOrder(visitor);
}

// Stage

void Node::onEnter() {
    // Set before the children enter, so that a child added by one of their callbacks is entered by
    // welcome.
    m_running = true;
    m_paused = false;
    forEachDependant([this](Node& child) {
        // A callback may take this node off the stage, and then the remaining children must not
        // enter.
        if (m_running && !child.m_running) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // Copies m_running instead of setting true, so a node that has left the stage does not count
    // as fully entered.
    m_entryFinished = m_running;
    forEachDependant([](Node& child) {
        if (child.m_running && !child.m_entryFinished) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachDependant([](Node& child) {
        if (child.m_running) child.onExitTransitionDidStart();
    });
}

void Node::onExit() {
    // Cleared before the children exit, so that a child added during the exit is not entered.
    m_running = false;
    m_entryFinished = false;
    forEachDependant([](Node& child) {
        if (child.m_running) child.onExit();
    });
}

// Reaches children whether or not they are running, since actions and timers can be attached off
// the stage.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachDependant([](Node& child) { child.cleanup(); });
}

// Actions

Action* Node::runAction(Action* action) {
    // A running action is returned as it is, so it is neither listed twice nor started again.
    if (!action || action->isRunning()) return action;
    m_actions.emplace_back(action);
    service<ActionRunner>().run(*action, *this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    // Only an action in this node's list is stopped. Null, which stopActionByTag passes when no
    // tag matches, finds nothing.
    if (std::erase_if(m_actions, [action](const Action* other) { return other == action; }) > 0) action->stop();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag) {
    while (Action* action = getActionByTag(tag)) stopAction(action);
}

// Each round reads the list afresh, so it may change while an action is being stopped.
void Node::stopAllActions() {
    while (!m_actions.empty()) stopAction(m_actions.back());
}

Action* Node::getActionByTag(int tag) const {
    return findFirst(m_actions, [tag](const Action* action) { return action->getTag() == tag; });
}

// Timers

void Node::schedule(std::string_view key, const Timing& timing, std::function<void(float)> tick) {
    service<Scheduler>().schedule(this, key, timing, std::move(tick));
}

void Node::schedule(std::string_view key, double interval, std::function<void(float)> tick) {
    schedule(key, Timing{.interval = interval}, std::move(tick));
}

void Node::scheduleOnce(std::string_view key, double delay, Callback callback) {
    service<Scheduler>().scheduleOnce(this, key, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    // Without a scheduler there are no timers to remove.
    if (auto* scheduler = existingService<Scheduler>()) scheduler->unschedule(this, key);
}

void Node::unscheduleAll() {
    if (auto* scheduler = existingService<Scheduler>()) scheduler->unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return service<Scheduler>().isScheduled(this, key);
}

void Node::scheduleUpdate(int priority) {
    // The fixed key names the timer that unscheduleUpdate removes, and the call goes to the
    // override of update in a derived class.
    schedule(kUpdateKey, Timing{.priority = priority}, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Returning here hides everything below the node too, whatever the children's own flags say.
    if (!m_visible) return;
    const Transform toWorld = parentToWorld * getNodeToParentTransform();
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i) m_children[i]->visit(renderer, toWorld);
    // Comes between the two loops, so children with a negative z lie behind this node's drawing,
    // and the backdrop and the others in front.
    draw(renderer, toWorld);
    if (m_backdrop) m_backdrop->visit(renderer, toWorld);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, toWorld);
}

}  // namespace glim
