#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Harness.h"

namespace glim {
namespace {

constexpr int kTextureSide = 1024;
constexpr Color4 kTranslucent{204, 128, 179, 204};

/// An empty 1363 x 768 stage, and one translucent texture to fill it from.
class Stage : public Harness {
public:
    Stage() {
        director().runScene(Scene::create());
        Image image(kTextureSide, kTextureSide);
        std::ranges::fill(image.getPixels(), kTranslucent);
        m_texture = Texture::fromImage(image);
    }

    Sprite* addSprite(Size size) {
        Sprite* sprite = Sprite::create();
        sprite->setTexture(m_texture, {Vec2(), size});
        sprite->setPosition({m_random.range(0, visibleSize().width), m_random.range(0, visibleSize().height)});
        director().getRunningScene()->addChild(sprite);
        return sprite;
    }

    void addBackground() {
        Sprite* sprite = addSprite(m_texture->getSize());
        sprite->setPosition(visibleSize().center());
        sprite->setScale(visibleSize().width / kTextureSide, visibleSize().height / kTextureSide);
    }

    /// Times whole frames, from the logic to the last pixel. The first, which compiles the shaders, is left out.
    template <class Animate>
    void run(benchmark::State& state, Animate animate) {
        finishFrame();
        for (auto _ : state) {
            animate();
            finishFrame();
        }
        state.counters["draw_calls"] = service<Renderer>().getDrawCallCount();
    }

private:
    void finishFrame() {
        step();
        engine().draw();
        engine().window().present();
        service<Renderer>().finish();
    }

    Ref<Texture> m_texture;
    Random m_random;
};

/// Many small sprites, each moved and turned every frame.
void Sprites(benchmark::State& state) {
    Stage stage;
    std::vector<Sprite*> sprites(state.range(0));
    std::ranges::generate(sprites, [&] { return stage.addSprite({8, 8}); });

    Vec2 sway{1, 1};
    stage.run(state, [&] {
        sway = -sway;
        for (Sprite* sprite : sprites) {
            sprite->setPosition(sprite->getPosition() + sway);
            sprite->setRotation(sprite->getRotation() + 1);
        }
    });
}
BENCHMARK(Sprites)->Arg(10000)->Unit(benchmark::kMillisecond);

/// What a play scene costs at worst: three translucent backgrounds under many props.
void BusyScene(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 3; ++i) stage.addBackground();
    for (int i = 0; i < 150; ++i) stage.addSprite({82, 77});
    stage.run(state, [] {});
}
BENCHMARK(BusyScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glim
