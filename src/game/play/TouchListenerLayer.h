#pragma once

#include "framework/QFLayer.h"

namespace glim {

/// A layer that hears of each touch that reaches it, and lets it through.
QFLayer* createTouchListener(Callback onTouch);

}  // namespace glim
