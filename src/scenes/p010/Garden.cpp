/*
 * Holds what the garden's steps have in common: the plots, the list of those still open, the
 * delayed hint and the set-up of a dragged tool. A step opens all plots, its tool looks for a near
 * open one, and the step closes that plot when the work is done. The open list steers both sides,
 * since tools find their targets in it and hints pick from it. Picking a tool up silences the
 * hints, and its coming home asks for the next one.
 */
#include "scenes/p010/Garden.h"

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/PlayScene.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kPlotCount = 3;
constexpr float kHandDelay = 1;
constexpr float kSlideInDelay = 0.5f;

}  // namespace

Garden::Garden(PlayScene& scene) : m_scene(scene) {
    // Numbers start at 1 because the node names in the layout do. The list is filled only here, so
    // pointers and references to its plots stay good for the garden's whole life.
    for (int number = 1; number <= kPlotCount; ++number) m_plots.emplace_back(scene, number);
}

void Garden::openAllPlots() {
    // This adds to the list without clearing it, so the step before must have closed all its
    // plots.
    for (const Plot& plot : m_plots) m_openPlots.push_back(&plot);
}

bool Garden::closePlot(const Plot& plot) {
    // Closing a plot that is not open changes nothing, but the answer is still true if no plot is
    // open.
    std::erase(m_openPlots, &plot);
    return m_openPlots.empty();
}

const Plot* Garden::openPlotNear(const Node* node, float radius) const {
    // A plot at exactly the radius does not count: with 80, a distance of 79.9 is near and 80 is
    // not. Plots are opened in order of number and erasing keeps that order, so the first match
    // has the lowest number.
    const auto found =
        std::ranges::find_if(m_openPlots, [=](const Plot* plot) { return worldDistance(node, plot->spot) < radius; });
    return found == m_openPlots.end() ? nullptr : *found;
}

void Garden::hintAfter(float seconds, HintStartFor start, std::string voice) {
    HVUtils::delayExecuteWithNode(&m_scene, seconds, [this, start = std::move(start), voice = std::move(voice)] {
        // The list is read when the time is up and not when the hint is ordered, as the last plot
        // may have closed meanwhile.
        if (m_openPlots.empty()) return;
        if (!voice.empty()) HVUtils::playVoice(voice);
        const Plot& target = *service<Random>().pick(m_openPlots);
        const HintStart from = start(target);
        // The drag repeats endlessly, so its callback holds the pulsing node weakly and does not
        // count on it to live as long.
        HVTipHelper::playFingerDragTip(m_scene.layout(), from.point, target.outline->getSavedPosition(), kHandDelay,
                                       kEndless, [node = Weak(from.pulsing)] { HVTipHelper::playBounceTip(node, 1); });
    });
}

void Garden::hintAfter(float seconds, Node* tool, std::string voice) {
    // The tool's home and not its position: the first hint comes just as the tool is arriving.
    const HintStart start{QFBase::convertToQFBase(tool)->getSavedPosition(), tool};
    hintAfter(
        seconds, [start](const Plot&) { return start; }, std::move(voice));
}

void Garden::onPickUp() {
    HVTipHelper::stopFingerDragTip(m_scene.layout());
    // This cancels a hint that has not shown yet. Other calls delayed on the scene under the same
    // tag go with it.
    m_scene.stopAllActionsByTag(HVUtils::kDelayedCallTag);
    playSound("Common:006");
}

Tool* Garden::prepareTool(QFSkeletonAnimation* tool, const Node* touchArea, float radius,
                          const std::function<void(const Plot&)>& work, bool raisedWhileHeld) {
    tool->setCustomizeTouchRect(touchArea->getBoundingBox(), true);
    HVUtils::setNodeOutScreen(tool, Side::Right);
    // The target is tested during the drag, so work starts without the child letting go. onDrop
    // searches again and uses the result unchecked, which relies on isAtTarget having just found a
    // plot.
    return Tool::attach(tool, {.idle = ToolRules::Idle::Breathe,
                               .grip = ToolRules::Grip::Hop,
                               .onPickUp =
                                   [=, this] {
                                       if (raisedWhileHeld) tool->setLocalZOrder(kToolZ);
                                       onPickUp();
                                   },
                               .test = ToolRules::Test::WhileDragging,
                               .isAtTarget = [=, this] { return openPlotNear(tool, radius) != nullptr; },
                               .onDrop = [=, this] { work(*openPlotNear(tool, radius)); },
                               .onMiss =
                                   [=] {
                                       if (raisedWhileHeld) tool->restoreSavedZOrder();
                                   },
                               .onHome = [=, this] { hintAfter(kPatienceSeconds, tool); }});
}

void Garden::bringIn(Node* node, Callback onArrival) {
    HVActionHelper::playEaseMoveInScreenAction(node, Side::Right, QFBase::convertToQFBase(node)->getSavedPosition(),
                                               kSlideInDelay, std::move(onArrival), true);
}

}  // namespace glim
