/*
 * Plays the photo album from the outside and reads the result from DataManager's lists, from the
 * files behind them and from what the recorder caught. getPhotos(true) gives one entry for a
 * frame, with "0" for an empty one, and getPhotos(false) gives the loose photos. Hanging a photo
 * moves it from the second list to the first and renames it after its frame, so later steps must
 * address it by its new name.
 */
#include <gmock/gmock.h>

#include "bridge/JavaProtocol.h"
#include "engine/io/FileSystem.h"
#include "game/progress/Photos.h"
#include "play/routines/Album.h"
#include "play/routines/Map.h"

namespace glim {
namespace {

using testing::ElementsAre;

// Photos are kept in the dress scene before the album is entered, so the album opens with alter_1
// up to alter_count loose and its frames as they were.
void openWithPhotos(Child& child, int count) {
    child.enter(GameNumber::P001Dress);
    for (int i = 0; i < count; ++i) keepPhoto(child);
    child.enter(GameNumber::P011Album);
}

using Album = PlayTest;

TEST_P(Album, APhotoGoesFromTheCameraToAFrameAndIsStillThereAfterARestart) {
    child.enter(GameNumber::P001Dress);
    for (int i = 0; i < 3; ++i) keepPhoto(child);
    child.tap("button/home.png");
    arriveOnMap(child);
    openFromMap(child, GameNumber::P011Album);
    child.wait(3);
    child.look("waiting");

    hangPhoto(child, 2, 3);
    // Photo 2 went to frame 3, so the third of five entries is filled. The loose photos keep their
    // numbers: alter_3 does not become alter_2.
    EXPECT_THAT(DataManager::getPhotos(true), ElementsAre("0", "0", "album_3.jpg", "0", "0"));
    EXPECT_THAT(DataManager::getPhotos(false), ElementsAre("alter_1.jpg", "alter_3.jpg"));
    hangPhoto(child, 1, 1);
    child.wait(1);
    child.look("hung");

    child.relaunch();
    child.enter(GameNumber::P011Album);
    child.tap("album_3_icon.png");
    child.tap("savealbum/share.png");
    child.look("dialog");
    const Happening shared = child.recorder().actions().back();
    EXPECT_EQ(shared.action, JavaAction::kSharePhoto);
    // The shared path lies in the temporary folder: what leaves the game is a copy, not the
    // album's own file.
    EXPECT_THAT(shared.text, testing::HasSubstr(child.temporaryFolder() + "album_3.jpg"));
    EXPECT_TRUE(Image::load(child.temporaryFolder() + "album_3.jpg"));

    child.key(Key::Back);
    child.wait(1);
    EXPECT_EQ(Player::scene(), GameNumber::P011Album) << "the first press only closes the dialog";
    child.key(Key::Back);
    child.awaitScene(GameNumber::P012Main);
}

PLAY_AT_EVERY_SIZE(Album);

TEST(AlbumAlone, APhotoThatMissesOrCannotBeMovedGoesBackAndAFullFrameIsOverwritten) {
    Child child;
    openWithPhotos(child, 2);
    const Vec2 home = Child::middleOf("alter_1_icon.png");
    // This point lies off the frames, so the photo has to find its way home. The home position was
    // read beforehand for that comparison.
    child.put("alter_1_icon.png", {682, 330});
    service<FileSystem>().setWriteGate([](const std::string&) { return false; });
    hangPhoto(child, 1, 1);
    child.wait(0.5);
    EXPECT_TRUE(isNear(Child::middleOf("alter_1_icon.png"), home, 1));
    EXPECT_THAT(DataManager::getPhotos(true), testing::Each("0"));

    // An empty function lifts the gate again. Both photos then go to frame 1, where the second
    // takes the place of the first, so one entry remains and no loose photo.
    service<FileSystem>().setWriteGate({});
    hangPhoto(child, 1, 1);
    hangPhoto(child, 2, 1);
    EXPECT_THAT(DataManager::getPhotos(true), ElementsAre("album_1.jpg", "0", "0", "0", "0"));
    EXPECT_THAT(DataManager::getPhotos(false), testing::IsEmpty());
}

TEST(AlbumAlone, APhotoThatCannotBeCopiedForSharingIsNeitherSharedNorMailed) {
    Child child;
    openWithPhotos(child, 1);
    hangPhoto(child, 1, 5);
    // With no room left the copy fails, and both buttons depend on that copy. The log must name
    // the failure twice, once for sharing and once for showing.
    child.fillTheTemporaryFolder();
    child.tap("album_5_icon.png");
    child.recorder().take();
    child.tap("savealbum/share.png");
    child.tap("savealbum/show.png");
    child.agreeToContest();
    EXPECT_FALSE(child.recorder().sentAction(JavaAction::kSharePhoto));
    EXPECT_FALSE(child.recorder().sentAction(JavaAction::kSendEmail));
    EXPECT_THAT(child.recorder().logLines(), testing::Contains(testing::HasSubstr("nothing is sent")).Times(2));
}

/// Every listed photo has both its files, and none is lost or listed twice.
void expectPhotosWhole(int count) {
    int listed = 0;
    for (const bool album : {false, true}) {
        for (const std::string& name : DataManager::getPhotos(album)) {
            // An empty frame has no files to load and is not a photo, so it must not enter the
            // count.
            if (name == DataManager::kEmptyAlbumSlot) continue;
            ++listed;
            EXPECT_TRUE(Image::load(DataManager::getPhotoPath(name))) << name;
            EXPECT_TRUE(Image::load(DataManager::getPhotoIconPath(name))) << name;
        }
    }
    EXPECT_EQ(listed, count);
}

TEST(AlbumAlone, SurvivesTheBackKeyAndGoingHomeWhileAPhotoIsOnItsWay) {
    Child child;
    openWithPhotos(child, 3);
    // The finger stays down after carry, so Back arrives while the photo is still held, and the
    // release comes after it.
    child.carry("alter_1_icon.png", Child::middleOf("pho"));
    child.key(Key::Back);
    child.up();
    child.awaitScene(GameNumber::P012Main);
    expectPhotosWhole(3);

    child.enter(GameNumber::P011Album);
    child.put("alter_2_icon.png", Child::middleOf("pho2"));
    child.tap("button/home.png");
    child.awaitScene(GameNumber::P012Main);
    expectPhotosWhole(3);

    child.enter(GameNumber::P011Album);
    for (const std::string& name : DataManager::getPhotos(false)) {
        // "alter_2.jpg" is cut at the dot and becomes "alter_2_icon.png". The photos go to the
        // same frame one after another, so the fifth entry is filled at the end.
        child.put(name.substr(0, name.find('.')) + "_icon.png", Child::middleOf("pho5"));
        child.wait(0.5);
    }
    EXPECT_THAT(DataManager::getPhotos(false), testing::IsEmpty());
    EXPECT_EQ(DataManager::getPhotos(true).back(), "album_5.jpg");
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

TEST(AlbumAlone, WorksInAFolderNamedLikeAPictureAndIgnoresAnAnswerThatComesTooLate) {
    // Declared before the child, the folder is destroyed after it and outlives the game that
    // writes there.
    const TemporaryFolder folder;
    Child child({.harness = {.home = folder.subfolder("my.jpg.png")}});
    openWithPhotos(child, 1);
    hangPhoto(child, 1, 5);
    child.tap("album_5_icon.png");
    child.tap("savealbum/show.png");
    // Leaves the album while its question is still open, so the consent reaches a scene that has
    // gone.
    child.enter(GameNumber::P012Main);
    child.agreeToContest();
    EXPECT_FALSE(child.recorder().sentAction(JavaAction::kSendEmail));
    EXPECT_THAT(child.recorder().missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace glim
