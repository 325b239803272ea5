#pragma once

#include <vector>

#include "game/play/PlayScene.h"

namespace glim {

/// Six fruits grow on the tree, and are carried to the basket one by one.
class Harvest {
public:
    /// `onDone` runs when the full basket has reached the middle of the screen.
    Harvest(PlayScene& scene, Callback onDone);

    void start();

private:
    void bearFruit(int number);
    void basketMoveIn();

    bool pick(QFSprite* fruit, QFTouchEvent* event);
    void letGo(QFSprite* fruit);
    bool isOverBasket(const Node* copy) const;
    void takeOffTree(QFSprite* fruit, Node* copy);
    void fruitDropIntoBasket(QFSprite* fruit);
    void onFruitLanded();
    void presentBasket();

    void scheduleFruitTip();
    void showPickFruitTip();
    void cancelFruitTip();

    PlayScene& m_scene;
    Callback m_onDone;
    QFSkeletonAnimation* m_tree;
    QFLayer* m_basket;
    /// Where in the basket the fruit comes to lie.
    QFLayer* m_heap;
    /// Those that still belong to the tree.
    std::vector<QFSprite*> m_fruits;
    int m_landed = 0;
};

}  // namespace glim
