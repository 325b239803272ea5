/*
 * Checks lookup, writing, renaming and removal against real temporary folders. Names are resolved
 * through the search paths first and the root last, and answers may be remembered, so tests ask
 * before and after a change. A full disk is imitated by lowering the process's file size limit.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/io/FileTest.h"

namespace glim {
namespace {

using testing::ElementsAre;
using testing::Optional;
using FileSystemTest = FileTest;

TEST_F(FileSystemTest, SearchPathsComeBeforeTheRootEvenForNamesAlreadyFound) {
    m_pack.write("a.txt", "plain");
    m_pack.write("b.txt", "only plain");
    m_pack.write("zh/a.txt", "translated");
    m_pack.write("first/a.txt", "first");

    EXPECT_EQ(files().read("a.txt"), "plain");
    // "a.txt" was already found in the root, so adding a path has to discard that answer.
    files().addSearchPath("zh");
    EXPECT_EQ(files().read("a.txt"), "translated");
    EXPECT_EQ(files().read("b.txt"), "only plain");
    // The flag puts this path before "zh".
    files().addSearchPath("first/", true);
    EXPECT_EQ(files().read("a.txt"), "first");

    for (const char* name : {"", "zh", "none.txt", "/a.txt"}) EXPECT_FALSE(files().exists(name) || files().read(name));
    // The system would read such a name only up to its NUL, which makes it another file's.
    for (const std::string& name : {std::string("a.txt\0.png", 10), m_pack.path() + std::string("a.txt\0", 6)})
        EXPECT_FALSE(files().exists(name) || files().read(name) || !files().fullPath(name).empty());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(FileSystemTest, ExistenceFollowsWritesRenamesAndRemovals) {
    files().addSearchPath(m_data.path());
    // Asking first matters: a remembered "no" must not outlive the write.
    EXPECT_FALSE(files().exists("a"));
    ASSERT_TRUE(files().write(m_data.path() + "a", std::string("x\0y", 3)));
    EXPECT_EQ(files().read("a"), std::string("x\0y", 3));
    ASSERT_TRUE(files().rename(m_data.path() + "a", m_data.path() + "b"));
    EXPECT_FALSE(files().exists("a"));
    EXPECT_TRUE(files().exists("b"));
    EXPECT_TRUE(files().remove(m_data.path() + "b"));
    EXPECT_FALSE(files().exists("b"));
}

TEST_F(FileSystemTest, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFile) {
    const std::string path = m_data.write("save", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, so it can be raised again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write return an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files().write(path, std::string(1000, 'n'));
    // The limit holds for the whole process, so it is lifted before the checks run.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files().read(path), "old");
    // No half-written or temporary file may be left beside the old one.
    EXPECT_THAT(FileSystem::listFiles(m_data.path()), Optional(ElementsAre("save")));
    EXPECT_EQ(m_log.size(), 1u);
}

}  // namespace
}  // namespace glim
