#pragma once

#include <vector>

#include "game/base/PBase.h"
#include "game/model/Model.h"

namespace glim {

class MenuItem;
class ParticleLayer;
class ScrollLayer;

/// The show that ends a workshop. The heroine comes on with what the child has made, guests from a menu join her with
/// the same, and everybody can be moved about and tapped. The first change brings the button that ends the game.
class ShowScene : public PBase {
public:
    void onEnterTransitionDidFinish() override;

protected:
    struct Casting {
        float modelScale = 1;
        /// Where the feet of a guest who is tapped in the menu come to stand.
        float floorY = 0;
        const char* heroineVoice = "";
        const char* princessVoice = "";
        const char* mirelVoice = "";
    };

    static void preloadShow(std::string_view layoutFile);
    /// Call it once the layout is there.
    bool initShow(const Casting& casting);
    /// Takes off the wings that the model came with.
    static void hideOwnWings(Model& model);

    /// Gives the model what the child has made, if there is a picture of it.
    virtual void putOnCraft(Model& model) = 0;
    /// Starts what the model does when it is left alone on the stage.
    virtual void addModelAnimation(Model& model) = 0;
    virtual void modelClickAnimation(Model& model) = 0;
    /// The next button has been pressed.
    virtual void finishShow() = 0;

    // What a show may add to the moving of models.
    virtual void onDraggedOut(Model& /*model*/) {}
    virtual bool canPickUp(const Model& /*model*/) const { return true; }
    virtual void onCarried(Model& /*model*/) {}
    virtual void onPutDown(Model& /*model*/) {}

    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    bool initModel();
    bool initShowScroll();
    void bringOnHeroine();
    void speak(const Model& model) const;

    bool onScrollTouchMove(MenuItem& item, const QFTouchEvent* event);
    void onScrollTouchEnd(MenuItem& item);
    void onScrollClickEnd(MenuItem& item);
    Model* findGuest(const MenuItem& item) const;
    void addModel(Model* model);
    void removeModel(Model& model);

    void addModelMoveEvent();
    bool pickUp(const Touch& touch);
    void carry(Vec2 step);
    void putDown(bool wasTap);

    void spreadParticleButtons(bool animated, float roomForNextButton);
    void offerNextButton();

    Casting m_casting;
    ScrollLayer* m_showScroll = nullptr;
    ParticleLayer* m_particleLayer = nullptr;
    Model* m_princessModel = nullptr;
    /// From back to front.
    std::vector<Ref<Model>> m_sceneModelV;
    Weak<Model> m_touchedModel;
};

}  // namespace glim
