/*
 * Makes actions that change nodes or sounds at their turn in a sequence, not when they are built.
 * Some act on the node that runs them, looked up only when they perform; others ignore that node
 * and carry their own, or a sound's id. The random delay instead changes its own length each time
 * it starts.
 */
#include "framework/QFActions.h"

#include "bridge/Sound.h"
#include "bridge/Time.h"
#include "engine/actions/Actions.h"
#include "framework/QFBase.h"

namespace glim {
namespace {

constexpr float kRandomStepsPerSecond = 10000;

class OnTarget : public InstantAction {
public:
    explicit OnTarget(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

private:
    void perform() override { m_effect(target()); }

    std::function<void(Node&)> m_effect;
};

Action* onFrameworkTarget(std::function<void(QFBase&)> effect) {
    return make<OnTarget>([effect = std::move(effect)](Node& node) {
        if (QFBase* base = QFBase::convertToQFBase(&node)) effect(*base);
    });
}

// The node is held weakly, so a waiting action neither keeps it alive nor touches it after its
// death.
Action* setVisibleLater(Node* node, bool visible) {
    return call([node = Weak(node), visible] {
        if (node) node->setVisible(visible);
    });
}

}  // namespace

Action* QFActionShow::create(Node* node) {
    return setVisibleLater(node, true);
}

Action* QFActionHide::create(Node* node) {
    return setVisibleLater(node, false);
}

Action* QFActionSetZOrder::create(int zOrder) {
    return make<OnTarget>([zOrder](Node& node) { node.setLocalZOrder(zOrder); });
}

Action* QFActionSetEnabled::create(bool enabled, bool withChildren) {
    return onFrameworkTarget([=](QFBase& base) { base.setEnabled(enabled, withChildren); });
}

Action* QFActionSetUserTag::create(float userTag) {
    return onFrameworkTarget([userTag](QFBase& base) { base.setUserTag(userTag); });
}

Action* QFActionStopEffect::create(int audioId) {
    return call([audioId] { QFUtils::stopEffect(audioId); });
}

// The base starts with the minimum because the members that getNewDuration reads do not exist
// until the base is built.
QFActionDelayTimeRandom::QFActionDelayTimeRandom(float minDuration, float maxDuration)
    : IntervalAction(minDuration), m_minDuration(minDuration), m_maxDuration(maxDuration) {
    setDuration(getNewDuration());
}

QFActionDelayTimeRandom* QFActionDelayTimeRandom::create(float minDuration, float maxDuration) {
    return make<QFActionDelayTimeRandom>(minDuration, maxDuration);
}

float QFActionDelayTimeRandom::getNewDuration() const {
    // Limits of 0.5 and 2 give 15000 steps; a draw of 7500 then gives 0.5 + 0.75 = 1.25 seconds.
    const int steps = static_cast<int>((m_maxDuration - m_minDuration) * kRandomStepsPerSecond);
    return m_minDuration + static_cast<float>(QFUtils::randomInt(steps)) / kRandomStepsPerSecond;
}

}  // namespace glim
