/*
 * Checks the string helpers that split lists, build and take apart file names, and read the
 * number, position and colour notations of content files. The cases dwell on short or odd input.
 */
#include <gmock/gmock.h>

#include "bridge/Files.h"
#include "bridge/Strings.h"

namespace glim {
namespace {

using namespace QFUtils;
using testing::ElementsAre;

TEST(Strings, SplitCountsARunOfDelimitersOnce) {
    // Each character of the second argument is a delimiter of its own.
    EXPECT_THAT(split("a,|b|", ",|"), ElementsAre("a", "b"));
    EXPECT_THAT(split(",a", ","), ElementsAre("", "a"));
    EXPECT_THAT(split("", ","), ElementsAre(""));
}

TEST(Strings, NamesAreBuiltAndTakenApart) {
    // A replacement is searched again, so "aaaa" shrinks to "a", unless it contains the sought
    // text, which would never end. Suffixes are sought after the last slash. A list of 9 names
    // from 3 ends at 3 + 9 - 1 = 11.
    const std::pair<std::string, const char*> table[] = {
        {replace("a-a", "a", "b"), "b-a"},
        {replaceAll("aaaa", "aa", "a"), "a"},
        {replaceAll("%s and %s", "%s", "<%s>"), "<%s> and <%s>"},
        {stringAddInt("part", 7, 3), "part007"},
        {stringAddInt("part", -7, 0), "part-7"},
        {stringAddInt("", 7, 10), "         7"},
        {createFileName("a", 3, 2, "%s%n.jpg"), "a03%s%n.jpg"},
        {createFileNameSuffix("frame", 3, 12, 2), "frame03-12.png"},
        {createFileList("f", 3, 9, 2).back(), "f11.png"},
        {removeFileSuffix("img/b_x_y.png", "_"), "img/b_x.png"},
        {removeFileSuffix("img_a/b.png", "_"), "img_a/b.png"},
        {removeFileSuffix("a.b_c", "_"), "a.b"},
        {addFileSuffix("img/a_old.png", "_", "sel"), "img/a_sel.png"},
        {addFileSuffix("readme", "_", 2), "readme"},
        {getFilePath("a/b/c.png") + getFilePath("d.png"), "a/b/"},
        {getFileName("a/b/c.png") + getFileName("d.png"), "c.pngd.png"},
    };
    for (const auto& [actual, expected] : table) EXPECT_EQ(actual, expected);
    EXPECT_EQ(getFileNameNo("photos/12.png"), 12);
    // The number is read only after a slash.
    EXPECT_EQ(getFileNameNo("12.png"), -1);
}

TEST(Strings, TheNotationsOfContentFilesAreRead) {
    std::vector<int> numbers;
    for (const char* list : {"3, 10,2,", "", "1,,2", ",5"}) parseIntString(list, numbers);
    // Results are appended, and an empty item counts as 0 and ends its list, so "1,,2" gives 1 and
    // 0.
    EXPECT_THAT(numbers, ElementsAre(3, 10, 2, 1, 0, 0));

    float x = 0;
    float y = 0;
    parsePositionString("{12.5, -3}", x, y);
    // Without a comma both numbers keep their earlier values.
    parsePositionString("{no comma}", x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(12.5f, -3.0f));
    parsePositionString(",", x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0.0f, 0.0f));

    // 256 does not fit a byte and wraps to 0.
    EXPECT_EQ(parseColorString("255|128|256"), (Color3{255, 128, 0}));
    EXPECT_EQ(parseColorString("1|2"), kBlack);
}

}  // namespace
}  // namespace glim
