#pragma once

#include <vector>

#include "game/play/PlayScene.h"

namespace glim {

/// The puzzle in the magic book: numbered dots are joined in order, by tracing or by tapping the next one.
class DotPuzzle {
public:
    DotPuzzle(PlayScene& scene, Callback onSolved);

    /// Chooses one of the pictures, and brings up its dots one by one.
    void showLineConnect();
    void fadeAway(float seconds);

private:
    /// Dots are numbered from 1.
    QFSprite* dot(int number) const { return m_dots[static_cast<std::size_t>(number - 1)]; }
    int dotCount() const { return static_cast<int>(m_dots.size()); }
    bool isComplete() const { return m_currentDot >= dotCount(); }
    bool isOnDot(int number, const QFTouchEvent& event) const;

    void bringUpDot(int number);
    void addFinger();
    void scheduleLineTip(float firstDelay, float interval);
    void showLineFingerTip();
    void cancelLineTip();

    bool beginTouch(const QFTouchEvent& event);
    void trace(const QFTouchEvent& event);
    void endTouch(const QFTouchEvent& event);
    void moveSparkle(const QFTouchEvent& event);
    void stopSparkle();

    void connectNextDot();
    void finishConnectLines();

    PlayScene& m_scene;
    Callback m_onSolved;
    ParticleSystem* m_sparkle;

    QFLayer* m_layer = nullptr;
    /// The pale drawing under the dots.
    QFSprite* m_sketch = nullptr;
    QFSprite* m_finger = nullptr;
    std::vector<QFSprite*> m_dots;
    /// The end of the chain that is drawn so far.
    int m_currentDot = 1;
    bool m_isTracing = false;
};

}  // namespace glim
