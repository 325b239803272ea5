#pragma once

#include <vector>

#include "game/play/Stirring.h"
#include "scenes/p007/PieStep.h"
#include "scenes/p007/SparkleTrail.h"

namespace glim {

class Tool;

/// A fire is built under a pot. The child flicks the fruit in, pours sugar and honey over it, and stirs.
class PotStep : public PieStep {
public:
    using PieStep::PieStep;

    void prepare();
    /// Takes the plate of fruit off the table, to come back tipped towards the pot.
    void liftPlate();
    void start();
    /// Ends the sound of stirring.
    static void silence();

private:
    /// A thing to pour, and what then appears in the pot.
    struct Ingredient {
        const char* vessel;
        const char* sound;
        const char* inPot;
    };

    void fallPot();
    void showDragToPot(const Node* from);

    void offerFruit();
    void flick(Node* fruit);
    Action* pathIntoPot(Node* fruit);
    void onFruitInPot(Node* fruit);
    void showFruitHints(float wait);
    void hideFruitHints();
    void jiggleFruit();

    void offer(const Ingredient& ingredient, const Callback& next);
    void pourIn(const Ingredient& ingredient, const Callback& next);

    void offerWand();
    void takeWand();
    void moveWand();
    void dropWand();
    void onMixFinished();

    std::vector<Ref<Node>> m_fruitLeft;
    int m_halvesDropped = 0;
    Vec2 m_pourPoint;
    /// The vessel on offer.
    Tool* m_vessel = nullptr;
    SparkleTrail m_wandTrail;
    Stirring m_stirring;
};

}  // namespace glim
