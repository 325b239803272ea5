/*
 * Checks the tables of configuration rows and the language setting that selects their content.
 * Fruit is a small row type whose table is filled on demand, with the language's name as each
 * note, so a lookup shows which language filled it. Reading under another language fills the table
 * again.
 */
#include <gtest/gtest.h>

#include "config/ConfigDataTemplate.h"
#include "config/SoundTemplate.h"
#include "engine/io/Settings.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

struct Fills {
    int count = 0;
};

struct Fruit {
    std::string key;
    std::string note;

    static void InitData() {
        // The function given here runs when a table has to be filled, not on every lookup, and the
        // counter tells the two apart.
        ConfigDataTemplate<Fruit>::makeCurrent([](ConfigDataTemplate<Fruit>& table) {
            ++service<Fills>().count;
            for (auto key : {"plum:b", "plum:2", "plums:1", "plum", "pear:1"}) table.insert({key, table.language()});
            // The key is already taken, so this row is dropped and the table stays at five.
            table.insert({"plum", "too late"});
        });
    }
};

using Fruits = ConfigDataTemplate<Fruit>;
using ConfigTable = EngineTest;

void speak(Language language) {
    ConfigLanguageSetting::instance()->setCurLanguage(language);
}

std::string keysOf(const std::string& group) {
    std::string keys;
    for (const Fruit* fruit : Fruits::Lis(group)) keys += fruit->key + " ";
    return keys;
}

TEST_F(ConfigTable, FillsOnceForEachLanguageAndKeepsTheFirstRowOfAKey) {
    speak(Language::English);
    EXPECT_EQ(Fruits::getRow("plum")->note, "English");
    EXPECT_EQ(Fruits::getRow("apple"), nullptr);
    EXPECT_EQ(Fruits::all().size(), 5u);
    EXPECT_EQ(service<Fills>().count, 1);

    speak(Language::French);
    EXPECT_EQ(Fruits::getRow("plum")->note, "French");
    EXPECT_EQ(service<Fills>().count, 2);
}

TEST_F(ConfigTable, ListsGroupsByWholeSegmentsInKeyOrder) {
    // A group is the key itself or the key followed by a colon, which leaves out "plums:1". Rows
    // come in key order, not in the order of insertion.
    EXPECT_EQ(keysOf("plum"), "plum plum:2 plum:b ");
    EXPECT_EQ(keysOf("plum:"), keysOf("plum"));
    EXPECT_EQ(keysOf("plu"), "");
    EXPECT_EQ(keysOf(""), "");
}

TEST_F(ConfigTable, OnlyChineseHasItsOwnSounds) {
    using Sounds = ConfigDataTemplate<SoundTemplate>;
    speak(Language::Chinese);
    EXPECT_EQ(Sounds::getRow("Home:041")->duration, 8);
    // Chinese has this row with no file named, while Dutch has no such row at all.
    EXPECT_EQ(Sounds::getRow("P006:023")->files, "");

    speak(Language::Dutch);
    EXPECT_EQ(Sounds::getRow("Home:041")->duration, 0);
    EXPECT_EQ(Sounds::getRow("P006:008")->duration, 4);
    EXPECT_EQ(Sounds::getRow("P003:012")->files, "sound/P003_011.mp3");
    EXPECT_EQ(Sounds::getRow("P006:023"), nullptr);
}

TEST_F(ConfigTable, TheLanguageIsTheStoredOneOrElseTheDevices) {
    // A setting object made on the spot reads the stored value afresh; here nothing is stored yet.
    EXPECT_EQ(ConfigLanguageSetting().getCurLanguage(), getDeviceLanguage());
    speak(Language::Korean);
    EXPECT_EQ(service<Settings>().getInt("LanguageType"), 8);
    EXPECT_EQ(ConfigLanguageSetting().getCurLanguageName(), "Korean");

    service<Settings>().set("LanguageType", 99);
    // The shared instance holds the language it has read, so it must be released before the stored
    // 99 is noticed. An unknown number is named "Default".
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Default");
}

}  // namespace
}  // namespace glim
