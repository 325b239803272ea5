#pragma once

#include "framework/QFLayer.h"

namespace glim {

class Label;
class QFSprite;

/// The counter of all the player's stars, at the top left. It keeps itself up to date.
class StarBar : public QFLayer {
public:
    /// Joins `parent` to the right of `slot` buttons, and waits above the screen. Null when its layout is missing.
    static StarBar* create(Node* parent, int slot) { return makeWithInit<StarBar>(parent, slot); }

    /// What flying stars aim at.
    QFSprite* getStarSprite() const { return m_star; }
    void refresh(int stars);
    void show(float delay);
    void hide(bool animated);

private:
    friend struct Factory;
    using QFLayer::init;
    bool init(Node* parent, int slot);

    QFSprite* m_star = nullptr;
    Label* m_count = nullptr;
};

/// The layout that the two star bars share with the item menus.
inline constexpr const char* kBarsLayout = "game/json/sroll_double.json";

/// Moves a layer out of its layout into `host`, which takes its size and is from then on placed by `anchor`.
void adoptPanel(Node& host, Node& panel, Vec2 anchor);

}  // namespace glim
