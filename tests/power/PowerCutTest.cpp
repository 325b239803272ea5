// These tests fork, so they have a program of their own, whose first process never opens a window.
// A long run: GLIMMERDALE_KILLS=1000 ./test -R PowerCut
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

#include "bridge/Capture.h"
#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "game/model/Model.h"
#include "game/photo/PhotoMount.h"
#include "game/progress/DataManager.h"
#include "game/progress/Photos.h"
#include "support/Effort.h"
#include "support/Player.h"

namespace glim {
namespace {

constexpr int kCrowns = 16;

/// A value that is being changed: it must be found as one of the two.
struct Change {
    std::atomic<int> from;
    std::atomic<int> to;
    /// How often a launch found the change cut short, and kept the old or the new value.
    std::atomic<int> keptOld;
    std::atomic<int> keptNew;

    bool allows(int found) const { return found == from || found == to; }
    void settle(int value) {
        if (from != to) ++(value == to ? keptNew : keptOld);
        from = to = value;
    }
};

/// What the process that saves tells the one that kills it.
struct Ledger {
    Change stars;
    Change crown;
    std::atomic<int> photos;
    std::atomic<bool> isSaving;
    /// Listed photos whose two files were read back at a launch.
    std::atomic<int> photosChecked;
    /// When above 0, the game kills itself when it is about to give that many more photos their names.
    std::atomic<int> renamesBeforeKill;
    std::atomic<int> killsBetweenRenames;
};

/// Every photo has a colour of its own, and so has its icon.
Color4 colourOfPhoto(int number) {
    return {static_cast<std::uint8_t>(number * 67), static_cast<std::uint8_t>(number * 131),
            static_cast<std::uint8_t>(number * 29 + 80), 255};
}

Color4 middleOf(const Image& picture) {
    return picture.at(picture.getWidth() / 2, picture.getHeight() / 2);
}

bool isAlike(Color4 a, Color4 b) {
    constexpr int kJpegError = 16;
    return std::abs(a.r - b.r) <= kJpegError && std::abs(a.g - b.g) <= kJpegError && std::abs(a.b - b.b) <= kJpegError;
}

/// A photo's picture takes its name after its icon has taken its own.
bool isPhotoPicture(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return (name.starts_with("alter_") || name.starts_with("album_")) && name.ends_with(".jpg");
}

class PowerCut : public testing::Test {
protected:
    PowerCut() { m_ledger->crown.settle(-1); }
    ~PowerCut() override { munmap(m_ledger, sizeof(Ledger)); }

