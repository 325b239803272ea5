/*
 * Plays the feeding finale that several games end with. The animals are sorted from left to right
 * and paired with foods 1 to 3 in that order, so the sorting decides who gets which plate.
 */
#include "play/routines/Finale.h"

#include <algorithm>

#include "game/model/Model.h"

namespace glim {

std::vector<Model*> seatedAnimals() {
    std::vector<Model*> animals;
    // The filter lets only models through, so the static_cast below can rely on the type.
    for (Node* node : Player::nodes([](Node& each) { return dynamic_cast<Model*>(&each) != nullptr; })) {
        animals.push_back(static_cast<Model*>(node));
    }
    std::ranges::sort(animals, {}, [](Model* animal) { return animal->getWorldPosition().x; });
    return animals;
}

void offerFood(Child& child, int food, Model& animal) {
    // Plate 3 is the one watched, whichever food is offered.
    child.await("the last plate to be filled", [] { return Child::node("food3").getOpacity() == 255; });
    child.drag("food" + std::to_string(food), animal.m_skeleton->getBoneWorldPosition("zui"));
}

int playFinale(Child& child) {
    child.awaitScene(GameNumber::P007FruitPie03);
    child.await("the food", [] { return Child::sees("food3_shadow"); });
    child.wait(1);
    child.look("bewitched");

    int food = 0;
    for (Model* animal : seatedAnimals()) offerFood(child, ++food, *animal);
    child.wait(1);
    child.look("eating");

    // The animals are looked up afresh on each check, and the meals are over once all of them are
    // enabled again.
    child.await("the meals to end", [] { return std::ranges::all_of(seatedAnimals(), &Model::isEnabled); });
    child.wait(2);
    child.look("cured");
    child.tap("button/next.png");
    return child.collectStars();
}

}  // namespace glim
