/*
 * Plays the tea party and the group photo after it. Guests are seated through the item menu, then
 * fed desserts chosen by their pictures, and the next button leads to the photo, where another
 * guest, a background and three effects are added before the stars are collected. Feeding depends
 * on the seating, because the eaters are looked up among the models on the stage.
 */
#include "play/routines/TeaParty.h"

#include <fmt/core.h>

#include "game/model/Model.h"
#include "play/routines/Menus.h"

namespace glim {

std::vector<Model*> charactersOnStage() {
    std::vector<Model*> models;
    for (Node* node : Player::nodes([](Node& any) { return dynamic_cast<Model*>(&any) != nullptr; })) {
        models.push_back(static_cast<Model*>(node));
    }
    return models;
}

Model* findCharacter(std::string_view name) {
    for (Model* model : charactersOnStage()) {
        if (model->m_modelName == name) return model;
    }
    return nullptr;
}

void seatTwoGuests(Child& child) {
    child.skipTalk();
    chooseCategory(child, "guest_food");
    child.look("empty-seats");
    dragItem(child, 1, Child::middleOf("left"));
    chooseCategory(child, "animal_food");
    tapItem(child, 1);
}

std::string awaitDessert(Child& child, int first, int last) {
    // One dessert at full opacity stands for the whole table having appeared.
    child.await("the desserts", [] { return Player::findAll("dessert006").at(0)->getOpacity() == 255; });
    child.step(2);
    for (int picture = first; picture <= last; ++picture) {
        for (const Node* dessert : Player::findAll(fmt::format("p005/dessert{:03}.png", picture))) {
            // Hidden desserts are passed over, and the lowest picture number shown wins. The name
            // comes from the node, as the same plate can carry different pictures.
            if (dessert->isShown()) return dessert->getName();
        }
    }
    throw std::runtime_error("no such dessert is on the table");
}

void feed(Child& child, std::string_view plate, std::string_view eater) {
    // The eater must already be on the stage, as seatTwoGuests sees to.
    const Model* model = findCharacter(eater);
    child.drag(plate, model->m_skeleton->getBoneWorldPosition("zui") + Vec2(30, -30));
    // A model that has taken the dessert is disabled while it eats. Without this check, a refused
    // dessert would pass for a finished meal, since the wait below would end at once.
    if (model->isEnabled()) throw std::runtime_error(fmt::format("{} would not eat", eater));
    child.await("the end of the meal", [model] { return model->isEnabled(); });
}

void holdTeaParty(Child& child) {
    const std::string big = awaitDessert(child, 1, 3);
    child.wait(1.5);
    child.look("desserts");
    feed(child, big, "c_cat");
    // The second dessert is looked up only after the first meal has ended, when the table is ready
    // again.
    feed(child, awaitDessert(child, 7, 9), "fguest_a");
    child.wait(1.5);
    child.look("changed");
    child.tap("button/next.png");
    child.awaitScene(GameNumber::P005TakePhoto02);
}

void arrangeGroupPhoto(Child& child) {
    chooseCategory(child, "guest_show");
    child.look("arrived");
    tapItem(child, 5);
    chooseCategory(child, "p005_bg");
    tapItem(child, 4);
    for (const char* button : {"particle_1", "particle_2", "particle_3"}) {
        child.tap(button);
        child.wait(0.6);
    }
    child.wait(2);
    child.look("arranged");
}

int playTeaParty(Child& child) {
    seatTwoGuests(child);
    holdTeaParty(child);
    arrangeGroupPhoto(child);
    child.tap("button/next.png");
    return child.collectStars();
}

}  // namespace glim
