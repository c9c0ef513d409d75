/*
 * Feeds property list text to the reader and inspects the tree of values that comes back. A
 * well-formed document gives typed values reached by key or by position; a broken one gives an
 * empty value, with nothing of what was read before the fault. Most fragments get the same header
 * and outer element, so that a case differs only in its body.
 */
#include "engine/plist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::parsePlist;
using eng::PlistValue;

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE plist>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(PlistReader, ReadsNestedValuesOfEveryKind) {
    const PlistValue root = parsePlist(wrap(R"(
        <!-- a comment between values -->
        <dict>
          <key>name</key><string>Tom &amp; &lt;Jerry&gt; &#65;&#x42; &quot;q&quot; &apos;</string>
          <key>real</key><real>-2.5e1</real>
          <key>count</key><integer>42</integer>
          <key>yes</key><true/>
          <key>no</key><false/>
          <key>blank</key><string/>
          <key>list</key><array><integer>1</integer><dict><key>x</key><real>3</real></dict><array/></array>
          <key>real</key><real>7</real>
          <key>cdata</key><string><![CDATA[a<b]]></string>
        </dict>)"));
    ASSERT_EQ(root.kind(), PlistValue::Kind::Dict);
    EXPECT_EQ(root.find("name")->text(), "Tom & <Jerry> AB \"q\" '");
    EXPECT_DOUBLE_EQ(root.find("real")->number(), 7.0) << "the last of repeated keys wins";
    EXPECT_DOUBLE_EQ(root.find("count")->number(), 42.0);
    EXPECT_DOUBLE_EQ(root.find("yes")->number(), 1.0);
    // The fallback of -1 shows that false is a number of its own: a value without one would give
    // -1 back.
    EXPECT_DOUBLE_EQ(root.find("no")->number(-1.0), 0.0);
    // A self-closed string is an empty string, not a missing value.
    EXPECT_EQ(root.find("blank")->kind(), PlistValue::Kind::String);
    EXPECT_EQ(root.find("cdata")->text(), "a<b");
    EXPECT_EQ(root.find("missing"), nullptr);

    const PlistValue* list = root.find("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items().size(), 3u);
    EXPECT_DOUBLE_EQ(list->items()[1].find("x")->number(), 3.0);
    EXPECT_EQ(list->items()[2].kind(), PlistValue::Kind::Array);
    EXPECT_TRUE(list->items()[2].items().empty());
    EXPECT_EQ(list->find("x"), nullptr) << "an array has no keys";
}

TEST(PlistReader, NumbersFromStringsOnlyWhenWhollyNumeric) {
    // Spaces around the number are passed over, but 12px is not cut down to 12: text that is not
    // wholly a number gives the caller's fallback.
    const PlistValue root = parsePlist(
        wrap("<dict><key>a</key><string> 12.5 </string><key>b</key><string>12px</string></dict>"));
    EXPECT_DOUBLE_EQ(root.find("a")->number(-1), 12.5);
    EXPECT_DOUBLE_EQ(root.find("b")->number(-1), -1);
}

TEST(PlistReader, MalformedInputGivesAnEmptyValue) {
    const std::string junk(5000, '\0');
    // These 5000 arrays are balanced, so depth alone is what gets them refused; a reader that
    // calls itself for each level could otherwise run out of stack.
    std::string nested;
    for (int i = 0; i < 5000; ++i) nested += "<array>";
    for (int i = 0; i < 5000; ++i) nested += "</array>";
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"nothing", ""},
        {"plain text", "hello"},
        {"unclosed dict", wrap("<dict><key>a</key><real>1</real>")},
        {"mismatched close", wrap("<dict><key>a</key><real>1</integer></dict>")},
        {"key without value", wrap("<dict><key>a</key></dict>")},
        {"value without key", wrap("<dict><real>1</real></dict>")},
        {"unknown element", wrap("<dict><key>a</key><colour>red</colour></dict>")},
        {"not a number", wrap("<dict><key>a</key><real>fast</real></dict>")},
        {"infinite number", wrap("<dict><key>a</key><real>inf</real></dict>")},
        {"text between values", wrap("<dict><key>a</key>stray<real>1</real></dict>")},
        {"element inside a string", wrap("<string>a<b/></string>")},
        {"two values in the plist", wrap("<real>1</real><real>2</real>")},
        {"two documents", "<plist><real>1</real></plist><plist/>"},
        {"integer beyond 64 bits", wrap("<integer>1e20</integer>")},
        {"negative integer beyond 64 bits", wrap("<integer>-9.3e18</integer>")},
        {"unterminated comment", "<plist><!-- <dict/></plist>"},
        {"unterminated tag", "<plist><dict"},
        {"missing plist close", "<plist version=\"1.0\"><dict/>"},
        {"nested beyond reason", wrap(nested)},
        {"binary junk", junk},
    };
    for (const auto& c : cases) {
        // The unclosed dict holds a complete pair for a, yet it is dropped with the rest: no
        // half-read document comes back.
        EXPECT_TRUE(parsePlist(c.xml).empty()) << c.what;
    }
}

TEST(PlistReader, IntegersAreWholeNumbersThatSixtyFourBitsHold) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"42", 42}, {"-7", -7}, {"12.7", 12}, {"-12.7", -12}, {"9.2e18", 9.2e18}};
    // The fraction is cut towards zero, not rounded down: -12.7 gives -12, not -13. A signed
    // 64-bit integer ends near 9.22e18, so 9.2e18 still fits.
    for (const auto& c : cases) {
        const PlistValue v = parsePlist(wrap(std::string("<integer>") + c.text + "</integer>"));
        ASSERT_EQ(v.kind(), PlistValue::Kind::Integer) << c.text;
        EXPECT_DOUBLE_EQ(v.number(), c.expected) << c.text;
    }
}

TEST(PlistReader, EntitiesXmlDoesNotDefineStayAsWritten) {
    // The second has no closing semicolon, so it is not a reference at all and comes back as text
    // too.
    for (const char* text : {"&nbsp;", "&amp"}) {
        const PlistValue v = parsePlist(wrap(std::string("<string>") + text + "</string>"));
        EXPECT_EQ(v.text(), text);
    }
}

TEST(PlistReader, MissingFileGivesAnEmptyValue) {
    // A file that is not there looks to the caller like a malformed one, so one check of empty()
    // covers both.
    EXPECT_TRUE(eng::readPlistFile(CHAAT_TEST_DATA "/engine/no-such-file.plist").empty());
}

}  // namespace
