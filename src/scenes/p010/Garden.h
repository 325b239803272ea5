#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/play/Tool.h"
#include "scenes/p010/Plot.h"

namespace glim {

class PlayScene;

/// What the garden's steps share: the three plots, which of them the current step has yet to work, and the hand that
/// shows the way to one of those.
class Garden {
public:
    /// Where the hand starts from, in the layout's space, and what pulses meanwhile.
    struct HintStart {
        Vec2 point;
        Node* pulsing;
    };
    using HintStartFor = std::function<HintStart(const Plot&)>;

    /// How long the child is left alone before the hand comes back.
    static constexpr float kPatienceSeconds = 5;
    /// Of a tool that is raised while it is held: in front of the whole garden.
    static constexpr int kToolZ = 999;

    explicit Garden(PlayScene& scene);

    PlayScene& scene() const { return m_scene; }
    const std::vector<Plot>& plots() const { return m_plots; }

    void openAllPlots();
    /// True when that was the last open one.
    bool closePlot(const Plot& plot);
    /// The lowest-numbered open plot whose spot is within `radius` of the node, or null.
    const Plot* openPlotNear(const Node* node, float radius) const;

    /// After `seconds` the hand drags to an open plot. It takes the place of a hint that is still to come.
    void hintAfter(float seconds, HintStartFor start, std::string voice = {});
    void hintAfter(float seconds, Node* tool, std::string voice = {});
    /// The child has taken something in hand, and needs no hint.
    void onPickUp();

    /// Parks a tool off the screen, and has it start work on the first open plot that it comes within `radius` of.
    /// A tool that is `raisedWhileHeld` stands in front of the whole garden from the moment it is taken, and goes back
    /// to its own place in it at once when it is let go anywhere else; after its work it stays in front.
    Tool* prepareTool(QFSkeletonAnimation* tool, const Node* touchArea, float radius,
                      const std::function<void(const Plot&)>& work, bool raisedWhileHeld = false);
    /// Slides a parked node in to its place.
    static void bringIn(Node* node, Callback onArrival = {});

private:
    PlayScene& m_scene;
    std::vector<Plot> m_plots;
    std::vector<const Plot*> m_openPlots;
};

}  // namespace glim
