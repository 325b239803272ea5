#pragma once

#include "scenes/p007/PieStep.h"
#include "scenes/p007/SparkleTrail.h"

namespace glim {

/// The child trims the overhanging pastry with scissors, in four places and in order.
class ScissorsStep : public PieStep {
public:
    using PieStep::PieStep;

    void start();

private:
    enum class Blades {
        Ready,
        /// They stay where they are, whatever the finger does.
        Snipping,
        /// They follow the finger again, but the last piece is still falling.
        Waiting,
    };

    QFSkeletonAnimation* scissors() const { return m_scene.skeleton("scissor_skeleton"); }
    Node* nextCutPlace() const;

    void beckon();
    void showEdgeHint();
    void pointAtNextCut();

    bool pickUp(const QFTouchEvent& event);
    bool drag(const QFTouchEvent& event);
    void release();
    void glideToFinger();

    void cut();
    void afterSnip(float fallingSeconds);
    void scissorFinish();

    Blades m_blades = Blades::Ready;
    int m_cuts = 0;
    /// In the scissors' parent's space, while they are held.
    std::optional<Vec2> m_finger;
    SparkleTrail m_trail;
    Weak<QFSprite> m_edgeHint;
};

}  // namespace glim
