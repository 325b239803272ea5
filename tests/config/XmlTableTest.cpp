/*
 * Tests how an XML table file becomes keyed rows, how attribute text converts to numbers and
 * booleans, and how the message table picks its file by language. The fixture adds a temporary
 * folder to the file system's search paths, so the tests write a file there and load it through
 * the real code. The message test also covers caching: loaded rows stay until Release().
 */
#include <gtest/gtest.h>

#include "config/MessageTemplate.h"
#include "config/XmlTable.h"
#include "engine/io/FileSystem.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

namespace glim {
namespace {

class XmlTables : public EngineTest {
protected:
    XmlTables() { service<FileSystem>().addSearchPath(m_files.path(), true); }

    // Each call overwrites the same table.xml, so a test can parse many texts in a row and gets a
    // separate table for each.
    XmlTable parsed(std::string_view xml) {
        XmlTable table;
        table.parse(m_files.write("table.xml", xml));
        return table;
    }

    TemporaryFolder m_files;
};

TEST_F(XmlTables, RowsAreKeyedByTheirFirstAttribute) {
    // One row out of five candidates survives. "outside" is not under XML_TABLE, "deep" is nested
    // inside a row, the second "k" loses to the first, and the element without attributes has no
    // key. The name of the first attribute does not matter: here it is "z".
    const XmlTable table = parsed(R"(<OTHER><row id="outside"/></OTHER>
        <XML_TABLE><a z="k" v="1 &lt; 2"><deep id="deep"/></a><b id="k" v="later"/><bare/></XML_TABLE>)");
    ASSERT_EQ(table.queryAttributes()->size(), 1u);
    EXPECT_EQ(table.queryAttribute("k")->convertToString("v"), "1 < 2");
    EXPECT_EQ(table.queryAttribute("deep"), nullptr);
}

// Conversion reads the longest numeric beginning and ignores the rest, giving 0 when there is
// none. The integer stops at a point or exponent, so "0.5e1" is 0 as an int but 5 as a float. The
// boolean is true for exactly "true" or a nonzero integer, which makes "0.5e1" false and "2.5"
// true.
TEST_F(XmlTables, ValuesConvertByWhatTheyBeginWith) {
    const struct {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    } cases[] = {{"12ab", 12, 12, true}, {" -3", -3, -3, true}, {"2.5", 2, 2.5f, true},    {"0.5e1", 0, 5, false},
                 {"true", 0, 0, true},   {"TRUE", 0, 0, false}, {"", 0, 0, false},         {"0x1A", 0, 0, false},
                 {"inf", 0, 0, false},   {"nan", 0, 0, false},  {" +.5e", 0, 0.5f, false}, {"-4.e+2x", -4, -400, true},
                 {"1e-", 1, 1, true}};
    for (const auto& [text, asInt, asFloat, asBool] : cases) {
        const XmlTableAttributes row{{{"v", text}}};
        EXPECT_EQ(row.convertToInt("v"), asInt) << text;
        EXPECT_EQ(row.convertToFloat("v"), asFloat) << text;
        EXPECT_EQ(row.convertToBool("v"), asBool) << text;
        EXPECT_EQ(row.convertToString("absent"), "");
    }
}

TEST_F(XmlTables, AFileCutOffAnywhereGivesNoRows) {
    const std::string_view xml = R"(<?xml version="1.0"?><XML_TABLE><row Key="a" Text="&#x661F;"/></XML_TABLE>)";
    // Tries each proper prefix, from the empty file to one lacking just the last ">". Even a cut
    // after the complete row must give nothing, so rows count only once the whole document has
    // parsed.
    for (size_t length = 0; length < xml.size(); ++length) {
        EXPECT_TRUE(parsed(xml.substr(0, length)).queryAttributes()->empty()) << length;
    }
    EXPECT_EQ(parsed(xml).queryAttribute("a")->convertToString("Text"), "星");
}

TEST_F(XmlTables, MessagesComeFromTheFileOfTheLanguage) {
    using Messages = ConfigDataTemplateXml<MessageTemplate>;
    // The row is found by "hi", although Id is its first attribute: messages are keyed by Key,
    // unlike the plain table above.
    m_files.write("configXml/MessageTemplate.xml", R"(<XML_TABLE><row Id="7" Key="hi" Text="Hello"/></XML_TABLE>)");
    m_files.write("configXml/MessageTemplate_Korean.xml", R"(<XML_TABLE><row Key="hi" Text="안녕"/></XML_TABLE>)");

    // French has no file of its own here and gets the unsuffixed one. Chinese gets no rows at all,
    // not even those of that file.
    ConfigLanguageSetting::instance()->setCurLanguage(Language::French);
    EXPECT_EQ(Messages::getRow("hi")->text, "Hello");
    ConfigLanguageSetting::instance()->setCurLanguage(Language::Chinese);
    EXPECT_TRUE(Messages::all().empty());
    ConfigLanguageSetting::instance()->setCurLanguage(Language::Korean);
    EXPECT_EQ(Messages::getRow("hi")->text, "안녕");

    // Emptying the file changes nothing while the table is loaded; after Release() the next lookup
    // reads it again and finds no row.
    m_files.write("configXml/MessageTemplate_Korean.xml", "<XML_TABLE/>");
    EXPECT_TRUE(Messages::getRow("hi"));
    Messages::Release();
    EXPECT_FALSE(Messages::getRow("hi"));
}

}  // namespace
}  // namespace glim
