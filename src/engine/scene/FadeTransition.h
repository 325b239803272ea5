#pragma once

#include "engine/scene/Scene.h"

namespace glim {

/// Run in place of the next scene: the old one stands still and fades to black, then the next one enters and fades in.
class FadeTransition : public Scene {
public:
    FadeTransition(double seconds, Scene* next);
    static FadeTransition* create(double seconds, Scene* next);

    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void revealNext();

    double m_halfSeconds;
    Ref<Scene> m_previous;
    Ref<Scene> m_next;
};

}  // namespace glim
