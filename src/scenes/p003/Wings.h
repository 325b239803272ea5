#pragma once

#include <string>

#include "engine/input/Touch.h"

namespace glim {

class HVDrawLayer;
class Node;
class PBase;
class QFLayer;
struct QFTouchEvent;

/// The path of one of the workshop's files.
std::string wingsFile(const std::string& name);

/// The pair of wings that is being made: their style, the paint on them, and the pictures that the show gets of them.
class Wings {
public:
    explicit Wings(PBase& scene) : m_scene(scene) {}

    /// They wait, shrunk to nothing, for their first bounce.
    void prepare();
    QFLayer& layer() const { return *m_layer; }
    void bounce();
    /// Whether the point lies in the box of either wing.
    bool isUnder(Vec2 worldPoint) const;

    /// A hand shows the way here from a point of the world, again and again.
    void showHint(Vec2 from, float delay);
    void showHintFromMenu(const Node& menu, float delay);
    void stopHint();

    /// From 1 to 5.
    int getStyle() const { return m_style; }
    void replaceWings(int style);

    /// Settles the style, and makes the wings ready for strokes.
    void initDrawLayer();
    // A stroke. `tip` leads from the finger to where it touches the wings.
    /// It uncovers the picture on the left wing, and its mirror image on the right.
    void beginPainting(const QFTouchEvent& event, Vec2 tip, const std::string& picture);
    void beginErasing(const QFTouchEvent& event, Vec2 tip);
    /// It is heard while the tip of `tool` is on a wing.
    void continueStroke(const QFTouchEvent& event, const Node& tool);
    /// Ends it where it is; the finger need not have lifted.
    void endStroke();
    /// Puts all paint so far out of the eraser's reach.
    void protectPaint();

    /// Saves each wing, with all that is on it.
    void saveWingRender();

private:
    void showStyle(int style);
    void beginStroke(const QFTouchEvent& event, Vec2 tip, const char* sound);
    void saveWing(const char* name, Vec2 root);

    PBase& m_scene;
    QFLayer* m_layer = nullptr;
    HVDrawLayer* m_paint = nullptr;
    int m_style = 1;

    Touch m_finger;
    Vec2 m_tip;
    std::string m_strokeSound;
};

}  // namespace glim
