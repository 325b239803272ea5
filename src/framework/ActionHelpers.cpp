/*
 * Runs ready-made actions on one node, and spreads colour, opacity and fades over the tree below
 * it. The fades walk that tree in fadeTreeTo and fadeTreeOut, handing their settings down in a
 * Fade, and go below a node only if it is a framework node that does not cascade opacity. The
 * direct setters instead let each framework child carry on through its own method.
 */
#include "framework/ActionHelpers.h"

#include "engine/actions/Actions.h"
#include "framework/QFBase.h"

namespace glim {
namespace {

struct Fade {
    float duration;
    float wait;
    /// Whether the node is also shown before fading in, or hidden after fading out.
    bool switchesVisibility;
    int depth;
    bool stopsActions;

    // Duration and wait stay the same, so all levels fade together. With a depth of 1, the
    // children get true and 0 and still switch; the grandchildren get false and only fade.
    Fade forChildren() const { return {duration, wait, switchesVisibility && depth > 0, depth - 1, stopsActions}; }
};

/// A layer that does not cascade has nothing of its own to fade.
bool isBareLayer(Node& node) {
    return !node.isCascadeOpacityEnabled() && QFBase::nodeQFInstanceType(&node) == QFInstanceType::Layer;
}

// Where opacity cascades, the children already follow their parent, and a fade of their own would
// come on top of it.
bool passesDownByHand(Node& node) {
    return !node.isCascadeOpacityEnabled() && QFBase::convertToQFBase(&node);
}

std::uint8_t resolveOpacity(Node& node, int opacity) {
    // Reads the opacity as it is at this moment, so it must run before a fade sets the node to 0.
    if (opacity == ActionHelpers::kCurrentOpacity) return node.getOpacity();
    if (opacity != ActionHelpers::kSavedOpacity) return static_cast<std::uint8_t>(opacity);
    const QFBase* base = QFBase::convertToQFBase(&node);
    return base ? base->getSavedOpacity() : 255;
}

void fadeTreeTo(Node& node, int opacity, const Fade& fade) {
    if (!isBareLayer(node)) {
        // Has to come before runAction, or it would stop the new fade as well.
        if (fade.stopsActions) node.stopAllActions();
        const std::uint8_t target = resolveOpacity(node, opacity);
        // The two named opacities are negative and fade up from 0; a plain target starts from
        // whatever the node shows now.
        if (opacity < 0) node.setOpacity(0);
        node.runAction(
            sequence(delay(fade.wait), fade.switchesVisibility ? show() : nullptr, fadeTo(fade.duration, target)));
    } else if (fade.switchesVisibility && !node.isVisible()) {
        node.runAction(sequence(delay(fade.wait), show()));
    }
    if (!passesDownByHand(node)) return;
    // The opacity is passed on unresolved, so with a named one each node below ends at its own
    // value rather than at this node's.
    for (Node* child : node.getChildren()) fadeTreeTo(*child, opacity, fade.forChildren());
}

void fadeTreeOut(Node& node, const Fade& fade) {
    if (!isBareLayer(node)) {
        if (fade.stopsActions) node.stopAllActions();
        node.runAction(sequence(delay(fade.wait), fadeOut(fade.duration), fade.switchesVisibility ? hide() : nullptr));
    } else if (fade.switchesVisibility) {
        // The layer has no fade to wait for, so it waits out that of its children: a wait of 0.5
        // and a duration of 1 hide it after 1.5 seconds.
        node.runAction(sequence(delay(fade.wait + fade.duration), hide()));
    }
    if (!passesDownByHand(node)) return;
    for (Node* child : node.getChildren()) {
        // Plain children that are already hidden are skipped, while framework children are walked
        // whether visible or not.
        if (child->isVisible() || QFBase::convertToQFBase(child)) fadeTreeOut(*child, fade.forChildren());
    }
}

}  // namespace

void ActionHelpers::setOpacityAndChildren(std::uint8_t opacity) {
    m_node.setOpacity(opacity);
    if (m_node.isCascadeOpacityEnabled()) return;
    for (Node* child : m_node.getChildren()) {
        if (QFBase* base = QFBase::convertToQFBase(child)) {
            base->setOpacityAndChildren(opacity);
        } else {
            child->setOpacity(opacity);
        }
    }
}

void ActionHelpers::setColorAndChildren(Color3 color) {
    m_node.setColor(color);
    if (m_node.isCascadeColorEnabled()) return;
    for (Node* child : m_node.getChildren()) {
        if (QFBase* base = QFBase::convertToQFBase(child)) {
            base->setColorAndChildren(color);
        } else {
            child->setColor(color);
        }
    }
}

void ActionHelpers::runActionMoveTo(float duration, Vec2 to, float delay) {
    // The parameter hides the function of the same name, hence the qualified call.
    m_node.runAction(sequence(glim::delay(delay), moveTo(duration, to)));
}

void ActionHelpers::runActionMoveIn(float duration, Vec2 offset, float delay) {
    // Home is where the node stands at the call, so it must be read before the node is shifted.
    // From (100, 50) with an offset of (0, -200), the node starts at (100, -150) and returns to
    // (100, 50).
    const Vec2 home = m_node.getPosition();
    m_node.setPosition(home + offset);
    m_node.setVisible(false);
    m_node.runAction(sequence(glim::delay(delay), show(), moveTo(duration, home)));
}

void ActionHelpers::runActionMoveOut(float duration, Vec2 offset, float delay) {
    const Vec2 home = m_node.getPosition();
    // Hiding comes before placing, so that the jump back home is not seen.
    m_node.runAction(sequence(glim::delay(delay), moveTo(duration, home + offset), hide(), place(home)));
}

void ActionHelpers::runActionDelay(float delay, Callback callback) {
    m_node.runAction(after(delay, std::move(callback)));
}

void ActionHelpers::runActionDelayRemoveSelf(float delay) {
    m_node.runAction(sequence(glim::delay(delay), removeSelf()));
}

void ActionHelpers::runActionRepeat(float interval, unsigned times, Callback callback) {
    // The wait is part of what repeats: an interval of 2 and 3 times call back after about 2, 4
    // and 6 seconds.
    m_node.runAction(repeat(after(interval, std::move(callback)), times));
}

void ActionHelpers::runActionRepeatForever(float interval, Callback callback) {
    m_node.runAction(repeatForever(after(interval, std::move(callback))));
}

void ActionHelpers::runActionFadeTo(float duration, int opacity, float delay, bool show, int showDepth,
                                    bool stopActions) {
    fadeTreeTo(m_node, opacity, {duration, delay, show, showDepth, stopActions});
}

void ActionHelpers::runActionFadeIn(float duration, float delay, bool show, int showDepth, bool stopActions) {
    // A target of 255 does not make fadeTreeTo start from 0, so the opacity is cleared here, at
    // once, and the nodes stay transparent during the delay.
    setOpacityAndChildren(0);
    runActionFadeTo(duration, 255, delay, show, showDepth, stopActions);
}

void ActionHelpers::runActionFadeInCurrentOpacity(float duration, float delay, bool show, int showDepth,
                                                  bool stopActions) {
    runActionFadeTo(duration, kCurrentOpacity, delay, show, showDepth, stopActions);
}

void ActionHelpers::runActionFadeInSavedOpacity(float duration, float delay, bool show, int showDepth,
                                                bool stopActions) {
    runActionFadeTo(duration, kSavedOpacity, delay, show, showDepth, stopActions);
}

void ActionHelpers::runActionFadeOut(float duration, float delay, bool hide, int hideDepth, bool stopActions) {
    fadeTreeOut(m_node, {duration, delay, hide, hideDepth, stopActions});
}

}  // namespace glim
