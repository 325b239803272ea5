/*
 * Supplies the shared parts of the animations: tagged starts, optional sound steps, rest places,
 * repeats and the slide. What needs a framework node finds out by `dynamic_cast`, and otherwise
 * uses the node's present state or does nothing.
 */
#include "app/Choreography.h"

#include "app/Common.h"
#include "framework/QFBase.h"

namespace glim {

Action* restart(Node* node, int tag, Action* action) {
    // Actions under other tags keep running, so different effects can overlap on one node.
    node->stopAllActionsByTag(tag);
    return node->runAction(action, tag);
}

Action* soundAction(std::string id, bool wanted) {
    return wanted ? call([id = std::move(id)] { Common::sound().play(id); }) : nullptr;
}

namespace choreography {

Home::Home(Node* node) : position(node->getPosition()) {
    if (const auto* base = dynamic_cast<QFBase*>(node)) {
        position = base->getSavedPosition();
        scale = {base->getSavedScaleX(), base->getSavedScaleY()};
    }
}

Action* repeated(Action* action, int times) {
    return times < 0 ? repeatForever(action) : repeat(action, times);
}

void setTouchable(Node* node, bool touchable) {
    if (auto* base = dynamic_cast<QFBase*>(node)) base->setEnabled(touchable, true);
}

Action* slideIn(Vec2 target, bool playSound) {
    return sequence(soundAction(kSlideSound, playSound), ease(Ease::BackOut, moveTo(kSlideSeconds, target)));
}

}  // namespace choreography
}  // namespace glim
