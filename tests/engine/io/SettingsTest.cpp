/*
 * Stores settings, calls restart() and reads them again, so the later values must come from the
 * files in the data folder. Two tests then spoil the storage, once with a truncated file and once
 * with refused writes.
 */
#include "engine/io/FileTest.h"
#include "engine/io/Settings.h"

namespace glim {
namespace {

using SettingsTest = FileTest;

Settings& settings() {
    return service<Settings>();
}

TEST_F(SettingsTest, ValuesKeepTheirTypesAcrossARestart) {
    EXPECT_TRUE(settings().getBool("flag", true));
    settings().set("flag", false);
    settings().set("stars", 3);
    settings().set("list", "3");
    settings().set("gone", 1);
    settings().remove("gone");
    restart();
    EXPECT_EQ(settings().getAll(), (ValueMap{{"flag", false}, {"stars", 3}, {"list", "3"}}));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndThePreviousCopyUsed) {
    settings().set("stars", 1);
    // The second store leaves the file with 1 as the previous copy, which is what remains once the
    // newer file is damaged.
    settings().set("stars", 2);
    m_data.write("settings.plist", "<plist><dict><key>sta");
    restart();

    EXPECT_EQ(settings().getInt("stars"), 1);
    EXPECT_EQ(files().read(m_data.path() + "settings.plist.damaged"), "<plist><dict><key>sta");
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(SettingsTest, ABatchIsStoredWholeOrNotAtAllWhereverTheDiskGivesOut) {
    for (int goodWrites = 0; goodWrites < 3; ++goodWrites) {
        const int before = settings().getInt("a");
        // Lets goodWrites writes through and refuses the rest. With 0 the restart brings back the
        // old pair; with 1 or 2 the batch counts as stored.
        files().setWriteGate([left = goodWrites](const std::string&) mutable { return left-- > 0; });
        const bool stored = settings().batch([&] {
            settings().set("a", before + 1);
            settings().set("b", before + 1);
        });
        EXPECT_EQ(stored, goodWrites > 0);
        EXPECT_EQ(settings().getInt("a"), before + 1);

        restart();
        EXPECT_EQ(settings().getInt("a"), stored ? before + 1 : before);
        EXPECT_EQ(settings().getInt("b"), settings().getInt("a"));
    }
}

}  // namespace
}  // namespace glim
