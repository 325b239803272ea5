/*
 * Checks how stars, items, completions and photos are kept in the settings and the writable
 * folder, and that they survive restarts. For photos, a write gate is called before each write: it
 * can refuse that write, or copy the folder to show what a kill at that moment would leave. A test
 * then puts such a copy back, restarts, and looks at the lists, which is when an interrupted
 * change gets settled. Each test photo has its own shade, so a picture paired with another photo's
 * icon shows up by colour.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "bridge/Capture.h"
#include "engine/core/Events.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Settings.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "game/progress/DataManager.h"
#include "game/progress/Photos.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using namespace DataManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Progress = EngineTest;

TEST_F(Progress, StarsCannotBeOverspentAndAreRepairedOnReading) {
    int notices = 0;
    service<Events>().listen(nullptr, kStarChangeEvent, [&] { ++notices; });
    addStars(3, false);
    // Three stars cannot pay five, so the count stays 3 and no notice goes out; the next call
    // takes exactly 3 and is the only one that notifies.
    EXPECT_FALSE(addStars(-5, true));
    EXPECT_TRUE(addStars(-3, true));
    EXPECT_EQ(notices, 1);

    for (const auto& [stored, read] : {std::pair{12000, 9999}, {-4, 0}}) {
        service<Settings>().set("total_stars", stored);
        // Reading clamps to 0 to 9999 and stores the clamped value, so 12000 is read as 9999 and
        // is 9999 in the settings afterwards.
        EXPECT_EQ(getTotalStars(), read);
        EXPECT_EQ(service<Settings>().getInt("total_stars"), read);
    }
}

TEST_F(Progress, ItemsMoveFromWaitingToOwnedAndCompletionsStopAtTwo) {
    setItemWaitGet("c_cat", true);
    setItemWaitGet("c_cat", true);
    EXPECT_THAT(getWaitGetItems(), ElementsAre("c_cat"));
    setItemGetted("c_cat");
    // An owned item must not go back to waiting.
    setItemWaitGet("c_cat", true);
    // The digit after pattern is dropped on storing, so pattern2_5 is kept as pattern_5 and
    // pattern4_5 counts as owned too.
    setItemGetted("p003_pattern2_5");
    minigameCompleted(GameNumber::P007FruitPie);
    restart();

    EXPECT_THAT(getWaitGetItems(), IsEmpty());
    EXPECT_EQ(service<Settings>().getString("getted_items"), "c_cat#p003_pattern_5");
    EXPECT_TRUE(isItemGetted("p003_pattern4_5"));
    EXPECT_TRUE(isMiniGameFirstComplete(GameNumber::P007FruitPie));
    // With the one before the restart this makes three completions, yet the count stops at 2.
    for (int i = 0; i < 2; ++i) minigameCompleted(GameNumber::P007FruitPie);
    EXPECT_EQ(service<Settings>().getInt("complete_game11"), 2);
}

struct PhotoStore : EngineTest {
    /// Each listed name with the bytes of its two files.
    using Contents = std::vector<std::array<std::string, 3>>;

    PhotoStore() : EngineTest({.size = {160, 90}}) {}

    /// Every photo has a colour of its own.
    bool takePhoto() {
        // Time has to pass first, because a photo taken right after another is refused.
        away(3);
        // The shades run 30, 60 and on to 240, then the byte wraps to 14. A refused photo uses up
        // a shade too.
        shade += 30;
        // The capture must come before the save, which is handed only the icon and takes the full
        // picture from here.
        QFUtils::captureScreen(ColorLayer::create({shade, 0, 0, 255}), true);
        RenderTexture* icon = RenderTexture::create(8, 8);
        icon->clear(toFloats({shade, 0, 0, 255}));
        return savePhotoToAlter(icon);
    }

    static Contents contents() {
        Contents all;
        // Recent photos come first and album photos after them, so back() is an album photo
        // whenever the album holds one.
        for (const bool album : {false, true}) {
            for (const std::string& name : getPhotos(album)) {
                if (name == kEmptyAlbumSlot) continue;
                const auto photo = service<FileSystem>().read(getPhotoPath(name));
                const auto icon = service<FileSystem>().read(getPhotoIconPath(name));
                EXPECT_TRUE(photo && icon) << name << " is listed without its files";
                all.push_back({name, photo.value_or(""), icon.value_or("")});
            }
        }
        return all;
    }

    /// Runs `change` with its first write failing, then its second, and so on, until it has no write left to fail.
    void expectAllOrNothing(const std::function<bool()>& change) {
        for (int failing = 0;; ++failing) {
            const Contents before = contents();
            int writes = 0;
            service<FileSystem>().setWriteGate([&](const std::string&) {
                // Reading the lists here checks that even halfway through a change each listed
                // photo has both files.
                contents();
                // With failing at 2, writes 0 and 1 pass, the third is refused and later ones
                // pass, so undoing can still write.
                return writes++ != failing;
            });
            const bool changed = change();
            restart();
            // A change that reports failure must leave everything as it was, and one that reports
            // success must show, both after a restart.
            EXPECT_EQ(contents() != before, changed) << "with write " << failing << " failing";
            if (changed) return;
            // A change that failed although no write was refused would repeat forever; this stops
            // the loop.
            ASSERT_GT(writes, failing);
        }
    }

    /// The files of the writable folder, as a kill would leave them.
    using Disk = std::map<std::string, std::string>;

    static Disk disk() {
        Disk files;
        const std::string& folder = service<FileSystem>().getWritablePath();
        for (const std::string& name : FileSystem::listFiles(folder).value_or(std::vector<std::string>{})) {
            files[name] = service<FileSystem>().read(folder + name).value_or("");
        }
        return files;
    }

    static void putBack(const Disk& files) {
        const std::string& folder = service<FileSystem>().getWritablePath();
        // Everything goes first, so files made after the copy was taken do not linger.
        for (const std::string& name : FileSystem::listFiles(folder).value_or(std::vector<std::string>{})) {
            std::filesystem::remove(folder + name);
        }
        // Written around FileSystem, so a write gate has no say. Callers restart next, so that
        // nothing held in memory outlives the old files.
        for (const auto& [name, bytes] : files) std::ofstream(folder + name, std::ios::binary) << bytes;
    }

    /// Each listed photo's picture and icon are of one photo.
    static void expectPairs(const std::string& when) {
        for (const bool album : {false, true}) {
            for (const std::string& name : getPhotos(album)) {
                if (name == kEmptyAlbumSlot) continue;
                const auto picture = Image::load(getPhotoPath(name));
                const auto icon = Image::load(getPhotoIconPath(name));
                ASSERT_TRUE(picture && icon) << name << " " << when;
                // The middles are compared: 80, 45 in a 160 by 90 picture and 4, 4 in an 8 by 8
                // icon. A tolerance of 12 allows for JPEG loss yet is well below the 30 between
                // one photo and the next.
                EXPECT_TRUE(looksLike(picture->at(80, 45), icon->at(4, 4), 12)) << name << " " << when;
            }
        }
    }

    std::uint8_t shade = 0;
};

TEST_F(PhotoStore, KeepsTheNewestFiveAndMovesOneIntoTheAlbum) {
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(takePhoto());
    EXPECT_FALSE(savePhotoToAlter(RenderTexture::create(8, 8))) << "too soon";
    EXPECT_THAT(getPhotos(false),
                ElementsAre("alter_2.jpg", "alter_3.jpg", "alter_4.jpg", "alter_5.jpg", "alter_1.jpg"));

    const std::string moved = contents()[1][1];
    // Frames count from 1 to 5, so 6 is refused and 4 fills the fourth entry.
    EXPECT_FALSE(setAlterAsAlbum("alter_3.jpg", 6));
    EXPECT_TRUE(setAlterAsAlbum("alter_3.jpg", 4));
    EXPECT_EQ(service<Settings>().getString("album"), "0#0#0#album_4.jpg#0");
    EXPECT_EQ(contents().back()[1], moved);
    EXPECT_FALSE(service<FileSystem>().exists(getPhotoPath("alter_3.jpg")));

    takePhoto();
    // The move left alter_3 free, so the new photo takes that name but stands last, as the newest.
    EXPECT_EQ(getPhotos(false).back(), "alter_3.jpg");
    removePhoto("album_4.jpg", true);
    EXPECT_THAT(getPhotos(true), testing::Each("0"));
}

TEST_F(PhotoStore, LosesNothingWhicheverWriteFails) {
    // Five rounds fill the list; the sixth replaces the oldest photo, which must survive each
    // failed attempt.
    for (int i = 0; i < 6; ++i) expectAllOrNothing([this] { return takePhoto(); });
    expectAllOrNothing([] { return setAlterAsAlbum("alter_2.jpg", 1); });
    // The frame is taken now, so a failed move must keep the photo in it.
    expectAllOrNothing([] { return setAlterAsAlbum("alter_3.jpg", 1); });
}

TEST_F(PhotoStore, AKillAtAnyMomentLeavesEachPhotoWithItsOwnIcon) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(takePhoto());
    // Each replaces the files of a listed photo: the sixth photo, and two moves into the same frame.
    const std::vector<std::function<bool()>> changes{[this] { return takePhoto(); },
                                                     [] { return setAlterAsAlbum("alter_2.jpg", 1); },
                                                     [] { return setAlterAsAlbum("alter_3.jpg", 1); }};
    for (const auto& change : changes) {
        // Every write fails in turn, and the game is killed before each step of the change and of its undoing.
        for (int failing = 0;; ++failing) {
            std::vector<Disk> killed;
            int writes = 0;
            service<FileSystem>().setWriteGate([&](const std::string&) {
                // Copied before the write is answered, so copy n is the folder just before write
                // n.
                killed.push_back(disk());
                return writes++ != failing;
            });
            const bool changed = change();
            service<FileSystem>().setWriteGate({});
            const Disk after = disk();
            for (std::size_t kill = 0; kill < killed.size(); ++kill) {
                putBack(killed[kill]);
                restart();
                expectPairs(fmt::format("after a kill before write {} with write {} failing", kill, failing));
            }
            putBack(after);
            restart();
            if (changed) break;
        }
    }
}

TEST_F(PhotoStore, AChangeThatALaunchCannotSettleWaitsWholeForTheNext) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(takePhoto());
    const std::vector<std::function<bool()>> changes{[this] { return takePhoto(); },
                                                     [] { return setAlterAsAlbum("alter_2.jpg", 1); }};
    // The next launch cannot settle the change; once writes work again, its lists are those of a clean settling.
    const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> faults{
        {"could not give a photo its names",
         [](const std::string& path) { return !path.ends_with(".jpg") && !path.ends_with("_icon.png"); }},
        {"could not store the settings", [](const std::string& path) { return !path.ends_with("/settings.plist"); }}};
    for (const auto& change : changes) {
        std::vector<Disk> killed;
        service<FileSystem>().setWriteGate([&](const std::string&) {
            killed.push_back(disk());
            return true;
        });
        ASSERT_TRUE(change());
        service<FileSystem>().setWriteGate({});
        const Disk after = disk();
        for (std::size_t kill = 0; kill < killed.size(); ++kill) {
            putBack(killed[kill]);
            restart();
            // What a launch without faults makes of this kill, as the measure for the faulty
            // launches below.
            const std::pair settled{getPhotos(false), getPhotos(true)};
            for (const auto& [fault, gate] : faults) {
                for (const bool relaunch : {true, false}) {
                    putBack(killed[kill]);
                    restart();
                    // The launch is asked for changes of its own all the same.
                    service<FileSystem>().setWriteGate(gate);
                    // The first look after the restart tries to settle the change and meets the
                    // gate.
                    getPhotos(false);
                    EXPECT_FALSE(takePhoto());
                    EXPECT_FALSE(setAlterAsAlbum("alter_4.jpg", 2));
                    service<FileSystem>().setWriteGate({});
                    // Without a relaunch, the same run must settle the change at its next look.
                    if (relaunch) restart();
                    const std::string when = fmt::format("after a kill before write {} and a launch that {}, at the {}",
                                                         kill, fault, relaunch ? "next launch" : "next look");
                    EXPECT_EQ(std::pair(getPhotos(false), getPhotos(true)), settled) << when;
                    expectPairs(when);
                }
            }
        }
        putBack(after);
        restart();
    }
}

TEST_F(PhotoStore, AChangeThatCanNeitherLandNorGoBackIsSettledByTheNextLook) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(takePhoto());
    ASSERT_TRUE(setAlterAsAlbum("alter_2.jpg", 1));
    // This takes the freed name alter_2, so the list is 1, 3, 4, 5, 2 and full. The next photo
    // must replace alter_1, and a move to frame 1 must replace album_1.
    ASSERT_TRUE(takePhoto());
    // Each replaces the files of a listed photo.
    const std::vector<std::pair<std::string, std::function<bool()>>> changes{
        {"alter_1.jpg", [this] { return takePhoto(); }},
        {"album_1.jpg", [] { return setAlterAsAlbum("alter_3.jpg", 1); }}};
    const Disk before = disk();
    for (const auto& [name, change] : changes) {
        const std::string picture = getPhotoPath(name);
        const std::string icon = getPhotoIconPath(name);
        using Gate = std::function<bool(const std::string&)>;
        // Once a new file has taken the photo's name, the writes that the gate refuses leave the change unable to go
        // on, and the old icon unable to go back.
        const std::vector<std::tuple<const char*, std::string, Gate>> faults{
            {"the icon landed and nothing more is written", icon, [](const std::string&) { return false; }},
            {"the icon landed and nothing more is written under the photo's names", icon,
             [&](const std::string& path) { return path != picture && path != icon; }},
            {"both landed and only pictures are written", picture,
             [](const std::string& path) { return path.ends_with(".jpg"); }}};
        for (const auto& [fault, landing, gate] : faults) {
            for (const std::string then : {"a relaunch", "a new photo", "a look at the photos"}) {
                bool landed = false;
                service<FileSystem>().setWriteGate([&](const std::string& path) {
                    // Writes pass up to and including the one to landing, which sets landed; from
                    // then on the gate decides.
                    if (!landed) return (landed = path == landing), true;
                    return gate(path);
                });
                const std::string when = fmt::format("after {} failed: {}; then {}", name, fault, then);
                EXPECT_FALSE(change()) << when;
                ASSERT_TRUE(landed) << when;
                service<FileSystem>().setWriteGate({});
                if (then == "a relaunch") {
                    restart();
                } else if (then == "a new photo") {
                    EXPECT_TRUE(takePhoto()) << when;
                } else {
                    getPhotos(false);
                }
                expectPairs(when);
                putBack(before);
                restart();
            }
        }
    }
}

TEST_F(PhotoStore, TakesNoStoredNameForAPath) {
    service<Settings>().set("alter", "../secret.jpg#alter_2.jpg#alter_9.jpg");
    service<Settings>().set("album", "/etc/passwd#0#album_3.jpg#0#x");
    EXPECT_THAT(getPhotos(false), ElementsAre("alter_2.jpg"));
    // A bad album entry becomes 0 instead of being dropped, so album_3.jpg keeps the third frame.
    EXPECT_THAT(getPhotos(true), ElementsAre("0", "0", "album_3.jpg", "0", "0"));
    EXPECT_FALSE(setAlterAsAlbum("../secret.jpg", 1));
}

}  // namespace
}  // namespace glim
