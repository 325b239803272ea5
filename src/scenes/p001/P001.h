#pragma once

#include "game/base/SceneOf.h"

namespace glim {

class MenuItem;
class Model;
class ScrollDoubleLayer;

/// The dressing room. Yonna puts on whatever is tapped in the menu or dropped on her, and keeps it for good.
class P001 : public SceneOf<P001, GameNumber::P001Dress> {
public:
    static constexpr std::string_view kLayout = "game/json/p001_dress.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    bool initHeroine();
    bool initScrollMenu();
    void shakeRack();

    void onDressItemClicked(MenuItem* item);
    void onDressItemDropped(MenuItem* item, QFTouchEvent* event);
    /// Number 0 takes the category's item off.
    void wear(const std::string& category, int number);
    /// Where on her a category is worn, in the world.
    std::optional<Vec2> anchorOf(const std::string& category) const;

    void playParticle(const std::string& category);
    void swirlRoundHeroine();

    Model* m_heroine = nullptr;
    ScrollDoubleLayer* m_menu = nullptr;
};

}  // namespace glim
