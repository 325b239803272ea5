/*
 * Checks scrolling lists by dragging and flinging them and then measuring how far they have moved.
 * The parameter picks a row or a column, and m_axis turns distances along it into points, so the
 * same numbers serve both. A test fills the list, pulls it, waits for the flight to end and
 * compares the distance and the words that callbacks noted. heard() empties those notes, so the
 * next comparison starts afresh.
 */
#include "framework/QFTrackBar.h"
#include "list/QFHScrollLayer.h"
#include "list/QFVScrollLayer.h"
#include "support/FrameworkTest.h"

namespace glim {
namespace {

/// Three items fit into it either way.
constexpr Rect kWindow{300, 200, 300, 300};

/// Each test runs on a row and on a column, in distances travelled towards the later items.
class ScrollList : public FrameworkTest, public testing::WithParamInterface<bool> {
protected:
    static QFScrollItem* item(QFSprite* sprite) {
        sprite->setPosition(kWindow.center());
        return QFScrollItem::create(sprite, 100, 100);
    }

    void build(int count, const ScrollListOptions& options = {}) {
        QFScrollItem::List items;
        for (int i = 0; i < count; ++i) {
            items.emplace_back(item(options.lazyLoad ? QFSprite::spriteWithoutLoad("red.png") : box({}, nullptr)));
        }
        m_list->initWithItems(items, kWindow, options);
        onStage(m_list.get());
        m_list->setOnScrollStoped(note("stopped"));
    }

    float travelled() const { return m_axis.forward() * m_axis.of(m_list->getPosition()); }
    /// The point in the middle of the window's width that is `distance` from its start.
    Vec2 along(float distance) const { return kWindow.center() + m_axis.later(distance - 150); }
    Node& node(int index) const { return *m_list->getItem(index)->getContentNode(); }

    /// Lifts the finger `frames` after it came down.
    void pull(float distance, int frames) {
        down(along(150));
        move(along(150 - distance));
        step(frames - 2);
        up();
    }

    float furthestDuring(double seconds) {
        float furthest = travelled();
        // The comma throws away the maximum and yields false, so the wait lasts its full time and
        // a sample is taken at each check.
        waitUntil([&] { return furthest = std::max(furthest, travelled()), false; }, seconds);
        return furthest;
    }

