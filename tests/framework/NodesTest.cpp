/*
 * Places framework layers, sprites, buttons and a track bar on the stage, acts on them through
 * calls and touches, and reads pixels, sizes and recorded words back. What box makes is 100 pixels
 * square, red unless another picture is named, and has its middle at the given point. Two aliases
 * of the shared fixture sort the tests into suites, while the button tests extend it with a helper
 * that builds a button.
 */
#include "bridge/Sound.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "framework/QFButton.h"
#include "framework/QFTrackBar.h"
#include "support/FrameworkTest.h"
#include "support/Sounds.h"

namespace glim {
namespace {

constexpr Vec2 kHere{300, 300};

using FrameworkLayer = FrameworkTest;
using FrameworkSprite = FrameworkTest;

TEST_F(FrameworkLayer, ItsContentIsTheBoxAroundItsFrameworkChildren) {
    QFLayer* layer = onStage(QFLayer::create());
    layer->setPosition({10, 0});
    layer->addChild(Sprite::create("red.png"));
    // The plain sprite does not count, so the rectangle is the layer's own size at its position.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(10, 0, 1363, 768));

    box({100, 100}, layer);
    box({300, 150}, layer);
    // The boxes span x 50 to 350 and y 50 to 200 in the layer, and the layer's x of 10 moves the
    // world rectangle.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(60, 50, 300, 150));
    EXPECT_EQ(layer->getContentRectInNode(), Rect(50, 50, 300, 150));
}

TEST_F(FrameworkLayer, ClipsNestAndOneInTheParentsSpaceStaysPut) {
    QFLayer* outer = onStage(QFLayer::create());
    outer->setClipArea({0, 0, 300, 300}, false);
    QFLayer* inner = QFLayer::create();
    // The flag ties the area to the parent's space. Had it moved with the inner layer, by -100, it
    // would start at 100 and (150, 150) would be red.
    inner->setClipArea({200, 200, 300, 300}, true);
    inner->setPosition({-100, -100});
    inner->addChild(ColorLayer::create(kRed));
    outer->addChild(inner);
    box({300, 50}, outer, "green.png");

    EXPECT_TRUE(looksLike(pixel({250, 250}), kRed));
    EXPECT_TRUE(looksLike(pixel({280, 50}), kGreen));
    // In turn: outside the inner area, inside it but outside the outer one, and on the part of the
    // green box that the outer area cuts off.
    for (const Vec2 outside : {Vec2(150, 150), Vec2(350, 350), Vec2(320, 50)}) {
        EXPECT_TRUE(looksLike(pixel(outside), kEmpty));
    }
}

TEST_F(FrameworkLayer, TheProtectedNodeLiesBetweenTheChildrenAndSharesTheirTint) {
    QFLayer* layer = onStage(QFLayer::create());
    box({100, 100}, layer, "red.png")->setLocalZOrder(-1);
    box({130, 100}, layer->getProtectedNode(), "green.png");
    box({160, 100}, layer, "blue.png");
    layer->setColor({255, 128, 255});
    // At x = 95 red and green overlap, and at 130 all three. The tint halves green and spares
    // blue.
    EXPECT_TRUE(looksLike(pixel({95, 100}), {0, 128, 0, 255}));
    EXPECT_TRUE(looksLike(pixel({130, 100}), kBlue));
    EXPECT_EQ(layer->getChildrenCount(), 2);
}

TEST_F(FrameworkLayer, GreyReachesSpritesOfEveryKindAndGoesAgain) {
    QFLayer* layer = onStage(QFLayer::create());
    const std::vector<Node*> sprites{QFSprite::create("red.png"), Sprite::create("red.png"),
                                     QFButton::create("red.png")};
    for (Node* sprite : sprites) {
        layer->addChild(sprite);
        sprite->setPosition({layer->getChildrenCount() * 150, 100});
    }
    layer->setGrayEnabled(true);
    for (const Node* sprite : sprites) {
        const Color4 color = pixel(sprite->getPosition());
        EXPECT_TRUE(color.r > 0 && color.r == color.g && color.g == color.b);
    }
    layer->setGrayEnabled(false);
    for (const Node* sprite : sprites) EXPECT_TRUE(looksLike(pixel(sprite->getPosition()), kRed));
}

TEST_F(FrameworkSprite, ALazySpriteLoadsLaterAndKeepsItsLook) {
    QFSprite* sprite = onStage(QFSprite::spriteWithoutLoad("green.png"));
    sprite->setAnchorPoint({0, 0});
    sprite->setOpacity(128);
    sprite->loadSpriteTexture(true);
    // Already true while the size is still the placeholder's: it tells that a load was asked for,
    // not that the picture has arrived.
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    step(2);
    EXPECT_TRUE(looksLike(pixel({90, 90}), {0, 128, 0, 255}));

    sprite->unloadSpriteTexture();
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    sprite->loadSpriteTexture(false);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 100));
}

