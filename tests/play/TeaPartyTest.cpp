/*
 * Plays the tea party and the group photo that follows it, with a simulated child who seats
 * guests, feeds them and arranges them for the picture. Much is checked through the order of the
 * characters from left to right, which stands for seats at the table and for columns in the photo.
 * Who was at the table, in which skin and at which size, passes from the first scene to the
 * second, so some tests play both and others enter the photo directly. The last group answers the
 * photo picker in place of the device.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "bridge/JavaHost.h"
#include "bridge/JavaProtocol.h"
#include "config/ScrollItemsConfig.h"
#include "engine/graphics/Image.h"
#include "engine/io/FileSystem.h"
#include "game/menus/ScrollBaseLayer.h"
#include "game/model/Model.h"
#include "game/progress/DataManager.h"
#include "game/stars/StarProgressBar.h"
#include "play/routines/Map.h"
#include "play/routines/Menus.h"
#include "play/routines/TeaParty.h"
#include "scenes/p005/PartyGuests.h"

namespace glim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sorting by world position makes the result independent of the order in which the characters
// came, so a test can compare it with the seats.
std::vector<std::string> namesFromLeftToRight() {
    std::vector<Model*> models = charactersOnStage();
    std::ranges::sort(models, {}, [](const Model* model) { return model->getWorldPosition().x; });
    std::vector<std::string> names;
    for (const Model* model : models) names.push_back(model->m_modelName);
    return names;
}

int litStars() {
    return Player::findKind<StarProgressBar>()->getLitStars();
}

// Afterwards fguest_a sits on the left, yonna in the middle and c_cat on the right, with fguest_a
// in the older seat.
void startParty(Child& child) {
    child.enter(GameNumber::P005TakePhoto);
    seatTwoGuests(child);
}

using TeaPartyChain = PlayTest;

TEST_P(TeaPartyChain, PlaysFromTheMapAndBackWithThreeStars) {
    openFromMap(child, GameNumber::P005TakePhoto);
    const int before = DataManager::getTotalStars();
    EXPECT_EQ(playTeaParty(child), 3);
    arriveOnMap(child);
    EXPECT_EQ(DataManager::getTotalStars(), before + 3);
}

PLAY_AT_EVERY_SIZE(TeaPartyChain);

TEST(TeaParty, SurvivesInterruptions) {
    expectToSurviveInterruptions(startParty, holdTeaParty);
}

TEST(TeaParty, AThirdGuestTakesTheOlderSeatWhoseGuestReturnsLaterAtTheSameSize) {
    Child child;
    startParty(child);
    // A dessert from the first three makes the eater big; the expected scale is read from a node
    // of the scene and not written down here.
    feed(child, awaitDessert(child, 1, 3), "fguest_a");
    const float big = Child::node("guest_1_big").getScale();
    EXPECT_FLOAT_EQ(findCharacter("fguest_a")->getScale(), big);

    // The menu folds itself away, but only this once.
    child.wait(3);
    EXPECT_GT(Child::middleOf("ui/guest.png").x, 1363);
    child.tap("right_shrink_2");
    // The left seat was taken first, so the rabbit gets it. That makes the cat's seat the older
    // one, and the next guest below goes to the right.
    tapItem(child, 2);
    EXPECT_THAT(namesFromLeftToRight(), ElementsAre("c_rabbit02", "yonna", "c_cat"));
    child.wait(7);
    chooseCategory(child, "guest_food");
    tapItem(child, 1);
    EXPECT_THAT(namesFromLeftToRight(), ElementsAre("c_rabbit02", "yonna", "fguest_a"));
    // The size belongs to the guest and not to the seat: fguest_a was fed on the left and comes
    // back just as big on the right.
    EXPECT_FLOAT_EQ(findCharacter("fguest_a")->getScale(), big);
}

TEST(TeaParty, TheDropThatFillsTheTableLeavesTheMenuUntilTheNextTouch) {
    Child child;
    child.enter(GameNumber::P005TakePhoto);
    child.skipTalk();
    chooseCategory(child, "guest_food");
    dragItem(child, 1, Child::middleOf("left"));
    chooseCategory(child, "animal_food");
    dragItem(child, 1, Child::middleOf("right"));
    ASSERT_THAT(namesFromLeftToRight(), ElementsAre("fguest_a", "yonna", "c_cat"));
    child.wait(7);
    // An x below 1363 means that the menu is still out, although the table has been full for a
    // while.
    EXPECT_LT(Child::middleOf("ui/guest.png").x, 1363);

    // This touch starts the time after which the menu folds: it is still there after 4 and gone
    // after 6.
    chooseCategory(child, "guest_food");
    child.wait(4);
    EXPECT_LT(Child::middleOf("ui/guest.png").x, 1363);
    child.wait(2);
    EXPECT_GT(Child::middleOf("ui/guest.png").x, 1363);
}

TEST(TeaParty, TheHeroineKeepsHerSeatAndOnlyXDecidesTheOthers) {
    Child child;
    child.enter(GameNumber::P005TakePhoto);
    child.skipTalk();
    chooseCategory(child, "guest_food");
    // Dropped on the heroine, the guest is refused: she shakes her head and stays alone at the
    // table.
    dragItem(child, 2, Child::middleOf(*findCharacter("yonna")));
    EXPECT_EQ(findCharacter("yonna")->m_skeleton->getAnimationName(0), "aniShake");
    awaitMenu(child);
    EXPECT_THAT(namesFromLeftToRight(), ElementsAre("yonna"));

    // The drop is far below the seat but at its x, and that is enough to sit down on the right.
    dragItem(child, 2, {Child::middleOf("right").x, 10});
    child.wait(3);
    EXPECT_THAT(namesFromLeftToRight(), ElementsAre("yonna", "fguest_b"));
    // With one seat still empty, no dessert is served.
    EXPECT_EQ(Child::node("dessert001").getOpacity(), 0);
}

TEST(TeaParty, AFullMouthTakesNothingAndAnEmptyTableIsLaidAgain) {
    Child child;
    startParty(child);
    awaitDessert(child);
    const Vec2 mouth = findCharacter("yonna")->m_skeleton->getBoneWorldPosition("zui");
    child.drag(Child::middleOf("dessert001"), mouth);
    // This plate arrives while the first is still being eaten, so it is refused and can be fed
    // again in the loop below.
    child.drag(Child::middleOf("dessert002"), mouth);
    // The star comes when the dessert is eaten up, not at the drop.
    EXPECT_EQ(litStars(), 0);
    child.wait(3);
    EXPECT_EQ(litStars(), 1);
    EXPECT_FALSE(Child::sees("dessert001"));

    for (const char* plate : {"dessert002", "dessert003", "dessert004", "dessert005", "dessert006"}) {
        feed(child, plate, "yonna");
    }
    child.wait(3);
    // All six plates are gone by now, so dessert001 can be fed again only if the table was laid
    // anew.
    feed(child, "dessert001", "c_cat");
}

TEST(TeaParty, ThoseAtTheTableComeToThePhotoAtTheirSizesAndStillAnswer) {
    Child child;
    startParty(child);
    feed(child, awaitDessert(child, 1, 3), "yonna");
    feed(child, awaitDessert(child, 7, 9), "c_cat");
    child.wait(1);
    child.look("giant");
    child.tap("button/next.png");
    child.awaitScene(GameNumber::P005TakePhoto02);

    EXPECT_THAT(namesFromLeftToRight(), ElementsAre("fguest_a", "yonna", "c_cat"));
    // fguest_a ate nothing and keeps 0.8. The cat had a dessert from the last three and yonna one
    // from the first, which gives 0.5 and 1.5.
    EXPECT_FLOAT_EQ(findCharacter("fguest_a")->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(findCharacter("c_cat")->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(findCharacter("yonna")->getScale(), 1.5f);
    // Even at her biggest, her head has to stay within the picture.
    EXPECT_LT(findCharacter("yonna")->m_skeleton->getBoneWorldPosition("head").y, 600);

    child.tap(Child::middleOf(*findCharacter("c_cat")));
    EXPECT_EQ(findCharacter("c_cat")->m_skeleton->getAnimationName(0), "aniHappy02");
    chooseCategory(child, "animal_show");
    child.look("giant");
    tapItem(child, 1);
    // Her item was already in use when she came from the table, so one tap takes her away instead
    // of adding her.
    EXPECT_FALSE(findCharacter("c_cat"));
}

TEST(TeaParty, EverybodyComesToThePhotoInTheSkinThatTheyHadAtTheTable) {
    Child child({.settings = {{"getted_items", "chicken"}}});
    startParty(child);
    tapItem(child, 4);
    feed(child, awaitDessert(child), "yonna");
    const auto skins = [] {
        // Keyed by name, so that the comparison between the two scenes does not depend on where
        // anyone stands.
        std::map<std::string, std::string> worn;
        for (const Model* model : charactersOnStage()) worn[model->m_modelName] = model->m_skeleton->getSkinName();
        return worn;
    };
    const auto atTheTable = skins();
    // Makes sure that the chicken got a seat; without it the comparison below would miss the skin
    // in question.
    ASSERT_EQ(atTheTable.at("chicken"), "4");

    child.tap("button/next.png");
    child.awaitScene(GameNumber::P005TakePhoto02);
    child.look("pets");
    EXPECT_EQ(skins(), atTheTable);
}

TEST(TeaParty, NobodyWaitsInThePhotoForAChildWhoLeftOnTheWay) {
    Child child;
    startParty(child);
    feed(child, awaitDessert(child), "yonna");
    const Weak<Model> cat = findCharacter("c_cat");
    child.tap("button/next.png");
    // Back comes after the button but before the photo is reached, when the guests are already on
    // their way.
    child.wait(2.3);
    child.key(Key::Back);
    arriveOnMap(child);
    // The weak pointer is empty only if nothing has kept the character alive after the scene was
    // left.
    EXPECT_FALSE(cat);

    child.enter(GameNumber::P005TakePhoto02);
    EXPECT_THAT(charactersOnStage(), IsEmpty());
}

TEST(GroupPhoto, SurvivesInterruptions) {
    expectToSurviveInterruptions(
        [](Child& child) {
            child.enter(GameNumber::P005TakePhoto02);
            chooseCategory(child, "animal_show");
            tapItem(child, 1);
        },
        arrangeGroupPhoto);
}

TEST(GroupPhoto, OnlyTheFirstItemOfAGuestIsMarked) {
    Child child;
    // The cat and a guest, each listed a second time.
    using Items = ConfigDataTemplate<ScrollItemsConfig>;
    // Being static, the rows can be used by the lambda without a capture and outlive this test if
    // the table is filled again later.
    static Items::Rows rows;
    rows = Items::all();
    // at() throws for an unknown key, so a renamed row fails here instead of being added as a new
    // one.
    rows.at("animal_show_2").model = "c_cat";
    rows.at("guest_show_3").model = "fguest_a";
    Items::Release();
    Items::makeCurrent([](Items& table) {
        for (const auto& [key, row] : rows) table.insert(row);
    });
    // Stands in for a played party and has to be set before the photo scene is entered.
    service<PartyGuests>() = {.characters = {{"yonna", ""}, {"c_cat", ""}, {"fguest_a", ""}}, .sizes = {}};
    child.enter(GameNumber::P005TakePhoto02);
    ASSERT_THAT(namesFromLeftToRight(), ElementsAre("c_cat", "yonna", "fguest_a"));

    chooseCategory(child, "animal_show");
    EXPECT_TRUE(scrollToItem(child, 1).isChosen());
    EXPECT_FALSE(scrollToItem(child, 2).isChosen());
    chooseCategory(child, "guest_show");
    EXPECT_TRUE(scrollToItem(child, 1).isChosen());
    EXPECT_FALSE(scrollToItem(child, 3).isChosen());
}

TEST(GroupPhoto, NineFillTheColumnsAndATenthIsTurnedAway) {
    // The mouse and the chicken have to be owned, or their items could not be used below.
    Child child({.settings = {{"getted_items", "c_mouse#chicken"}}});
    child.enter(GameNumber::P005TakePhoto02);
    chooseCategory(child, "guest_show");
    for (int number = 1; number <= 6; ++number) tapItem(child, number);
    chooseCategory(child, "animal_show");
    for (int number = 1; number <= 3; ++number) tapItem(child, number);
    dragItem(child, 4, {500, 300});
    child.wait(1);
    child.look("crowded");

    // Columns fill from the middle, left before right: fguest_a, the first tapped, stands in the
    // middle, fguest_b to her left, fguest_c to her right, and so on to c_rabbit02 and c_mouse at
    // the ends.
    EXPECT_THAT(namesFromLeftToRight(), ElementsAre("c_rabbit02", "mguest_b", "mirel", "fguest_b", "fguest_a",
                                                    "fguest_c", "mguest_a", "c_cat", "c_mouse"));
    child.tap("cancel");
    child.wait(1);
    EXPECT_FALSE(scrollToItem(child, 4).isChosen());
}

TEST(GroupPhoto, ACharacterStaysOnTheScreenAndReturnsToWhereItWasLeft) {
    Child child;
    child.enter(GameNumber::P005TakePhoto02);
    chooseCategory(child, "animal_show");
    dragItem(child, 1, {500, 300});
    // The finger holds the cat 30 right of and 60 below its middle, so without a limit the middle
    // would go to (-28, 820), outside the window.
    child.drag(Child::middleOf(*findCharacter("c_cat")) + Vec2(30, -60), {2, 760});
    const Vec2 corner = findCharacter("c_cat")->getPosition();
    EXPECT_EQ(corner, Vec2(0, 768 - 90));

    // The cat is already there, so this drag neither moves nor doubles it: one tap empties the
    // stage, and the next puts it back in the corner.
    dragItem(child, 1, {500, 300});
    tapItem(child, 1);
    EXPECT_THAT(charactersOnStage(), IsEmpty());
    tapItem(child, 1);
    EXPECT_EQ(findCharacter("c_cat")->getPosition(), corner);
}

TEST(GroupPhoto, OnlyADraggedBackgroundBringsTheNextButton) {
    Child child;
    child.enter(GameNumber::P005TakePhoto02);
    chooseCategory(child, "p005_bg");
    tapItem(child, 2);
    child.wait(1);
    EXPECT_TRUE(Child::sees("p002/bg003.png"));
    // A tap does change the background, but the button waits for a dragged one.
    EXPECT_FALSE(Child::sees("button/next.png"));

    dragItem(child, 5, {500, 300});
    child.tap("button/next.png");
    EXPECT_TRUE(Child::sees("p005/bg003.png"));
    EXPECT_EQ(child.collectStars(), 2);
}

class DevicePhoto : public testing::Test {
protected:
    DevicePhoto() {
        child.enter(GameNumber::P005TakePhoto02);
        chooseCategory(child, "p005_bg");
    }

    void savePhoto(int width, int height, Color4 color) {
        Image photo(width, height);
        std::ranges::fill(photo.getPixels(), color);
        ASSERT_TRUE(photo.save(file));
    }

    void openPicker(std::string_view source) {
        tapItem(child, 1);
        child.wait(1);
        child.look("sources");
        // Emptied before the tap, so that the request found below belongs to this opening of the
        // picker.
        child.recorder().take();
        child.tap(source);
        child.wait(1);
        ASSERT_TRUE(child.recorder().sentAction(JavaAction::kPickPhoto));
    }

    // Plays the part of the device by handing in the path as the picker's answer, then gives the
    // scene time to load it.
    void answer(const std::string& path) {
        QFUtils::receiveAnswer(100, path, 0);
        child.wait(5);
    }

    void expectBackground(Color4 color) {
        // Points close to the four corners show that the photo covers the whole window. JPEG
        // changes colours a little, so the three differences together may come to 11.
        for (const Vec2 point : {Vec2(2, 2), Vec2(1000, 2), Vec2(2, 766), Vec2(1362, 766)}) {
            const Color4 seen = child.pixel(point);
            EXPECT_LT(std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b), 12);
        }
    }

    static constexpr Color4 kRed{200, 30, 30, 255};
    static constexpr Color4 kBlue{30, 30, 200, 255};
    // Has to stay declared before the file name, whose initializer asks the child for its folder.
    Child child;
    const std::string file = child.temporaryFolder() + "picked.jpg";
};

TEST_F(DevicePhoto, AJpegCoversTheWindowUntilAPictureIsChosen) {
    savePhoto(640, 480, kRed);
    openPicker("load");
    answer(file);
    expectBackground(kRed);
    EXPECT_EQ(litStars(), 2);

    // Under the same name, and wider than any texture.
    savePhoto(17000, 301, kBlue);
    openPicker("taketogether");
    answer(file);
    expectBackground(kBlue);

    tapItem(child, 4);
    EXPECT_FALSE(Child::sees("picked.jpg"));
}

TEST_F(DevicePhoto, ACancelABrokenFileAndALateAnswerChangeNothing) {
    service<FileSystem>().write(file, "no picture");
    // An empty path, a file that holds text instead of a picture, and a path where no file exists.
    for (const std::string& path : {std::string(), file, file + ".gone"}) {
        openPicker("load");
        answer(path);
        EXPECT_EQ(litStars(), 1) << path;
    }

    savePhoto(64, 48, kRed);
    openPicker("load");
    // The scene that asked is gone when the answer comes, and the new one must not take it
    // although the photo itself is good.
    child.enter(GameNumber::P012Main);
    child.enter(GameNumber::P005TakePhoto02);
    answer(file);
    EXPECT_EQ(litStars(), 1);
    EXPECT_THAT(Player::findAll("picked.jpg"), IsEmpty());
}

}  // namespace
}  // namespace glim
