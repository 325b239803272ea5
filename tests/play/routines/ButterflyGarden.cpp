#include "play/routines/ButterflyGarden.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "paint/HVEraserLayer.h"
#include "scenes/p010/Caterpillar.h"

namespace glim {
namespace {

Vec2 spotOf(int plot) {
    return Child::node(fmt::format("seed00{}_s", plot)).getWorldPosition();
}

/// The crumb that is nearest to the mouth among those that are far enough from the head to be crawled to. When all
/// are too near, a point to the side from which to come again.
Vec2 nextCrumb(const HVEraserLayer& mushroom, const Caterpillar& caterpillar) {
    constexpr float kLeastCrawl = 90;
    const Vec2 head = caterpillar.head().getWorldPosition();
    Vec2 best = head + Vec2(head.x < visibleSize().width / 2 ? 300 : -300, 0);
    float nearest = visibleSize().width;
    for (const Vec2 cell : mushroom.getCells()) {
        const Vec2 crumb = mushroom.convertToWorldSpace(cell);
        const float distance = crumb.distance(caterpillar.getMouthPosition());
        if (crumb.distance(head) < kLeastCrawl || distance >= nearest) continue;
        nearest = distance;
        best = crumb;
    }
    return best;
}

}  // namespace

void digHoles(Child& child) {
    // From the shovel's side of the bed: it digs the first open plot that it comes near.
    for (const int plot : {3, 2, 1}) {
        child.awaitTouchable("shovel");
        if (plot == 3) child.look("shovel");
        child.put("shovel", spotOf(plot));
        child.wait(0.9);
        if (plot == 2) child.look("digging");
    }
}

void plantSeed(Child& child, int plot) {
    child.put(fmt::format("seed00{}", plot), spotOf(plot));
}

void plantSeeds(Child& child) {
    for (const int plot : {2, 1, 3}) {
        plantSeed(child, plot);
        child.wait(1);
        if (plot == 2) child.look("seeds");
    }
}

void dustSprout(Child& child, int plot) {
    child.put("fairyDust", spotOf(plot));
    child.wait(1.3);
}

void dustSprouts(Child& child) {
    for (const int plot : {3, 2, 1}) {
        dustSprout(child, plot);
        if (plot == 2) child.look("dusting");
    }
}

void chooseMushroom(Child& child, int mushroom) {
    child.await("the fairy dust to leave", [] { return Child::findAll("fairyDust").empty(); });
    child.wait(2.3);
    child.look("mushrooms");
    child.tap(fmt::format("seedSkeleton00{}", mushroom));
    child.awaitScene(GameNumber::P010Butterfly02);
}

void feedCaterpillar(Child& child) {
    constexpr int kMostMoves = 400;
    const Weak<HVEraserLayer> mushroom = Child::findKind<HVEraserLayer>();
    const Weak<Caterpillar> caterpillar = Child::findKind<Caterpillar>();
    child.wait(2);
    child.look("hungry");

    Random unsteady;
    child.down(nextCrumb(*mushroom, *caterpillar));
    for (int move = 0; move < kMostMoves && mushroom && mushroom->isEnabled(); ++move) {
        // A finger is never exact, and an exact one could step over the same sliver for ever.
        const Vec2 crumb = nextCrumb(*mushroom, *caterpillar);
        const Vec2 onwards = (crumb - caterpillar->head().getWorldPosition()).normalized();
        child.move(crumb + onwards * unsteady.range(15, 60) + Vec2(unsteady.range(-5, 5), unsteady.range(-5, 5)));
        child.wait(0.3);
        if (move == 5) child.look("eating");
    }
    child.up();
    child.awaitScene(GameNumber::P010Butterfly03);
}

void openCocoon(Child& child) {
    child.wait(2);
    child.look("spinning");
    child.awaitTouchable("cocoon");
    child.look("cocoon");
    child.tap("cocoon");
    child.wait(1);
    child.look("butterfly");
}

int releaseButterfly(Child& child) {
    child.tap("butterfly");
    child.wait(3);
    child.look("flight");
    return child.collectStars();
}

int playButterflyGarden(Child& child, int mushroom) {
    child.skipTalk();
    digHoles(child);
    plantSeeds(child);
    dustSprouts(child);
    chooseMushroom(child, mushroom);
    feedCaterpillar(child);
    openCocoon(child);
    return releaseButterfly(child);
}

}  // namespace glim
