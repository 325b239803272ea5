/*
 * Turns touch events on a node into picking up, dragging, and either dropping on a target or
 * returning home. The callbacks set in attach feed pickUp, drag and release; the last two ask
 * isAtTarget, at moments chosen by the rules, and lead to drop or goHome. A drop leaves the node
 * disabled until something such as goHome enables it again.
 */
#include "game/play/Tool.h"

#include "app/HVActionHelper.h"
#include "engine/input/Touch.h"

namespace glim {
namespace {

constexpr Vec2 kHop{-20, 20};

}  // namespace

Tool* Tool::attach(Node* node, ToolRules rules) {
    QFBase* base = QFBase::convertToQFBase(node);
    const Ref<Tool> tool = makeRef<Tool>(*node, std::move(rules));
    base->noClickMoveEffect();
    // Each of the three callbacks holds a Ref to the tool, which keeps it alive after the local
    // one goes; the caller gets a plain pointer.
    base->setOnTouchAble([tool](Node*, QFTouchEvent* event) { return tool->pickUp(*event); });
    base->setOnWillMoveTo([tool](Node*, QFTouchEvent* event) {
        tool->m_finger = event->touch->location;
        tool->drag();
        return true;
    });
    base->setOnTouchEnded([tool](Node*, QFTouchEvent*) { tool->release(); });
    return tool;
}

Tool::Tool(Node& node, ToolRules rules)
    : m_node(node), m_base(*QFBase::convertToQFBase(&node)), m_rules(std::move(rules)) {}

void Tool::rest() {
    if (m_rules.idle == ToolRules::Idle::Hover) HVActionHelper::playSuspenAction(&m_node);
    if (m_rules.idle == ToolRules::Idle::Breathe) HVActionHelper::playBreathAction(&m_node);
}

void Tool::goHome(Callback then) {
    // Unless the rules allow catching it on the way, the node stays disabled until the restore
    // calls back, which enables it before resting and running the follow-up.
    m_base.setEnabled(m_rules.catchableOnTheWayHome, true);
    HVActionHelper::restoreNodeToSavedProperty(&m_node, m_rules.homeSeconds, [this, then = std::move(then)] {
        m_base.setEnabled(true, true);
        rest();
        notify(then);
    });
}

bool Tool::pickUp(const QFTouchEvent& event) {
    if (m_rules.canPickUp && !m_rules.canPickUp()) return false;
    m_finger = event.touch->location;
    playSound(m_rules.pickUpSound);
    // Running actions stop and the saved scale returns before new ones start, because scaleBy is
    // relative: a saved scale of 0.5 with heldScale 1.2 gives 0.6, however far an idle motion had
    // got.
    m_node.stopAllActions();
    m_base.restoreSavedScale();
    if (m_rules.grip == ToolRules::Grip::Glide) {
        m_node.runAction(moveTo(m_rules.gripSeconds, fingerIn(m_node.getParent(), &event) + m_rules.gripOffset));
    } else if (m_rules.grip == ToolRules::Grip::Hop) {
        m_node.setPosition(m_base.getSavedPosition() + kHop);
    }
    if (m_rules.heldScale != 1) m_node.runAction(scaleBy(m_rules.gripSeconds, m_rules.heldScale));
    notify(m_rules.onPickUp);
    return true;
}

void Tool::drag() {
    notify(m_rules.onDrag);
    // OnRelease leaves the test to release; the other two modes may drop in mid-drag, where the
    // touch has to be cancelled first because the finger is still down.
    if (m_rules.test == ToolRules::Test::OnRelease || !isAtTarget()) return;
    m_base.cancelThisTouch();
    drop();
}

void Tool::release() {
    if (m_rules.test != ToolRules::Test::WhileDragging && isAtTarget()) return drop();
    // The homeward run is set up before onMiss, so that callback finds the node already disabled
    // unless it is catchable.
    goHome(m_rules.onHome);
    notify(m_rules.onMiss);
}

void Tool::drop() {
    m_base.setEnabled(false, true);
    m_node.stopAllActions();
    notify(m_rules.onDrop);
}

std::function<bool()> within(float radius, Node* tool, Node* target) {
    // Weak references let the test outlive either node; it then answers false.
    return [radius, tool = Weak(tool), target = Weak(target)] {
        return tool && target && worldDistance(tool, target) < radius;
    };
}

std::function<bool()> over(Node* tool, Node* target) {
    return [tool = Weak(tool), target = Weak(target)] {
        return tool && target && target->getWorldBoundingBox().contains(tool->getWorldPosition());
    };
}

}  // namespace glim