    ScrollAxis m_axis{GetParam()};
    Ref<QFScrollLayer> m_list =
        GetParam() ? static_cast<QFScrollLayer*>(QFHScrollLayer::create()) : QFVScrollLayer::create();
};

INSTANTIATE_TEST_SUITE_P(Axes, ScrollList, testing::Bool(), [](auto& info) { return info.param ? "Row" : "Column"; });

TEST_P(ScrollList, ItemsLineUpFromTheWindowsStartAndAreClippedByIt) {
    build(5, {.spacing = 10, .startMargin = 20});
    // Item 0 covers 20 to 120 and the gap ends at 130, so item 1 has its middle at 180.
    EXPECT_EQ(node(1).getBoundingBox().center(), along(180));
    pull(100, 30);
    EXPECT_TRUE(looksLike(pixel(along(10)), kRed));
    // After 100 of travel item 0 covers -80 to 20 and item 3 covers 250 to 350. The points -10 and
    // 310 are empty only through clipping, while 25 lies in the gap.
    for (const float empty : {-10, 25, 310}) EXPECT_TRUE(looksLike(pixel(along(empty)), kEmpty)) << empty;
}

TEST_P(ScrollList, AQuickReleaseFliesOnByAWholeNumberOfDrags) {
    build(12);
    // The flight adds four drags after 3 frames and one after 9: 100 + 400 and 100 + 100. A drag
    // of 30 adds none, however quick it is.
    const struct {
        float drag;
        int frames;
        float rest;
    } cases[] = {{100, 3, 500}, {100, 9, 200}, {100, 15, 100}, {30, 3, 30}, {100, 30, 100}};
    for (const auto& [drag, frames, rest] : cases) {
        m_list->showPage(0, false, false);
        heard();
        pull(drag, frames);
        wait(0.4);
        EXPECT_NEAR(travelled(), rest, 0.01f) << frames;
        EXPECT_EQ(heard(), Words{"stopped"});
    }
}

TEST_P(ScrollList, AFlingPastTheEndBouncesUnlessTheListIsLimited) {
    build(5);
    pull(100, 3);
    // Five items leave 500 - 300 = 200 to travel. The fling overshoots by 50 and returns.
    EXPECT_NEAR(furthestDuring(0.5), 250, 0.01f);
    EXPECT_EQ(travelled(), 200);

    m_list->showPage(0, false, false);
    m_list->setLimitScroll(true);
    pull(100, 3);
    EXPECT_EQ(furthestDuring(0.5), 200);
    down(along(150));
    move(along(50));
    EXPECT_EQ(travelled(), 200);
}

TEST_P(ScrollList, BeyondItsStartItResistsAndSpringsBack) {
    build(5);
    down(along(50));
    move(along(150));
    move(along(160));
    // The first 100 set out from the list's start and count in full; the next 10 shrink to a
    // third, which gives -103.33.
    EXPECT_NEAR(travelled(), -100 - 10 * 50 / 150.0f, 0.01f);
    wait(0.5);
    up();
    wait(0.25);
    EXPECT_EQ(travelled(), 0);
    EXPECT_EQ(heard(), Words{"stopped"});
}

TEST_P(ScrollList, ATouchCatchesAFlyingList) {
    build(12);
    pull(100, 3);
    step(3);
    down(along(150));
    const float caught = travelled();
    wait(0.5);
    EXPECT_EQ(travelled(), caught);
    EXPECT_LT(caught, 400);
}

TEST_P(ScrollList, OnlyTapsInsideTheWindowClickItems) {
    build(6, {.clickable = true});
    m_list->setOnScrollStoped({});
    m_list->setOnItemClick([this](Node* clicked, QFTouchEvent*) { note(std::to_string(clicked->getTag()))(); });
    tap(along(150));
    tap(along(350));
    pull(100, 30);
    tap(along(150));
    EXPECT_EQ(heard(), (Words{"1", "2"}));
}

TEST_P(ScrollList, APauseHoldsItEvenUnderAFingerUntilShortlyAfterTheResume) {
    build(12);
    down(along(250));
    move(along(200));
    m_list->pauseScroll();
    move(along(100));
    up();
    m_list->resumeScroll();
    // The finger comes down too soon after the resume, and its whole drag is lost. By the next
    // pull enough time has passed for it to count.
    pull(100, 30);
    EXPECT_EQ(travelled(), 50);
    pull(100, 30);
    EXPECT_EQ(travelled(), 150);
}

TEST_P(ScrollList, APageViewTurnsForALongDragAndTellsItsBar) {
    build(8);
    m_list->setPaging(true);
    m_list->setOnScrollStoped({});
    m_list->setOnPageChange(
        [this](Node*, int now, int was) { note(std::to_string(was) + ">" + std::to_string(now))(); });
    QFTrackBar* bar = onStage(QFTrackBar::create());
    bar->setSpriteFile("red.png", "green.png", 0.1f, 0);
    m_list->setPageChangedTrackbar(bar);

    // A turn takes more than 100, a third of the window. Eight items make three pages, and the
    // last rests at 600 although it holds only two. Another pull forwards from there stays put and
    // reports no change.
    const std::pair<float, int> drags[] = {{100, 0}, {101, 1}, {101, 2}, {101, 2}, {-101, 1}};
    for (const auto& [drag, page] : drags) {
        pull(drag, 5);
        wait(0.4);
        EXPECT_NEAR(travelled(), 300 * page, 0.01f);
        EXPECT_EQ(bar->getSelectedIndex(), page);
    }
    EXPECT_EQ(heard(), (Words{"0>1", "1>2", "2>1"}));

    m_list->setIsPageScrollAni(false);
    m_list->showNextPage();
    m_list->showNextPage();
    EXPECT_EQ(travelled(), 0) << "without animation the pages wrap round";
}

TEST_P(ScrollList, ALazyListLoadsOnlyThePagesAroundItsView) {
    build(15, {.lazyLoad = true});
    const auto states = [&] {
        std::string text;
        for (int i = 0; i < 15; ++i) {
            // A '#' is an item in use, a '+' one that is loaded but hidden, and a '.' one that is
            // not loaded.
            text += node(i).isVisible() ? '#' : static_cast<QFSprite&>(node(i)).isSpriteLoaded() ? '+' : '.';
        }
        return text;
    };
    EXPECT_EQ(states(), "######.........");
    m_list->showLast(false, false);
    // A page holds three items, and the page next to the one in view is made visible too. The jump
    // passes over items 6 to 8 without loading them, and the first six are hidden but stay loaded.
    EXPECT_EQ(states(), "++++++...######");
}

TEST_P(ScrollList, ItCanBeRebuiltFromItsOwnItemsOrFromNone) {
    build(4);
    m_list->setBackground(box({}, nullptr), 0, 0);
    step();
    // The list is handed its own items, so it must not let go of them before it has taken them
    // over.
    m_list->initWithItems(m_list->getItems(), kWindow, {.startMargin = 10});
    step();
    m_list->setBackground(nullptr, 0, 0);
    EXPECT_EQ(m_list->getChildrenCount(), 4);
    EXPECT_EQ(node(0).getPosition(), along(60));

    pull(50, 30);
    m_list->initWithItems({}, kWindow);
    m_list->showCurrPage(false);
    EXPECT_EQ(travelled(), 50);
    EXPECT_EQ(m_list->getCurrentPageFirstItem(), nullptr);
}

TEST_P(ScrollList, ItAdoptsPlacedChildrenAndKeepsItsBackgroundInTheWindow) {
    m_list->setContentSize(kWindow.size());
    m_list->setPosition(kWindow.origin());
    const auto place = [&](float distance) { return box(along(distance) - kWindow.origin(), m_list); };
    const std::vector<Node*> placed{place(450), place(50), place(200)};
    QFSprite* background = box({}, m_list->getProtectedNode());
    background->setTag(QFScrollLayer::kBackgroundTag);
    m_list->initWithSubNodes(true);
    m_list->lockLayerJsonBackground();
    onStage(m_list.get());

    // Slots meet halfway between neighbours. With middles at 50, 200 and 450 they end at 125, 325
    // and 500, so their sizes are 125, 200 and 175.
    const std::pair<Node*, float> expected[] = {{placed[1], 125}, {placed[2], 200}, {placed[0], 175}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&node(i), expected[i].first);
        EXPECT_EQ(m_axis.of(m_list->getItem(i)->getSlot()), expected[i].second);
    }
    pull(140, 3);
    wait(0.5);
    EXPECT_TRUE(isNear(placed[0]->getWorldPosition(), along(250)));
    EXPECT_TRUE(isNear(background->getWorldPosition(), kWindow.center()));
}

TEST_P(ScrollList, ItemsMakeRoomAndCloseUpAndTheRangeFollows) {
    build(4);
    m_list->setOnScrollStoped({});
    QFScrollItem* added = item(box({}));
    // The result is the place where the item will come to rest. The 0.1 on top of the 0.2 lets the
    // later addItem finish first.
    EXPECT_EQ(m_list->insertItem(1, added, 0.2f, note("in"), 0.1f), along(150));
    m_list->addItem(item(box({}, nullptr)), 0.2f, note("added"));
    wait(0.4);
    EXPECT_EQ(heard(), (Words{"added", "in"}));
    m_list->showLast(false, false);
    EXPECT_EQ(travelled(), 300);

    // Index 6 is one past the last of the six items, so nothing goes and no note is made.
    m_list->removeItem(6, 0.2f, true, note("nothing"));
    m_list->removeItem(added->getContentNode(), 0.2f, true, note("out"));
    wait(0.5);
    EXPECT_EQ(heard(), Words{"out"});
    // With five items the travel ends at 200, so the list is drawn back from 300.
    EXPECT_EQ(travelled(), 200);
    ASSERT_EQ(m_list->getChildrenCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(node(i).getTag(), i);
        EXPECT_TRUE(isNear(m_list->getItem(i)->getContentBase()->getSavedPosition(), along(50 + 100.0f * i)));
    }
}

}  // namespace
}  // namespace glim
