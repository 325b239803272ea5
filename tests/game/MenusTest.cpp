/*
 * Tests the scrolling item menus through simulated fingers: folding, choosing, dragging items out
 * and back, buying, and handing over pets, and finally the particle buttons. Most tests open a
 * category with `open`, aim at items with `cell` and then look at the state of the items, the
 * saved progress or the recorder. Waiting matters throughout, since menus slide, copies grow and
 * shrink, and taps that follow too quickly can be ignored.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Loading.h"
#include "config/ConfigDataTemplate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/menus/ParticleLayer.h"
#include "game/menus/ScrollDoubleLayer.h"
#include "game/menus/ScrollLayer.h"
#include "game/model/Model.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace glim {
namespace {

using testing::ElementsAre;

// `cell`, `pullOut` and `listed` work on the menu that was opened last, so `open` has to come
// first.
class Menus : public EngineTest {
protected:
    ScrollLayer& open(const std::string& category, Side side = Side::Right) {
        m_menu = ScrollLayer::create(side, category, &stage());
        m_menu->show(false, 0);
        // Lets the menu come to rest, as the tests aim at positions read from the screen.
        wait(3);
        return *m_menu;
    }

    // Worked out anew at each call, so the result follows a list that has scrolled.
    Vec2 cell(int number) const { return m_menu->getItem(number)->getWorldBoundingBox().center(); }

    void tapSlowly(Vec2 point) {
        tap(point);
        wait(1);
    }
    void tapSlowly(std::string_view target) { tapSlowly(Player::find(target)->getWorldBoundingBox().center()); }

    // Leaves the finger down, so that a test can look at the dragged thing before it calls `up`. A
    // negative distance pulls to the left, out of a menu on the right side; menus on the left need
    // a positive one.
    void pullOut(int number, float across = -200) {
        const Vec2 start = cell(number);
        down(start);
        slide(start + Vec2(across, 0));
    }

    /// From the top down.
    std::vector<int> listed() const {
        // The numbers come from the user tags of the entries, in the order of the list, so they
        // show order as well as presence.
        std::vector<int> numbers;
        for (const QFScrollItem* entry : m_menu->getItemList()->getItems()) {
            numbers.push_back(static_cast<int>(entry->getContentBase()->getUserTag()));
        }
        return numbers;
    }

    ScrollLayer* m_menu = nullptr;
};

TEST_F(Menus, FoldedAtEitherSideOnlyTheToggleIsLeftAndBringsThemBack) {
    const Rect screen(0, 0, 1363, 768);
    for (const auto& [side, word] : {std::pair{Side::Left, "left"}, {Side::Right, "right"}}) {
        for (const int columns : {1, 2}) {
            SCOPED_TRACE(fmt::format("{} {}", word, columns));
            ScrollBaseLayer* menu = ScrollLayer::create(side, "hair", &stage());
            // The two-column case replaces the plain menu by a tabbed one; from there on both run
            // through the same checks.
            if (columns == 2) {
                menu->removeFromParent();
                auto* tabbed = ScrollDoubleLayer::create(side, &stage());
                tabbed->setItemsBar(true, false);
                menu = tabbed;
            }
            const std::string toggle = fmt::format("{}_shrink_{}", word, columns);
            const auto boardIsSeen = [&] {
                // The screen is shrunk by 10 on each side, so a board that only just reaches over
                // the edge still counts as folded away.
                return screen.expanded(-10).intersects(menu->getItemList()->getParent()->getWorldBoundingBox());
            };
            EXPECT_FALSE(boardIsSeen());
            menu->show(false, 0);
            tapSlowly(toggle);
            EXPECT_FALSE(boardIsSeen());
            EXPECT_TRUE(screen.expanded(-25).contains(Player::find(toggle)->getWorldPosition()));
            tapSlowly(toggle);
            EXPECT_TRUE(boardIsSeen());
            menu->removeFromParent();
        }
    }
}

TEST_F(Menus, SeveralGuestsCanBeSelectedAndEachUnselectedAlone) {
    ScrollLayer& menu = open("guest_show");
    // The second tap on 1 takes back only that choice; 2 and 3 must stay chosen.
    for (const int number : {1, 2, 3, 1}) tapSlowly(cell(number));
    EXPECT_FALSE(menu.getItem(1)->isChosen());
    EXPECT_TRUE(menu.getItem(2)->isChosen());
    EXPECT_TRUE(menu.getItem(3)->isChosen());
}

TEST_F(Menus, TheCancelItemOnlyReportsItsTaps) {
    for (int number = 1; number <= 19; ++number) {
        addPicture(fmt::format("game/03_minigame/p002/decoicon/{:03}.png", number), 100, 100);
    }
    ScrollLayer& menu = open("p002_deco");
    std::vector<int> taps;
    menu.onItemClicked = [&taps](MenuItem* item, QFTouchEvent*) { taps.push_back(item->getNumber()); };
    tapSlowly(cell(1));
    tapSlowly(cell(0));
    pullOut(0);
    // Item 0 is the cancel item. Its tap is reported but leaves item 1 chosen, and pulling at it
    // gives neither a report nor something to drag.
    EXPECT_THAT(taps, ElementsAre(1, 0));
    EXPECT_TRUE(menu.getItem(1)->isChosen());
    EXPECT_FALSE(menu.getItem(0)->getDragNode());
}

TEST_F(Menus, ItemsAndTabsKeepAGreyPressColourButShowNoPress) {
    ScrollLayer& menu = open("crown");
    auto* tabbed = ScrollDoubleLayer::create(Side::Left, &stage());
    tabbed->initCategoryIcons({"hair", "crown"});
    tabbed->show(false, 0);
    wait(3);
    for (QFScrollLayer* list : std::initializer_list<QFScrollLayer*>{menu.getItemList(), tabbed->getCategoryList()}) {
        for (const QFScrollItem* entry : list->getItems()) {
            const QFBase& frame = *entry->getContentBase();
            // The grey and the full opacity are stored, but the switches that would apply them are
            // off. That is why the frame is still white below, after being held for 0.2 seconds.
            EXPECT_TRUE(frame.getEffectColor() == kGray);
            EXPECT_EQ(frame.getEffectOpacity(), 255);
            EXPECT_FALSE(frame.getClickEffect() || frame.getMoveEffect() || frame.getEffectColorEnabled() ||
                         frame.getEffectOpacityEnabled());
        }
        ASSERT_GE(list->getItemCount(), 2);
        Node* frame = list->getItems().front()->getContentNode();
        down(frame->getWorldBoundingBox().center());
        wait(0.2);
        EXPECT_TRUE(frame->getColor() == kWhite) << "pressed";
        up();
        wait(1);
    }
}

TEST_F(Menus, AWobblyTapIsATapAndASwipeAlongTheListOnlyScrolls) {
    ScrollLayer& menu = open("crown");
    // A sideways slip of 13 is still a tap and chooses the item.
    pullOut(2, -13);
    up();
    EXPECT_TRUE(menu.getItem(2)->isChosen());

    const Vec2 start = cell(4);
    // Mostly along the list, so it scrolls: the cell has to follow for more than 200 of the 250,
    // and the slight 30 sideways must not pull anything out.
    drag(start, start + Vec2(-30, 250), 1.5);
    EXPECT_GT(cell(4).y, start.y + 200);
    EXPECT_FALSE(menu.getItem(4)->isChosen());
    EXPECT_FALSE(menu.getItem(2)->getDragNode() || menu.getItem(4)->getDragNode());
}

TEST_F(Menus, AGuestWhoIsDraggedOutStaysAwayUntilSheIsPutBackBetweenHerNeighbours) {
    ScrollLayer& menu = open("guest_food", Side::Left);
    const Vec2 third = cell(3);
    // Held by reference, because the item is used again after it has left the list.
    const Ref<MenuItem> item = menu.getItem(3);
    pullOut(3, 300);
    const auto* guest = dynamic_cast<Model*>(item->getDragNode());
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->m_modelName, "fguest_c");
    EXPECT_TRUE(isNear(guest->getWorldPosition(), third + Vec2(300, 0), 1));
    EXPECT_FALSE(item->isShown());
    up();
    // The guest is let go without `sendBack`, so her item stays out of the list while scrolling
    // goes on.
    menu.resumeScroll(item);

    menu.removeScrollItem("guest_food", 1, true, true);
    // Loading another category and coming back must not restore the items that were taken out: of
    // 1 to 6, 1 and 3 stay away.
    menu.loadItemsWithCategory("hair");
    menu.loadItemsWithCategory("guest_food");
    EXPECT_THAT(listed(), ElementsAre(2, 4, 5, 6));

    menu.pauseLists();
    EXPECT_TRUE(menu.insertScrollItem("guest_food", 3));
    // The order is right immediately, before the waiting that lets the entries move into place.
    EXPECT_THAT(listed(), ElementsAre(2, 3, 4, 5, 6));
    wait(1);
    menu.insertScrollItem("guest_food", 1);
    wait(1);
    // With 1 and 2 above it again, item 3 is back where it stood at the start.
    EXPECT_TRUE(isNear(cell(3), third));
    EXPECT_TRUE(Player::isTouchable(*menu.getItem(3)));
    // The test never resumes scrolling itself after `pauseLists`, so the pause has to end on its
    // own once the items are back.
    EXPECT_FALSE(menu.getItemList()->isScrollPaused());
}

TEST_F(Menus, ACopyGrowsAtTheFingerWithASoundAndWhenSentBackShrinksOntoItsIcon) {
    for (const char* category : {"dress", "p002_bigdeco", "p003_style"}) {
        SCOPED_TRACE(category);
        ScrollLayer& menu = open(category);
        const Ref<MenuItem> item = menu.getItem(2);
        // Clears earlier sounds, so that the one found below must come from this pull.
        recorder().take();
        pullOut(2);
        wait(0.3);
        // The reference keeps the copy alive after it has left the menu, so its last size and
        // place can still be read.
        const Ref<Node> copy = item->getDragNode();
        ASSERT_TRUE(copy);
        EXPECT_NEAR(copy->getScale(), item->getRow().scale, 0.01f);
        EXPECT_THAT(recorder().sounds(), testing::Contains(testing::HasSubstr("Common_010")));

        up();
        menu.sendBack(item);
        // Once the copy has no parent, its box can no longer be placed through the parent, so the
        // menu's transform is applied to it instead.
        ASSERT_TRUE(waitUntil([&] { return !copy->getParent(); }));
        // Where it vanished, as the menu showed it.
        const Rect home = menu.getNodeToWorldTransform().apply(copy->getBoundingBox());
        const Rect icon = item->getWorldBoundingBox();
        EXPECT_NEAR(home.width, icon.width, 0.5f);
        EXPECT_TRUE(isNear(home.center(), icon.center(), 0.5f));
        menu.removeFromParent();
    }
}

TEST_F(Menus, StaysUsableWhenTheDraggedThingCannotBeMade) {
    addPicture("game/03_minigame/p003/starsIcon/001.png", 100, 100);
    // The file has the name of a picture but holds plain text, so the icon can be shown while the
    // thing to be dragged cannot be made. The failed pull must not choose the item, and a tap
    // afterwards must still do so.
    addFile("game/03_minigame/p003/starsPen/001.png", "no picture");
    ScrollLayer& menu = open("p003_star");
    pullOut(1);
    up();
    EXPECT_FALSE(menu.getItem(1)->isChosen());
    tapSlowly(cell(1));
    EXPECT_TRUE(menu.getItem(1)->isChosen());
}

TEST_F(Menus, AnItemIsNotGrantedWhenItsPriceCanNoLongerBePaid) {
    DataManager::addStars(3, false);
    ScrollLayer& menu = open("hair");
    tapSlowly(cell(3));
    // The star goes while the dialog is open, so the price has to be checked again at "sure". The
    // remaining 3 - 1 = 2 stars stay unspent and the item is not granted.
    DataManager::addStars(-1, false);
    tapSlowly("sure");
    EXPECT_EQ(DataManager::getTotalStars(), 2);
    EXPECT_FALSE(DataManager::isItemGetted("hair_3"));
    EXPECT_FALSE(menu.getItem(3)->isChosen());
}

TEST_F(Menus, APetThatIsHandedOverInOneMenuIsOwnedInTheOther) {
    DataManager::setItemWaitGet("c_mouse", true);
    DataManager::setItemWaitGet("sheep", true);
    // Opening this menu hands over "c_mouse", which comes into view, while "sheep" goes on
    // waiting.
    open("animal_food").removeFromParent();
    EXPECT_THAT(DataManager::getWaitGetItems(), ElementsAre("sheep")) << "it has not been in view";

    ScrollLayer& menu = open("animal_show");
    EXPECT_THAT(menu.getItem(3)->getSpriteFileName(), testing::EndsWith("003.png"));
    // Item 4 was not handed over and keeps its "_n" picture, which shows that the plain picture of
    // item 3 comes from owning it.
    EXPECT_THAT(menu.getItem(4)->getSpriteFileName(), testing::EndsWith("004_n.png"));
}

TEST_F(Menus, StaysUsableWhenAPetHasNoGame) {
    // The row is changed in the loaded table itself, before the menu is built from it.
    const_cast<ScrollItemsConfig*>(ConfigDataTemplate<ScrollItemsConfig>::getRow("animal_show_3"))->unlockParam = "";
    ScrollLayer& menu = open("animal_show");
    tapSlowly(cell(3));
    tapSlowly("sure");
    // After a "sure" that has no game to start, the menu must still accept an ordinary choice.
    tapSlowly(cell(1));
    EXPECT_TRUE(menu.getItem(1)->isChosen());
}

TEST_F(Menus, APetsDialogPromisesItToTheGameThatItStarts) {
    ScrollLayer& menu = open("animal_show");
    tapSlowly(cell(4));
    // A plain tap without the extra second, because the checks are about the moment when loading
    // has just begun.
    tap(Player::find("sure")->getWorldPosition());
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(handOver().matchThreePet, "chicken");
    EXPECT_EQ(handOver().finalePet, "");
    // The menu is switched off while the game loads, so a further tap cannot choose something
    // else.
    EXPECT_FALSE(menu.isEnabled());
}

TEST_F(Menus, ParticleButtonsSpreadEvenlyAndCountTheEffectsTried) {
    ParticleLayer* toggles = onStage(ParticleLayer::create(GameNumber::P003WingsShow));
    for (int number = 1; number <= ParticleLayer::kEffects; ++number) {
        EXPECT_EQ(QFBase::convertToQFBase(Player::find(fmt::format("particle_{}", number)))->getUserTag(), number);
    }
    int taps = 0;
    toggles->onParticleClicked = [&taps] { ++taps; };
    toggles->resetParticleButtonsPosition(false, 100, 684);
    toggles->show();
    wait(1.5);
    // Buttons 1 and 4 stand 596 - 188 = 408 apart, which makes three even steps of 136.
    EXPECT_TRUE(isNear(Player::find("particle_1")->getWorldPosition(), {188, 708}));
    EXPECT_TRUE(isNear(Player::find("particle_4")->getWorldPosition(), {596, 708}));

    const auto* stars = dynamic_cast<ParticleSystem*>(Player::findAll("starFall").at(0));
    tapSlowly("particle_2");
    EXPECT_TRUE(stars->isShown() && stars->isActive());
    tapSlowly("particle_2");
    // Switched off, the effect gives up being active but stays shown.
    EXPECT_TRUE(stars->isShown() && !stars->isActive());
    // Two taps on the same button count as one effect tried.
    EXPECT_EQ(toggles->clickedCountOfDifferentParticles(), 1);

    tap({188, 708});
    tap({596, 708});
    EXPECT_EQ(toggles->clickedCountOfDifferentParticles(), 2) << "the second tap came too soon";
    // Two slow taps and the first of the quick pair make 3; the ignored one must not be reported
    // either.
    EXPECT_EQ(taps, 3);
}

}  // namespace
}  // namespace glim