    /// Launches the game in a new process, which exits with a failure when it finds its saves damaged.
    pid_t launch(const std::function<void(Player&, Model&)>& then) {
        m_ledger->isSaving = false;
        std::fflush(stdout);
        if (const pid_t process = fork()) return process;

        Player player({.harness = {.home = m_home.path(), .size = {160, 90}}});
        const Ref<Model> heroine = Model::create(nullptr, "yonna", true);
        checkSaves(*heroine);
        if (!HasFailure()) then(player, *heroine);
        std::fflush(stdout);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    static bool succeeds(pid_t process) {
        int status = 0;
        waitpid(process, &status, 0);
        return status == 0;
    }

    void checkSaves(const Model& heroine) {
        EXPECT_TRUE(m_ledger->stars.allows(DataManager::getTotalStars()));
        EXPECT_TRUE(m_ledger->crown.allows(heroine.getDressIndex("crown")));
        m_ledger->stars.settle(DataManager::getTotalStars());
        m_ledger->crown.settle(heroine.getDressIndex("crown"));

        EXPECT_GE(DataManager::getPhotos(false).size(), std::min(m_ledger->photos.load(), 3));
        for (const bool album : {false, true}) {
            for (const std::string& name : DataManager::getPhotos(album)) {
                if (name == DataManager::kEmptyAlbumSlot) continue;
                const auto picture = Image::load(DataManager::getPhotoPath(name));
                const auto icon = Image::load(DataManager::getPhotoIconPath(name));
                EXPECT_TRUE(picture && icon) << name;
                if (picture && icon) {
                    EXPECT_TRUE(isAlike(middleOf(*picture), middleOf(*icon))) << name << " is mixed";
                }
                ++m_ledger->photosChecked;
            }
        }
    }

    /// Wins a star, changes the crown, and keeps a photo; when there are five, one goes into the album.
    static void saveEverything(Player& player, Model& heroine, Ledger& ledger) {
        const int stars = (DataManager::getTotalStars() + 1) % 9999;
        ledger.stars.to = stars;
        DataManager::addStars(stars - ledger.stars.from, false);
        ledger.stars.from = stars;

        ledger.crown.to = stars % kCrowns + 1;
        heroine.changeDressUp("crown", ledger.crown.to, true);
        ledger.crown.from = ledger.crown.to.load();

        player.away(3);
        Texture* capture = QFUtils::captureScreen(ColorLayer::create(colourOfPhoto(stars)), true);
        if (DataManager::savePhotoToAlter(createThumbnail(*capture, {32, 24}))) ++ledger.photos;
        const auto recent = DataManager::getPhotos(false);
        if (std::ssize(recent) == DataManager::kPhotoSlots && stars % 2 == 0) {
            DataManager::setAlterAsAlbum(recent[1], stars % DataManager::kPhotoSlots + 1);
        }
        drainReleasePool();
    }

    /// Lets the game die when it is halfway through giving a photo its names.
    void dieBetweenRenames() {
        service<FileSystem>().setWriteGate([this](const std::string& path) {
            if (isPhotoPicture(path) && --m_ledger->renamesBeforeKill == 0) {
                ++m_ledger->killsBetweenRenames;
                raise(SIGKILL);
            }
            return true;
        });
    }

    /// Saves, then tries to save again under `hardship`: what was saved before must all be there, and the map must
    /// open.
    void expectToOutlast(const Callback& hardship) {
        ASSERT_TRUE(succeeds(launch([this](Player& player, Model& heroine) {
            for (int i = 0; i < 6; ++i) saveEverything(player, heroine, *m_ledger);
        })));
        EXPECT_TRUE(succeeds(launch([&](Player& player, Model& heroine) {
            EXPECT_TRUE(player.waitForScene(GameNumber::P012Main));
            hardship();
            Ledger lost{};
            for (int i = 0; i < 3; ++i) saveEverything(player, heroine, lost);
            EXPECT_EQ(lost.photos, 0);
        })));
        EXPECT_TRUE(succeeds(launch([](Player& player, Model&) { EXPECT_TRUE(player.goTo(GameNumber::P011Album)); })));
    }

    TemporaryFolder m_home;
    Ledger* m_ledger =
        new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger{};
};

TEST_F(PowerCut, AKillInTheMiddleOfSavingLeavesTheOldStateOrTheNew) {
    Random random;
    for (int kills = effortFrom("GLIMMERDALE_KILLS", 12); kills > 0; --kills) {
        // Every other launch dies between a photo's two renames, the others at a moment of chance.
        const bool betweenRenames = kills % 2 == 0;
        m_ledger->renamesBeforeKill = betweenRenames ? random.between(1, 6) : 0;
        const pid_t process = launch([this](Player& player, Model& heroine) {
            if (m_ledger->renamesBeforeKill > 0) dieBetweenRenames();
            for (;; m_ledger->isSaving = true) saveEverything(player, heroine, *m_ledger);
        });
        if (betweenRenames) {
            int status = 0;
            waitpid(process, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the game found its saves damaged";
            continue;
        }
        while (!m_ledger->isSaving) {
            ASSERT_EQ(waitpid(process, nullptr, WNOHANG), 0) << "the game found its saves damaged";
            usleep(500);
        }
        usleep(random.below(40'000));
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    EXPECT_TRUE(succeeds(launch([](Player& player, Model&) { EXPECT_TRUE(player.goTo(GameNumber::P011Album)); })));
    const Ledger& seen = *m_ledger;
    std::printf(
        "cut short: stars %d (old kept %d, new %d), crown %d (old %d, new %d); kills between a photo's renames "
        "%d; photos read back %d\n",
        seen.stars.keptOld + seen.stars.keptNew, seen.stars.keptOld.load(), seen.stars.keptNew.load(),
        seen.crown.keptOld + seen.crown.keptNew, seen.crown.keptOld.load(), seen.crown.keptNew.load(),
        seen.killsBetweenRenames.load(), seen.photosChecked.load());
}

TEST_F(PowerCut, AFullDiskCostsNothingThatWasSaved) {
    expectToOutlast([] {
        // Every write now stops short after a few bytes.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit few{40, 40};
        setrlimit(RLIMIT_FSIZE, &few);
    });
}

TEST_F(PowerCut, AFileSystemThatFillsUpCostsNothingThatWasSaved) {
    // A small file system of the test's own, seen by no other process.
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "a file system of its own needs a mount namespace";
    }
    ASSERT_EQ(mount("tmpfs", m_home.path().c_str(), "tmpfs", 0, "size=4m"), 0);
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{m_home.path()};

    const std::string filler = m_home.path() + "filler";
    expectToOutlast([&filler] {
        const int file = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(file, 0);
        static const std::array<char, 65536> kBlock{};
        for (std::size_t size = kBlock.size(); size > 0; size /= 2) {
            while (write(file, kBlock.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        EXPECT_EQ(errno, ENOSPC);
        close(file);
    });
}

TEST_F(PowerCut, AReadOnlyFolderCostsNothingThatWasSaved) {
    const std::string data = m_home.path() + "data";
    expectToOutlast([&data] {
        constexpr uid_t kNobody = 65534;
        chmod(data.c_str(), 0555);
        // Permissions do not bind root.
        if (geteuid() == 0) {
            EXPECT_EQ(setuid(kNobody), 0);
        }
    });
    chmod(data.c_str(), 0755);
}

}  // namespace
}  // namespace glim
