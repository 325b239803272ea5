/*
 * Builds one action chain for a vessel: approach, stages in order, then onDone. Each stage starts
 * its animation and waits for its length.
 */
#include "game/play/Pouring.h"

#include "app/HVActionHelper.h"
#include "framework/QFSkeletonAnimation.h"

namespace glim {

void pour(QFSkeletonAnimation* vessel, PourRules rules) {
    Action* approach = moveTo(rules.approachSeconds, rules.spot);
    std::vector<Action*> steps;
    if (!rules.startsOnTheWay) steps.push_back(approach);
    for (const PourStage& stage : rules.stages) {
        // Measured while the chain is built, so onStart and the delay share one figure.
        const float seconds = vessel->getAnimationDuration(stage.animation);
        steps.push_back(call([vessel, stage, seconds] {
            vessel->playAnimation(stage.animation, false);
            if (stage.onStart) stage.onStart(seconds);
        }));
        // Starting an animation does not hold up the chain, so this wait keeps the next stage
        // back.
        steps.push_back(delay(seconds));
    }
    steps.push_back(call(std::move(rules.onDone)));
    // With an approach of 0.3 and stages of 1.0 and 0.5 seconds, onDone comes at 1.8, or at 1.5
    // when the stages start on the way.
    vessel->runAction(rules.startsOnTheWay ? spawn(approach, sequence(steps)) : sequence(steps));
}

void putAway(Node* tool) {
    HVActionHelper::playEaseMoveOutScreenAction(tool, Side::Right, true, 0, true);
}

}  // namespace glim
