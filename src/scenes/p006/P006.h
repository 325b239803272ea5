#pragma once

#include <optional>

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p006/Crystal.h"
#include "scenes/p006/DotPuzzle.h"
#include "scenes/p006/Harvest.h"
#include "scenes/p006/MagicBook.h"
#include "scenes/p006/Revival.h"

namespace glim {

/// The spring garden: mend the crystal in the magic book, wake the tree with the wand, and pick its fruit.
class P006 : public SceneOf<P006, GameNumber::P006Spring, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p006_spring.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void startSpringGame();
    void openBook();
    void repairBookCrystal();
    void repairCrystal();
    void goToFeedAnimals();

    // Each is made once the layout is there.
    std::optional<Crystal> m_crystal;
    std::optional<MagicBook> m_book;
    std::optional<DotPuzzle> m_puzzle;
    std::optional<Revival> m_revival;
    std::optional<Harvest> m_harvest;
};

}  // namespace glim
