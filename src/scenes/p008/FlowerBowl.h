#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "scenes/p008/BowlPlaces.h"

namespace glim {

class PBase;
class QFSprite;

/// The bowl that won flowers fly into and lost ones are thrown out of.
class FlowerBowl {
public:
    explicit FlowerBowl(PBase& scene) : m_scene(scene) {}

    /// Empties the bowl and parks it beyond the left edge.
    void prepare();
    void slideIn();
    /// Grows in the middle of the screen.
    void present();

    /// Sends a flower on its way from a point of the layout.
    void win(Vec2 from);
    /// False when no flower lies in the bowl.
    bool lose();

    const BowlPlaces& getPlaces() const { return m_places; }

private:
    QFSprite* flowerAt(int place);
    void land(int place);
    void bounce(bool withSound);
    /// The flowers lie between the two, which always move as one.
    std::array<QFSprite*, 2> halves() const { return {m_bowl, m_cover}; }

    PBase& m_scene;
    QFSprite* m_bowl = nullptr;
    QFSprite* m_cover = nullptr;
    BowlPlaces m_places;
};

}  // namespace glim
