#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace glim {

/// A stage with the makings of pictures that are easy to check.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color4 kRed{255, 0, 0};
    static constexpr Color4 kGreen{0, 255, 0};
    static constexpr Color4 kBlue{0, 0, 255};
    static constexpr Color4 kYellow{255, 255, 0};
    static constexpr Color4 kEmpty{0, 0, 0};

    /// Red and green above, blue and yellow below.
    static Image quarters(int side = 40) {
        Image image(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool left = x < side / 2;
                image.at(x, y) = y < side / 2 ? (left ? kRed : kGreen) : (left ? kBlue : kYellow);
            }
        }
        return image;
    }

    /// Puts the node's bottom left corner at `corner`.
    template <class T>
    static T* at(T* node, Vec2 corner) {
        node->setAnchorPoint({});
        node->setPosition(corner);
        return node;
    }

    static Sprite* picture(const Image& image, Vec2 corner = {}) {
        return at(Sprite::createWithTexture(Texture::fromImage(image)), corner);
    }

    static ColorLayer* box(Color4 color, const Rect& place) {
        return at(ColorLayer::create(color, place.size()), place.origin());
    }

    int drawCalls() {
        engine().draw();
        return service<Renderer>().getDrawCallCount();
    }
};

}  // namespace glim

#define EXPECT_PIXEL(x, y, ...) EXPECT_TRUE(looksLike(pixel({x, y}), __VA_ARGS__))
