#pragma once

#include "game/map/Places.h"

namespace glim {

class Model;
class Node;
class PBase;

/// The heroine on the map. She suggests a game in her bubble, and ducks out of sight while the map is busy.
class Guide {
public:
    Guide(PBase& scene, LeaveRequest mayLeave) : m_scene(scene), m_mayLeave(std::move(mayLeave)) {}

    /// False when her skeleton cannot be had.
    bool initYonna();

    bool isInView() const { return m_inView; }
    void setInView(bool inView, bool animated);

    /// Puts her own clothes on again, after another Yonna has worn different ones.
    void restoreClothes();
    void sparkle();

private:
    void wake();
    void fillBubble(Node& bubble);
    void followSuggestion(Node* picture);

    PBase& m_scene;
    LeaveRequest m_mayLeave;
    Model* m_yonna = nullptr;
    Place m_suggestion{};
    bool m_inView = false;
};

}  // namespace glim
