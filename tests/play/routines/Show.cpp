/*
 * Plays the show that follows either the bag or the wings. awaitShow holds everything back until
 * the heroine is fully there, and playShow then brings on guests, moves her, and leaves by the
 * next button to collect the stars.
 */
#include "play/routines/Show.h"

#include "engine/scene/Director.h"
#include "game/model/Model.h"
#include "play/routines/Menus.h"

namespace glim {

Model* findModel(std::string_view name) {
    for (Node* node : Child::nodes([](Node&) { return true; })) {
        auto* model = dynamic_cast<Model*>(node);
        if (model && model->m_modelName == name) return model;
    }
    return nullptr;
}

Model& awaitShow(Child& child) {
    child.await("a show", [] {
        return !Child::isLoading() &&
               (Child::scene() == GameNumber::P002_Show || Child::scene() == GameNumber::P003WingsShow);
    });
    Model& heroine = *findModel("yonna");
    // Being in the scene is not enough: she must also have faded in completely before she is
    // touched.
    child.await("the heroine", [&heroine] { return heroine.isVisible() && heroine.getOpacity() == 255; });
    return heroine;
}

int playShow(Child& child) {
    Model& heroine = awaitShow(child);
    child.wait(1);
    child.look("heroine");

    tapItem(child, 4);
    dragItem(child, 2, {0.68f * visibleSize().width, 100});
    child.tap("particle_1");
    child.drag(Child::middleOf(heroine), Child::middleOf(heroine) + Vec2(0, 120));
    // Her middle is read anew, since the drag before was meant to move her.
    child.tap(Child::middleOf(heroine));
    child.wait(1.2);
    child.look("guests");

    child.tap("button/next.png");
    return child.collectStars();
}

}  // namespace glim
