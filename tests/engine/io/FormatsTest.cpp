/*
 * Feeds the property list and JSON readers literal texts, or files in the fixture's folders, and
 * compares the values that come back. Malformed text must give an empty result and one log line
 * per loader, collected through the fixture's Monitor. Two inputs nest 100000 and 500000 levels
 * deep, where a reader that called itself for each level could run out of stack.
 */
#include <climits>

#include "engine/io/FileTest.h"
#include "engine/io/Json.h"
#include "engine/io/Plist.h"

namespace glim {
namespace {

using testing::ElementsAre;
using FormatsTest = FileTest;

TEST_F(FormatsTest, APlistKeepsEveryTypeAndAwkwardTexts) {
    // Picks values that text easily confuses: 2.0 beside whole numbers, the string "7" beside a
    // number, and strings with outer spaces or markup characters.
    const ValueMap root{{"int", -3},
                        {"real", 0.1},
                        {"whole real", 2.0},
                        {"no", false},
                        {"texts", ValueVector{"", "  ", " <a> & \"尤娜\" ", "7"}},
                        {"nested", ValueMap{{"yes", true}, {"empty", ValueVector{}}}}};
    ASSERT_TRUE(savePlist(root, m_data.path() + "a.plist"));
    EXPECT_EQ(loadPlist(m_data.path() + "a.plist"), root);
}

TEST_F(FormatsTest, APlistMayHaveADoctypeAndNumbersOutOfRange) {
    const auto root = parsePlist(R"(<?xml version="1.0"?><!DOCTYPE plist PUBLIC "a" "b">
        <plist><dict><key>big</key><integer>99999999999</integer><key>text</key><string>2.5</string></dict></plist>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(valueAt(*root, "big").asInt(), INT_MAX);
    EXPECT_EQ(valueAt(*root, "text").asFloat(), 2.5f);
    EXPECT_TRUE(valueAt(*root, "text")["none"].isNull());
}

TEST_F(FormatsTest, ABadFileGivesNothingAndOneLine) {
    std::string deep = "<plist><dict><key>a</key>";
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (const std::string& text :
         std::vector<std::string>{"", "{\"a\": [1, 2", "{} x", "<plist><dict><key>a</key>", "<plist><array/></plist>",
                                  "<plist><dict><key>a</key></dict></plist>",
                                  "<plist><dict><key>a</key><real>x</real></dict></plist>", deep}) {
        m_pack.write("bad", text);
        m_log.clear();
        // The second loader runs because the first result is false, which puts the two log lines
        // in this order.
        EXPECT_FALSE(loadPlist("bad") || JsonDocument::load("bad")) << text.substr(0, 60);
        EXPECT_THAT(m_log, ElementsAre("bad: not a property list", "bad: not JSON"));
    }
}

TEST_F(FormatsTest, JsonKeepsOrderAndDuplicatesAndFindsTheFirstKeyInAnyCase) {
    const auto document = JsonDocument::parse(R"({"z": 1, "Name": "first", "a": [true, 1e300], "name": "second"})");
    const Json root = document.root();

    std::vector<std::string_view> keys;
    for (const Json member : root) keys.push_back(member.key());
    EXPECT_THAT(keys, ElementsAre("z", "Name", "a", "name"));
    EXPECT_EQ(root["name"].asString(), "first");
    EXPECT_EQ(root["a"].at(0).asInt(), 1);
    // 1e300 is clamped to INT_MAX. Index 2 below is past the two elements, and a lookup in that
    // missing value still reaches the fallback 7.
    EXPECT_EQ(root["a"].at(1).asInt(), INT_MAX);
    EXPECT_EQ(root["a"].at(2)["x"].asFloat(7), 7);
    EXPECT_EQ(root["z"].asString("fallback"), "fallback");
}

TEST_F(FormatsTest, DeepJsonDoesNotOverflowTheStack) {
    EXPECT_TRUE(JsonDocument::parse(std::string(500000, '[') + std::string(500000, ']')));
}

}  // namespace
}  // namespace glim
