#pragma once

#include <array>
#include <string>

#include "scenes/p007/PieStep.h"
#include "scenes/p007/PlumStroke.h"

namespace glim {

class Tool;

inline constexpr std::array kPlumHalves{"plum1_left", "plum1_right", "plum2_left", "plum2_right"};

/// The child peels the banana, halves two plums with a sword and flicks their pits out. All ends up on the plate.
class FruitStep : public PieStep {
public:
    using PieStep::PieStep;

    void prepare();
    void start();

private:
    void fallFruitFromSky(const std::string& name, float wait, const Callback& onLanding = {});
    void showArrow(const std::string& fruit, float wait);
    void hideArrow(const std::string& fruit);
    /// The fruit joins the plate where it is on the screen.
    void joinPlate(Node* fruit, const Node* spot);
    Action* landOnPlate(const Node* spot, float seconds);

    void setPeelBananaEvent();
    void peelBanana();
    void clearPeelAway();

    void dropPlum(int number);
    void setCutPlumEvent();
    /// The number of the plum that this step of the blade cuts.
    std::optional<int> moveBlade();
    void cutPlum(int number);
    void setPitEvent(int number);
    void flickPit(int number);
    void plumFlyIntoPlate();

    Tool* m_sword = nullptr;
    PlumStroke m_stroke;
    std::optional<int> m_struckPlum;
    int m_plumsCut = 0;
    int m_pitsRemoved = 0;
};

}  // namespace glim
