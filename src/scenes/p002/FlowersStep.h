#pragma once

#include <array>

#include "game/play/PlayScene.h"

namespace glim {

/// Three flowers drop in, and each is dragged onto its own outline on the bag.
class FlowersStep {
public:
    FlowersStep(PlayScene& scene, Callback onDone) : m_scene(scene), m_onDone(std::move(onDone)) {}

    void prepare();
    void begin();

private:
    enum class State { Loose, Held, Settling, Placed };

    struct Flower {
        QFSprite* sprite = nullptr;
        QFSprite* outline = nullptr;
        State state = State::Loose;
    };

    int count(State state) const;
    void offer();
    void pickUp(Flower& flower);
    void letGo(Flower& flower);
    void settle(Flower& flower);
    void onPlaced(Flower& flower);

    void resumeHints(float delay);
    void flowerTip();
    void stopHints();

    PlayScene& m_scene;
    Callback m_onDone;
    std::array<Flower, 3> m_flowers;
    Flower* m_hinted = nullptr;
};

}  // namespace glim
