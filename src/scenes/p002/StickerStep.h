#pragma once

#include <optional>
#include <set>

#include "game/play/PlayScene.h"

namespace glim {

class DecorationLayer;
class MenuItem;
class ScrollLayer;

/// Stickers from a menu go onto the bag. Five different ones win the third star, whether they stay or not.
class StickerStep {
public:
    StickerStep(PlayScene& scene, Callback onFirstSticker)
        : m_scene(scene), m_onFirstSticker(std::move(onFirstSticker)) {}

    /// False when the menu cannot be had.
    bool prepare();
    /// Stickers will hold wherever the bag is opaque now.
    void begin();

    ScrollLayer& getMenu() const { return *m_menu; }
    /// Only after `begin`.
    DecorationLayer& getStickers() const { return *m_decorationLayer; }

private:
    void tap(const MenuItem& item);
    void drop(MenuItem& item);
    void stick(int number, std::optional<Vec2> worldPoint);

    PlayScene& m_scene;
    Callback m_onFirstSticker;
    ScrollLayer* m_menu = nullptr;
    DecorationLayer* m_decorationLayer = nullptr;
    std::set<int> m_usedNumbers;
};

}  // namespace glim
