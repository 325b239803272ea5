#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/QFTouchEvent.h"

namespace glim {

class MenuItem;
class PBase;
class QFLayer;
class QFSprite;
class ScrollLayer;
class Wings;

/// The wings are painted twice over: with patterns, and then with stars.
///
/// A pen is pulled out of the menu. The last one waits below as the tool, which can be picked up again and also comes
/// to a finger that touches a wing. The eraser wipes off the paint of this round. One thing is in the hand at a time.
class WingPaintStep {
public:
    WingPaintStep(PBase& scene, Wings& wings) : m_scene(scene), m_wings(wings) {}

    void prepare();
    void initDrawPattern();
    void initDrawStar();
    /// Ends either round, also in the middle of a stroke.
    void end();
    /// After the last round has ended: removes the tool and the eraser, once they are out of sight.
    void clearAway();

private:
    void begin(const std::string& category, std::string pictureFolder, Vec2 eraserTip);
    void listenTo(QFBase& handle, bool (WingPaintStep::*take)(QFTouchEvent&));
    Vec2 eraserParkingPlace() const;
    void showToolHint();
    void layOutPen(const MenuItem& item);

    // Each of these begins a stroke, if it may.
    void pullPenOut(MenuItem& item, QFTouchEvent& event);
    bool takeTool(QFTouchEvent& event);
    bool callTool(QFTouchEvent& event);
    bool takeEraser(QFTouchEvent& event);

    bool isHandFree() const { return m_menu && !m_held; }
    void paintWith(Node& pen, const QFTouchEvent& event);
    void hold(Node& copy, Callback putBack);
    /// For a copy of the tool or the eraser, which is hidden meanwhile.
    void holdInPlaceOf(QFSprite& original, Node& copy);
    void moveHand(const QFTouchEvent& event);
    void letGo();
    void letGoOfMenuPen();
    void emptyHand();

    PBase& m_scene;
    Wings& m_wings;
    QFSprite* m_tool = nullptr;
    QFSprite* m_eraser = nullptr;
    QFLayer* m_touchLayer = nullptr;

    /// Null between the rounds.
    ScrollLayer* m_menu = nullptr;
    /// Has a picture for each pen's number.
    std::string m_pictureFolder;
    Vec2 m_eraserTip;
    /// Of the last pen that was taken; 0 for none.
    int m_toolNumber = 0;

    /// The copy that follows the finger or is on its way home, and what is to be done when it has gone.
    Weak<Node> m_held;
    Callback m_putBack;
};

}  // namespace glim
