#pragma once

#include "game/play/PlayScene.h"

namespace glim {

class MenuItem;
class ScrollLayer;

/// One big, living decoration is chosen from a menu, as often as the child likes. The first wins the second star.
class BigDecorationStep {
public:
    BigDecorationStep(PlayScene& scene, Callback onFirstPick) : m_scene(scene), m_onFirstPick(std::move(onFirstPick)) {}

    /// False when the menu cannot be had.
    bool prepare();
    void begin();
    /// Sends the menu away.
    void end();

    /// Null once it has been removed.
    ScrollLayer* getMenu() const { return m_menu; }
    /// The middle of the decoration, in the world.
    Vec2 getDecorationPoint() const;

private:
    void drop(MenuItem& item);
    void pick(int number);
    void replaceBigDeco(int number);
    void startReminder();

    PlayScene& m_scene;
    Callback m_onFirstPick;
    Weak<ScrollLayer> m_menu;
    QFSkeletonAnimation* m_bigDeco = nullptr;
    int m_number = 1;
    Vec2 m_bigDecoPosition;
    bool m_hasPicked = false;
    bool m_hasEnded = false;
};

}  // namespace glim
