#pragma once

#include <functional>
#include <string>

#include "game/play/PlayScene.h"

namespace glim {

/// The book that slides in over the garden, and shows the crystal on one page and the puzzle on the other.
class MagicBook {
public:
    explicit MagicBook(PlayScene& scene);

    /// `onOpen` runs when the crystal's picture has appeared.
    void open(const std::string& image, Callback onOpen);
    /// Changes the crystal's picture, and lifts it off the page so that it stays when the book leaves.
    Node* releasePicture(const std::string& image);
    /// After a pause `clearPage` is given some seconds; then the book shuts, with `onShut`, and leaves.
    void close(std::function<void(float seconds)> clearPage, Callback onShut);

private:
    void unfold(Callback onOpen);
    void shut();

    PlayScene& m_scene;
    QFLayer* m_layer;
    QFSkeletonAnimation* m_book;
    QFLayer* m_shade;
    /// No longer the book's once it is released.
    QFSprite* m_picture;
};

}  // namespace glim
