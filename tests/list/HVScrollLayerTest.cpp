/*
 * Drives a strip of pages with a simulated finger and checks where it comes to rest. m_strip is
 * empty until a test makes its strip; after that the test reads the scroll offset or the colours
 * near the strip's edges. The offset is 0 on the first page and falls by 600 with each later one.
 */
#include "engine/scene/ColorLayer.h"
#include "list/HVScrollLayer.h"
#include "support/FrameworkTest.h"

namespace glim {
namespace {

constexpr Size kStripSize{600, 200};
constexpr Vec2 kMiddle{700, 300};

/// Three pages as wide as the strip: red, green and blue.
class Strip : public FrameworkTest {
protected:
    void build(bool loop, int overscroll) {
        std::vector<Node*> pages;
        for (const Color4 color : {kRed, kGreen, kBlue}) pages.push_back(ColorLayer::create(color, kStripSize));
        m_strip = onStage(HVScrollLayer::create(kStripSize, pages, loop, overscroll));
        m_strip->setPosition(kMiddle);
    }

    /// Lifts the finger `frames` after it came down.
    void pull(float dx, int frames) {
        down(kMiddle);
        move(kMiddle + Vec2(dx, 0));
        step(frames - 2);
        up();
    }

    /// The colours at the strip's two sides.
    std::string sides() {
        std::string seen;
        // Both points lie 5 inside the strip, so a page at rest gives the same letter twice.
        for (const float dx : {-295, 295}) {
            const Color4 color = pixel(kMiddle + Vec2(dx, 0));
            seen += color == kRed ? 'R' : color == kGreen ? 'G' : color == kBlue ? 'B' : '-';
        }
        return seen;
    }

    Ref<HVScrollLayer> m_strip;
};

TEST_F(Strip, ItsEndsGiveALittleAndSnapBack) {
    build(false, 20);
    down(kMiddle);
    move(kMiddle + Vec2(8, 0));
    EXPECT_EQ(m_strip->getScrollOffset(), 4);
    slide(kMiddle + Vec2(600, 0), 1);
    EXPECT_EQ(m_strip->getScrollOffset(), 20);
    // At offset 20 the red page reaches 320 to the right of the middle, so only clipping leaves
    // 310 empty.
    EXPECT_TRUE(looksLike(pixel(kMiddle + Vec2(310, 0)), kEmpty));
    up();
    wait(0.25);
    EXPECT_EQ(m_strip->getScrollOffset(), 0);
}

TEST_F(Strip, AFlingIsCappedAndStaysInsideTheRow) {
    build(false, 80);
    // The row is 1800 wide, so offsets end at -1200. A drag of 100 in 3 frames flies on by 400,
    // but one of 200 only by 500: from 0 it rests at -700. The last case would reach -1400 and
    // stops at -1200.
    const struct {
        float drag;
        int frames;
        float rest;
    } cases[] = {{-100, 3, -500}, {-100, 15, -600}, {200, 3, 0}, {-200, 3, -700}, {-200, 3, -1200}};
    for (const auto& [drag, frames, rest] : cases) {
        pull(drag, frames);
        wait(0.45);
        EXPECT_NEAR(m_strip->getScrollOffset(), rest, 0.01f);
    }
}

TEST_F(Strip, ANegativeOverscrollTucksBothEndsAway) {
    build(false, -50);
    EXPECT_EQ(m_strip->getScrollOffset(), -50);
    m_strip->scrollWithOffset(-5000, 0, false);
    EXPECT_EQ(m_strip->getScrollOffset(), -1150);
}

TEST_F(Strip, WhatItShowsCanBeTappedAndDraggedFrom) {
    QFSprite* icon = box({}, nullptr);
    icon->setScale(7);
    icon->setOnClick(note("icon"));
    m_strip = onStage(HVScrollLayer::create(kStripSize, {icon}, false, 0));
    m_strip->setPosition(kMiddle);
    tap(kMiddle);
    pull(-60, 30);
    EXPECT_EQ(heard(), Words{"icon"});
    EXPECT_EQ(m_strip->getScrollOffset(), -60);
}

TEST_F(Strip, ALoopLeavesNoGapAndCoastsUntilItIsCaught) {
    build(true, 0);
    pull(100, 30);
    EXPECT_EQ(sides(), "BR");
    // From 100 this leads to -6300, which is -900 after three whole rounds of 1800: half of green,
    // then half of blue.
    m_strip->scrollWithOffset(-3 * 1800 - 1000, 0, false);
    EXPECT_EQ(sides(), "GB");

    pull(-120, 3);
    wait(0.5);
    EXPECT_EQ(sides(), "BR");

    pull(-120, 3);
    down(kMiddle);
    const float caught = m_strip->getScrollOffset();
    wait(0.5);
    EXPECT_EQ(m_strip->getScrollOffset(), caught);
}

TEST_F(Strip, PagesTurnForAFlickASwipeOrAHaul) {
    build(false, 0);
    m_strip->setPagingEnable(true);
    // Pages count from 1, and each case starts where the last one ended. A drag of 160 turns the
    // page in 50 frames but not in 70, while 250 is enough even then.
    const struct {
        float drag;
        int frames;
        int page;
    } cases[] = {{-60, 15, 1}, {-60, 9, 2}, {-160, 50, 3}, {-60, 9, 3}, {160, 70, 3}, {250, 70, 2}};
    for (const auto& [drag, frames, page] : cases) {
        pull(drag, frames);
        wait(0.35);
        EXPECT_NEAR(m_strip->getScrollOffset(), -600 * (page - 1), 0.01f) << drag << " in " << frames;
    }
}

TEST_F(Strip, LoopingPagesWrapAndNothingInterruptsATurn) {
    build(true, 0);
    m_strip->setPagingEnable(true);
    m_strip->turnToPrePage();
    // The second turn and the scroll fall into the first turn and are dropped; two turns would end
    // on green.
    m_strip->turnToPrePage();
    m_strip->scrollWithOffset(50, 0, false);
    wait(0.25);
    EXPECT_EQ(sides(), "BB");
    pull(-60, 9);
    EXPECT_EQ(sides(), "BR");
    wait(0.25);
    EXPECT_EQ(sides(), "RR");
    EXPECT_EQ(m_strip->getCurrentPage(), 1);
}

}  // namespace
}  // namespace glim
