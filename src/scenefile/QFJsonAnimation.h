#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "scenefile/LayoutJson.h"

namespace glim {

class QFLayerJson;

/// One animation of a first-generation layout: a ready-made action for each of its nodes, which every play uses again.
/// It knows its actions by their tags, and skips nodes that are gone.
class QFJsonAnimation {
public:
    /// Reads one entry of "actionlist", for the nodes of `layout`.
    QFJsonAnimation(LayoutJson animation, const QFLayerJson& layout);

    /// Begins again. With `stopAll` the nodes stop their other actions too.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    bool isLoop() const { return m_loop; }
    /// That of its longest node, in seconds.
    float getDuration() const { return m_duration; }

private:
    struct Part {
        Weak<Node> node;
        Ref<Action> action;

        void stop() const;
    };

    void readJsonNodeAnimation(LayoutJson part, Node& node, float secondsPerFrame);

    std::vector<Part> m_parts;
    float m_duration = 0;
    bool m_loop;
};

}  // namespace glim
