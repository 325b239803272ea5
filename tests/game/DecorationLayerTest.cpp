/*
 * Tests where stickers may be put on a picture, how many a category takes, and how they are
 * dragged and thrown away. The fixture builds a mostly transparent picture with one opaque patch,
 * and the tests place stickers in relation to that patch.
 */
#include "engine/scene/Scene.h"
#include "game/stickers/DecorationLayer.h"
#include "support/FrameworkTest.h"

namespace glim {
namespace {

class Stickers : public FrameworkTest {
protected:
    /// The picture is 400 square, and opaque only here, in its top left quarter.
    static constexpr Rect kPatch{350, 400, 100, 100};

    Stickers() {
        addPicture("sticker.png", 40, 40, kBlue);
        m_picture->setContentSize({400, 400});
        m_picture->setPosition({300, 150});
        // The box is centred at {100, 300} in the picture, which is {400, 450} on the stage, the
        // middle of kPatch.
        box({100, 300}, m_picture);
        m_layer = DecorationLayer::create(m_picture);
    }

    QFLayer* m_picture = onStage(QFLayer::create());
    DecorationLayer* m_layer = nullptr;
};

TEST_F(Stickers, HoldOnThePictureAndStraightBesideIt) {
    // The patch spans 350 to 450 across and 400 to 500 up. A point 18 beside or below it is
    // accepted and one 23 beside it is not. {460, 390} is only 10 off each way but lies
    // diagonally, so it is refused.
    EXPECT_TRUE(m_layer->isAddDecorationEnable(kPatch.center()));
    EXPECT_TRUE(m_layer->isAddDecorationEnable({468, 450}));
    EXPECT_TRUE(m_layer->isAddDecorationEnable({400, 382}));
    EXPECT_FALSE(m_layer->isAddDecorationEnable({473, 450}));
    EXPECT_FALSE(m_layer->isAddDecorationEnable({460, 390}));
    EXPECT_FALSE(m_layer->isAddDecorationEnable({400, 250}));
}

TEST_F(Stickers, RandomPlacesLieOnThePictureUntilTheCategoryIsFull) {
    const auto add = [this] { return m_layer->addDecoration("sticker.png", DecorationLayer::kRandomPlace); };
    for (int i = 0; i < 200; ++i) {
        const Node* sticker = add();
        ASSERT_TRUE(sticker && kPatch.expanded(1).contains(sticker->getWorldPosition()));
    }
    EXPECT_FALSE(add());
    EXPECT_FALSE(m_layer->addDecoration("sticker.png", kPatch.center(), true, "never_named"));

    // The deleted sticker frees its place at once but stays a child while it flies off: 199 left,
    // 1 new and 1 flying make 201.
    m_layer->deleteLatestDecoration();
    EXPECT_TRUE(add());
    EXPECT_EQ(m_layer->getDecorationsCount(), 201) << "one is still flying";
    wait(3);
    EXPECT_EQ(m_layer->getDecorationsCount(), 200);
}

TEST_F(Stickers, ATransparentPictureRefusesARandomOne) {
    m_picture->removeAllChildren();
    EXPECT_FALSE(DecorationLayer::create(m_picture)->addDecoration("sticker.png", DecorationLayer::kRandomPlace));
}

TEST_F(Stickers, TheFrontmostMovableOneIsDraggedAndThrownAwayBesideThePicture) {
    const Vec2 pile{380, 430};
    // The references keep the stickers alive after the layer drops them, so they can still be
    // examined at the end.
    const Ref<Node> below = m_layer->addDecoration("sticker.png", pile);
    const Ref<Node> above = m_layer->addDecoration("sticker.png", pile);
    // Added last and not movable, this one lies on top, and the drag has to reach past it to
    // `above`.
    const Ref<Node> fixed = m_layer->addDecoration("sticker.png", pile, false);
    drag(pile, {430, 480});
    EXPECT_TRUE(isNear(above->getWorldPosition(), {430, 480}));

    // `above` has left the pile, so the same starting point now takes hold of `below`.
    drag(pile, {600, 250});
    EXPECT_EQ(m_layer->getDecorationsCount(DecorationLayer::kCommonCategory), 2);
    m_layer->setDecorationsDeletingIsVisible(false);
    EXPECT_FALSE(below->isVisible());
    EXPECT_TRUE(above->isVisible() && fixed->isVisible());
    EXPECT_TRUE(isNear(fixed->getWorldPosition(), pile));
}

}  // namespace
}  // namespace glim
