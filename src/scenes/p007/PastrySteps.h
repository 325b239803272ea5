#pragma once

#include "scenes/p007/PieStep.h"

namespace glim {

/// The child drags the pastry onto the dish.
class LayingStep : public PieStep {
public:
    using PieStep::PieStep;

    void start();

private:
    void showHint(float wait);
    void lay();
    void spread();

    bool m_plateHasArrived = false;
};

/// The child pinches twelve folds into the rim, in any order.
class FoldStep : public PieStep {
public:
    using PieStep::PieStep;

    void start();

private:
    void pinch(QFSprite* fold, QFSprite* ripple);

    int m_foldsLeft = 0;
};

/// The child pours the jam over the pie.
class JamStep : public PieStep {
public:
    using PieStep::PieStep;

    void start();
    /// Ends the sound of pouring.
    static void silence();

private:
    void pourJam();

    Vec2 m_pourPoint;
};

}  // namespace glim
