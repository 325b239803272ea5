#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "framework/QFTouchEvent.h"

/// The settings of a framework node, grouped as they are used and copied. `QFBase` documents them.
namespace glim {

struct TouchOptions {
    bool clickAble = false;
    bool swallows = true;
    bool whileHidden = false;
    bool oneNodeAtATime = true;
    bool registersItself = true;
    int priority = 0;
    int64_t doubleClickMs = 250;
};

struct DragOptions {
    bool enabled = false;
    bool horizontal = true;
    bool vertical = true;
    bool relative = true;
    Rect area;
};

struct PinchOptions {
    bool zooms = false;
    bool rotates = false;
    bool anchorsBetweenFingers = false;
    float minScale = 0.5f;
    float maxScale = 2;
};

struct HitArea {
    bool custom = false;
    bool inNodeSpace = false;
    bool hollow = false;
    Rect rect;
    Rect hole;
};

struct PressLook {
    bool onClick = true;
    bool onMove = true;
    bool fades = true;
    bool tints = true;
    std::uint8_t opacity = 200;
    Color3 color = kGray;
};

/// Another picture for a state of the node. An empty separator means that there is none.
struct PictureVariant {
    std::string separator;
    std::string suffix;
    bool async = false;

    explicit operator bool() const { return !separator.empty(); }
};

using SelectedCallback = std::function<void(Node*, bool selected)>;

struct TouchCallbacks {
    TouchVeto touchAble;
    TouchVeto willMoveTo;
    TouchCallback moving;
    TouchCallback click;
    TouchCallback doubleClick;
    TouchCallback moveEnded;
    TouchCallback touchEnded;
    TouchCallback touchCancelled;
    SelectedCallback selected;
};

}  // namespace glim
