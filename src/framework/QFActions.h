#pragma once

#include "engine/actions/Action.h"

/// Steps for sequences. Those that need a framework node leave any other target alone.
namespace glim {

/// These two act on the node given, whichever node runs them, and do nothing once it is gone.
struct QFActionShow {
    static Action* create(Node* node);
};

struct QFActionHide {
    static Action* create(Node* node);
};

struct QFActionSetZOrder {
    static Action* create(int zOrder);
};

struct QFActionSetEnabled {
    static Action* create(bool enabled, bool withChildren);
};

struct QFActionSetUserTag {
    static Action* create(float userTag);
};

struct QFActionStopEffect {
    static Action* create(int audioId);
};

/// A delay that draws a new length at every start, also in each round of a repeat.
class QFActionDelayTimeRandom : public IntervalAction {
public:
    QFActionDelayTimeRandom(float minDuration, float maxDuration);
    static QFActionDelayTimeRandom* create(float minDuration, float maxDuration);

    /// From the minimum up to, but not including, the maximum.
    float getNewDuration() const;

private:
    void onStart() override { setDuration(getNewDuration()); }

    float m_minDuration;
    float m_maxDuration;
};

}  // namespace glim
