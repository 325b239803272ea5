#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p007/FinaleFoods.h"
#include "scenes/p007/FinaleSeating.h"

namespace glim {

class Model;

/// The feeding finale, which ends the spring garden, the fruit pie and the flower buds. What the child has made there
/// frees three animals from the witch's spell, and they become pets. The calling game, its stars and the promised pet
/// come through the `HandOver`.
class P007_003 : public SceneOf<P007_003, GameNumber::P007FruitPie03, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p007_fruitpie003.json";

    GameNumber getStarGameNumber() const override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    struct Animal {
        Ref<Model> model;
        bool isFed = false;

        Vec2 mouth() const;
        /// The animation's name in its bewitched or its cured kind.
        std::string animation(std::string_view name) const;
    };

    bool randomInitAnimals();
    static void setAnimation(const Animal& animal);
    Node* chairMark(int chair);
    void dropOntoChair(int chair);

    bool offerFood(Node& food);
    void animalEatFood(Animal& animal, Node& food);
    void celebrateMeal(const Animal& animal);
    void endMeal(Animal& animal);
    void addNext();
    void updateStar();
    void onFeedAnimalsNext();

    void scheduleFoodTip();
    void showFoodTip();
    void cancelFoodTip();

    std::array<Animal, kFinaleChairs> m_animals;
    FinaleFoods m_foods{*this};
};

}  // namespace glim