TEST_F(FrameworkSprite, ABackgroundLoadNeverReplacesALaterPictureNorOutlivesItsSprite) {
    QFSprite* overtaken = box(kHere);
    overtaken->loadSpriteTexture("green.png", true);
    // The later request wins, even if the green picture arrives after it.
    overtaken->loadSpriteTexture("red.png");
    // Held by a weak pointer alone, so the pending load must not keep the sprite alive either.
    const Weak<QFSprite> dropped = QFSprite::spriteWithoutLoad("blue.png");
    dropped->loadSpriteTexture(true);
    step(4);
    EXPECT_TRUE(looksLike(pixel(kHere), kRed));
    EXPECT_FALSE(dropped);
}

TEST_F(FrameworkSprite, AMissingPictureIsReportedAndLeavesTheOldOne) {
    EXPECT_EQ(QFSprite::create("a.png"), nullptr);
    EXPECT_EQ(QFSprite::createWithSpriteFrameName("b.png"), nullptr);
    box(kHere)->loadSpriteTexture("c.png");
    EXPECT_TRUE(looksLike(pixel(kHere), kRed));
    EXPECT_EQ(recorder().missing(), (Words{"a.png", "b.png", "c.png"}));
}

TEST_F(FrameworkSprite, StatesSwapPicturesByWholeNameOrBySuffix) {
    addPicture("red_off.png", 100, 100, kBlue);
    QFSprite* sprite = box(kHere);
    // Separator and suffix go in front of the extension, which turns red.png into red_off.png.
    sprite->setDisabledSpriteSuffix("_", "off");
    sprite->setEnabled(false);
    EXPECT_TRUE(looksLike(pixel(kHere), kBlue));
    sprite->setEnabled(true);
    EXPECT_TRUE(looksLike(pixel(kHere), kRed));

    sprite->setClickAble(true);
    sprite->setSelectedFileName("green.png");
    tap(kHere);
    EXPECT_EQ(sprite->getSpriteFileName(), "green.png") << "there is no normal picture to go back to";
    sprite->setNormalFileName("red.png");
    tap(kHere);
    EXPECT_EQ(sprite->getSpriteFileName(), "red.png");
    EXPECT_EQ(recorder().missing(), Words{});
}

TEST_F(FrameworkSprite, AnImageViewFillsItsSizeAndSlicingKeepsItsBorders) {
    Image framed(30, 30);
    // The first 10 of 30 columns are red, so stretching to 300 makes 100 pixels red, and x = 80 is
    // among them.
    for (int i = 0; i < 30 * 30; ++i) framed.getPixels()[i] = i % 30 < 10 ? kRed : kGreen;
    addPicture("framed.png", framed);
    QFSpriteImageView* view = onStage(QFSpriteImageView::create("framed.png"));
    view->setAnchorPoint({0, 0});
    EXPECT_EQ(view->clone(false, false)->getContentScaleSize(), Size(30, 30));

    view->setContentSize({300, 100});
    EXPECT_TRUE(looksLike(pixel({80, 90}), kRed));
    // Keeps 12 columns on the left, stretches 8 and keeps 10 on the right. The left border holds
    // all the red, so red stays 10 pixels wide and x = 80 turns green.
    view->setCapInsets({12, 10, 8, 10});
    view->setScale9Enabled(true);
    // The original is removed next, so the pixels below come from the clone, which must carry size
    // and slicing.
    view->cloneToNode(&stage());
    view->removeFromParent();
    EXPECT_TRUE(looksLike(pixel({5, 90}), kRed));
    EXPECT_TRUE(looksLike(pixel({80, 90}), kGreen));
    EXPECT_TRUE(looksLike(pixel({295, 90}), kGreen));
}

TEST_F(FrameworkSprite, AnUnloadedImageViewTakesThePlaceholdersSizeAndItsPictureTheKeptOne) {
    QFSpriteImageView* view = onStage(QFSpriteImageView::create("red.png"));
    view->keepContentSize(true);
    view->setContentSize({200, 60});
    view->unloadSpriteTexture();
    EXPECT_EQ(view->getContentSize(), Size(2, 2));
    view->loadSpriteTexture(false);
    EXPECT_EQ(view->getContentSize(), Size(200, 60));
}

