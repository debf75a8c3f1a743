/*
 * Checks the parser that turns XML property lists into a tree of PlistValue, with good, damaged,
 * truncated and too deeply nested input. One complete sheet is held both as XML text and as a tree
 * built by hand, and the two must compare equal after a read through the asset lookup. Failures
 * are checked through two forms of parse: one fills an error string for the caller, the other
 * writes a line to standard error. Both answer an empty optional, not a partly built tree.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using engine::PlistReader;
using engine::PlistValue;

// The text ends with a newline after the closing tag, which the truncation test has to leave out.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <!-- frames of one sheet -->
    <key>frames</key>
    <dict>
        <key>cowboy_01.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{64,128}}</string>
            <key>rotated</key><true/>
            <key>offset</key><real>-1.5</real>
        </dict>
    </dict>
    <key>order</key>
    <array>
        <integer>3</integer>
        <integer> -42 </integer>
        <integer>+7</integer>
        <real>1e3</real>
        <false/>
        <string/>
        <string>  spaced &amp; &lt;escaped&gt;  </string>
        <array/>
    </array>
    <key>created</key><date>2013-05-01T12:00:00Z</date>
    <key>blob</key><data>
        AAEC
    </data>
    <key>big</key><integer>-9223372036854775808</integer>
</dict>
</plist>
)";

// Spells out the conversions the parser must make. Spaces around the integer -42 and the data text
// are trimmed, but those inside a string are kept and its entities resolved. Dates and data have
// no kind of their own: both become strings, and the data stays in its encoded form. An empty
// string element is an empty string, not a missing value.
PlistValue expectedSheet()
{
    PlistValue::Dict frame{
        {"frame", PlistValue("{{2,4},{64,128}}")},
        {"rotated", PlistValue(true)},
        {"offset", PlistValue(-1.5)},
    };
    PlistValue::Dict frames{{"cowboy_01.png", PlistValue(frame)}};
    PlistValue::Array order{
        PlistValue(3),       PlistValue(-42),       PlistValue(7),
        PlistValue(1000.0),  PlistValue(false),     PlistValue(""),
        PlistValue("  spaced & <escaped>  "),       PlistValue(PlistValue::Array{}),
    };
    return PlistValue(PlistValue::Dict{
        {"frames", PlistValue(frames)},
        {"order", PlistValue(order)},
        {"created", PlistValue("2013-05-01T12:00:00Z")},
        {"blob", PlistValue("AAEC")},
        {"big", PlistValue(std::numeric_limits<std::int64_t>::min())},
    });
}

TEST(PlistReaderTest, ReadsEveryKindOfValueFromAnAsset)
{
    TempDirectory temp;
    temp.write("Sheets/cowboy.plist", kSheet);
    engine::FileUtils::getInstance()->setAssetRoot(temp.path().string());

    const std::optional<PlistValue> sheet = PlistReader::readFile("Sheets/cowboy.plist");
    // Reset before the first fatal assertion, which would leave the test early and keep the shared
    // instance pointed at the temporary directory.
    engine::FileUtils::getInstance()->setAssetRoot("");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(*sheet, expectedSheet());

    // find answers a pointer, null for a missing key, so the chained call relies on "frames" being
    // present.
    const PlistValue* frame = sheet->find("frames")->find("cowboy_01.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->find("frame")->asString(), "{{2,4},{64,128}}");
    EXPECT_TRUE(frame->find("rotated")->asBool());
    EXPECT_EQ(frame->find("missing"), nullptr);
    EXPECT_EQ(sheet->find("order")->asArray().size(), 8u);
}

TEST(PlistReaderTest, ValuesConvertBetweenNumberKinds)
{
    struct Case {
        PlistValue value;
        std::int64_t asInt;
        double asReal;
        bool asBool;
    };
    // Reals are cut toward zero, so -2.9 gives -2, and those beyond 64 bits stop at the nearest
    // limit. NaN gives the integer 0. A string converts to a number only as a whole: "42" gives 42
    // but "12 monkeys" gives 0. As a bool, "42" is false although the number 7 is true.
    const Case cases[] = {
        {PlistValue(7), 7, 7.0, true},
        {PlistValue(2.9), 2, 2.9, true},
        {PlistValue(-2.9), -2, -2.9, true},
        {PlistValue(1e300), std::numeric_limits<std::int64_t>::max(), 1e300, true},
        {PlistValue(-1e300), std::numeric_limits<std::int64_t>::min(), -1e300, true},
        {PlistValue(std::numeric_limits<double>::quiet_NaN()), 0, 0, true},
        {PlistValue(0.0), 0, 0.0, false},
        {PlistValue(true), 1, 1.0, true},
        {PlistValue("42"), 42, 42.0, false},
        {PlistValue("2.5"), 2, 2.5, false},
        {PlistValue("true"), 0, 0.0, true},
        {PlistValue("12 monkeys"), 0, 0.0, false},
        {PlistValue(PlistValue::Array{PlistValue(1)}), 0, 0.0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // NaN is unequal even to itself, so the comparison below could not succeed; such a case
        // ends after its integer check.
        if (c.value.isReal() && std::isnan(c.value.asReal()))
            continue;
        EXPECT_DOUBLE_EQ(c.value.asReal(), c.asReal);
        EXPECT_EQ(c.value.asBool(), c.asBool);
    }

    // Asking a value for a kind it does not hold answers an empty container, an empty string or
    // null.
    const PlistValue array(PlistValue::Array{PlistValue("a")});
    EXPECT_TRUE(array.asDict().empty());
    EXPECT_EQ(array.asString(), "");
    EXPECT_EQ(array.find("a"), nullptr);
    EXPECT_TRUE(PlistValue(5).asArray().empty());
}

std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

TEST(PlistReaderTest, DamagedInputAnswersNothingWithOneLogLine)
{
    struct Case {
        std::string text;
        const char* reason; // part of the error
    };
    // The first five texts are given whole because their fault is in the XML or the root element;
    // the others are wrapped by plist(). 9223372036854775808 is one above the largest 64-bit
    // integer, and 1e999 is refused, not read as infinity. In the case with two keys, the second
    // stands where a value belongs and so is reported as an unknown element.
    const Case cases[] = {
        {"", "malformed XML"},
        {"not xml at all", "malformed XML"},
        {"<plist><dict></plist>", "malformed XML"},
        {"<plist><array></dict></plist>", "malformed XML"},
        {"<dict/>", "not <plist>"},
        {plist(""), "no value"},
        {plist("<true/><false/>"), "more than one value"},
        {plist("<dict><key>a</key></dict>"), "without a value"},
        {plist("<dict><string>x</string></dict>"), "where a <key> belongs"},
        {plist("<dict><key>a</key><key>b</key></dict>"), "unknown element <key>"},
        {plist("<dict>loose<key>a</key><true/></dict>"), "text inside <dict>"},
        {plist("<array>loose</array>"), "text inside <array>"},
        {plist("<integer>12x</integer>"), "not a 64-bit integer"},
        {plist("<integer>9223372036854775808</integer>"), "not a 64-bit integer"},
        {plist("<integer></integer>"), "not a 64-bit integer"},
        {plist("<integer>1.5</integer>"), "not a 64-bit integer"},
        {plist("<real>abc</real>"), "not a number"},
        {plist("<real>1e999</real>"), "not a number"},
        {plist("<string><b/></string>"), "element <b> inside <string>"},
        {plist("<true>yes</true>"), "<true> holds text"},
        {plist("<nil/>"), "unknown element <nil>"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PlistReader::parse(c.text, error).has_value()) << c.text;
        // Matches only part of the message, so the rest of its wording may change without breaking
        // the table.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;

        testing::internal::CaptureStderr();
        EXPECT_FALSE(PlistReader::parse(c.text).has_value());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

TEST(PlistReaderTest, EveryTruncationOfAGoodFileIsRefused)
{
    const std::string text = kSheet;
    // One past the closing tag. Were the final newline counted, the prefix lacking only that
    // newline would be a complete file and would parse.
    const std::size_t end = text.rfind("</plist>") + std::string("</plist>").size();
    ASSERT_TRUE(PlistReader::parse(text.substr(0, end)).has_value());
    // Captured around the whole loop to keep one log line for each refused prefix out of the test
    // output.
    testing::internal::CaptureStderr();
    for (std::size_t length = 0; length < end; ++length)
        EXPECT_FALSE(PlistReader::parse(text.substr(0, length)).has_value()) << length;
    testing::internal::GetCapturedStderr();
}

// Wraps one integer in depth containers: nested(2, "array") gives two opening array tags, the
// integer and two closing tags, inside a plist. A dict level also needs a key before its child.
std::string nested(int depth, const std::string& tag)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += tag == "dict" ? "<dict><key>k</key>" : "<" + tag + ">";
    text += "<integer>1</integer>";
    for (int i = 0; i < depth; ++i)
        text += "</" + tag + ">";
    return plist(text);
}

TEST(PlistReaderTest, DeepNestingIsAParseError)
{
    for (const char* tag : {"array", "dict"}) {
        // Exactly kMaxDepth containers are accepted and one more is refused, which fixes the limit
        // from both sides.
        std::optional<PlistValue> deepest = PlistReader::parse(nested(PlistReader::kMaxDepth, tag));
        ASSERT_TRUE(deepest.has_value()) << tag;

        std::string error;
        EXPECT_FALSE(PlistReader::parse(nested(PlistReader::kMaxDepth + 1, tag), error).has_value());
        // The limit is written out in this text, so a change of kMaxDepth must be made here as
        // well.
        EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
        // Such a depth must come back as an ordinary failure, not exhaust the call stack.
        EXPECT_FALSE(PlistReader::parse(nested(100000, tag), error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(PlistReaderTest, ParsesBytes)
{
    const std::string text = plist("<array><integer>5</integer></array>");
    // Covers the overload that takes raw bytes, the form in which file contents arrive.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const std::optional<PlistValue> value = PlistReader::parse(bytes);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, PlistValue(PlistValue::Array{PlistValue(5)}));
}

} // namespace
