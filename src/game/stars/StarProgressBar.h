#pragma once

#include <array>

#include "app/Side.h"
#include "framework/QFLayer.h"

namespace glim {

class QFSprite;

/// The bar at the screen's edge that shows how many of a game's three stars are won.
class StarProgressBar : public QFLayer {
public:
    /// Joins `parent`, and waits beyond the left or right edge. Null when its layout is missing.
    static StarProgressBar* create(Node* parent, Side side) { return makeWithInit<StarProgressBar>(parent, side); }

    void show(bool animated, float delay, bool sound);
    void hide();

    int getLitStars() const { return m_lit; }
    /// Lights the next star. It pops in only with both `sound` and `effect`.
    void lightStar(bool sound, bool effect) { lightToStar(m_lit + 1, sound, effect); }
    /// A count outside 1 to 3 is ignored.
    void lightToStar(int count, bool sound, bool effect);
    void clearStars();

private:
    friend struct Factory;
    using QFLayer::init;
    bool init(Node* parent, Side side);
    /// Brings the stars after the first `from` up to date.
    void updateStarLight(int from, bool animate);

    std::array<QFSprite*, 3> m_stars{};
    int m_lit = 0;
    Side m_side = Side::Left;
};

}  // namespace glim
