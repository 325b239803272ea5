#pragma once

#include <string>

#include "game/play/PlayScene.h"

namespace glim {

/// The crystal in the tree's trunk: one of three kinds, broken until its mended picture flies in from the book.
class Crystal {
public:
    /// It can be tapped once.
    Crystal(PlayScene& scene, Callback onTap);

    std::string getBrokenImage() const;
    std::string getRepairedImage() const;

    /// Asks to be tapped.
    void invite();
    /// The picture rises, flies to the tree, and gives way to the mended crystal.
    void receive(Node* picture, Callback onRepaired);

private:
    void repair();

    int m_kind;
    QFSprite* m_sprite;
};

}  // namespace glim