class FrameworkButton : public FrameworkTest {
protected:
    // The scale of 2 shows whether an animation works relative to the button's own scale: a factor
    // of 1.2 ends at 2.4, not at 1.2.
    QFButton* button(QFButton::ClickAniType type) {
        QFButton* made = QFButton::create("red.png")->setClickAniType(type);
        made->setPosition(kHere);
        made->setScale(2);
        made->setOnClick(note("click"));
        return onStage(made);
    }
};

TEST_F(FrameworkButton, ItKeepsItsFirstSizeAndCentresItsTitle) {
    QFButton* plain = button(QFButton::ClickAniType::None);
    plain->setContentSize({200, 60});
    // The first size counts; neither this one nor a new picture changes it.
    plain->setContentSize({10, 10});
    plain->loadSpriteTexture("green.png");
    EXPECT_EQ(plain->getContentSize(), Size(200, 60));

    plain->setTitle("");
    EXPECT_FALSE(plain->getTitleControl()->isVisible());
    plain->setTitle("Go");
    // There is a title already, so the text given here is not taken.
    plain->setTitleSystemFont("Stop", "any", 20, kBlack);
    EXPECT_TRUE(plain->getTitleControl()->isShown());
    EXPECT_EQ(plain->getTitleControl()->getString(), "Go");
    EXPECT_EQ(plain->getTitleControl()->getWorldPosition(), kHere);
}

TEST_F(FrameworkButton, ClicksDuringTheBounceAreDroppedAndIdlingResumesAfterIt) {
    addFile("ping.wav", steadyWave(0.1));
    QFUtils::addEffect("ping.wav");
    QFButton::setDefaultClickSoundName("ping");
    QFButton* bouncy = button(QFButton::ClickAniType::Bounce)->setNormalAniType(QFButton::NormalAniType::Breathe);
    tap(kHere);
    wait(0.1);
    // 1.2 times the button's own scale: the bounce is under way, and the next tap gives neither a
    // second click nor a second sound.
    EXPECT_NEAR(bouncy->getScale(), 2.4f, 0.1f);
    tap(kHere);
    EXPECT_EQ(heard(), Words{"click"});
    EXPECT_EQ(recorder().sounds(), Words{"ping.wav"});
    wait(1.45);
    // A button at rest would stand at 2, so 1.6 shows that the idle animation has it again.
    EXPECT_NEAR(bouncy->getScale(), 1.6f, 0.03f);
    tap(kHere);
    EXPECT_EQ(heard(), Words{"click"});
}

TEST_F(FrameworkButton, ASquashingButtonFollowsTheFingerOnAndOffButNeverMoves) {
    QFButton* squashy = button(QFButton::ClickAniType::Squash);
    const auto scaleAfter = [&](double seconds) {
        wait(seconds);
        return Vec2(squashy->getScaleX(), squashy->getScaleY());
    };
    down(kHere);
    // Wider by 1.1 and flatter by 0.8, both on top of the scale of 2.
    EXPECT_TRUE(isNear(scaleAfter(0.2), {2.2f, 1.6f}));
    move({600, 300});
    EXPECT_TRUE(isNear(scaleAfter(0.7), {2, 2}));
    move(kHere + Vec2(20, 0));
    EXPECT_TRUE(isNear(scaleAfter(0.2), {2.2f, 1.6f}));
    // The finger had left the button once, and lifting it now gives no click.
    up();
    EXPECT_TRUE(isNear(scaleAfter(0.7), {2, 2}));
    EXPECT_EQ(squashy->getPosition(), kHere);
    EXPECT_EQ(heard(), Words{});

    squashy->setOnTouchAble([](auto...) { return false; });
    tap(kHere);
    EXPECT_TRUE(isNear(scaleAfter(0.7), {2, 2})) << "a refused touch must not leave it squashed";
}

TEST_F(FrameworkLayer, ATrackBarPutsItsMarkerInPlaceOfTheSelectedMark) {
    const Ref<QFTrackBar> bar = QFTrackBar::create();
    bar->setSpriteFile("red.png", "green.png", 0.5f, 10);
    bar->setCount(3);
    EXPECT_EQ(bar->getSelectedIndex(), 1);
    // Three marks of 100 * 0.5 = 50 pixels and two gaps of 10 make 170.
    EXPECT_EQ(bar->getContentSize(), Size(170, 50));
    bar->setSelectIndex(2);
    // Beyond the three marks: the marker still ends on the last one, 50 + 10 = 60 to the right of
    // the middle.
    bar->setSelectIndex(5);
    bar->setPosition(kHere);

    onStage(bar->clone(false, false)->nodeInstance());
    EXPECT_TRUE(looksLike(pixel(kHere), kRed));
    EXPECT_TRUE(looksLike(pixel(kHere + Vec2(60, 0)), kGreen));
}

}  // namespace
}  // namespace glim
