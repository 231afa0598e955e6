/*
 * Checks the text helpers: filling templates, cutting and searching strings, regular expressions,
 * times, paths and the timing log. Most cases are rows of actual and expected text handed to
 * ExpectTexts, which names the failing row. An empty optional there stands for a helper that gives
 * no text at all, as opposed to an empty string.
 */
#include <regex>

#include "library/diagnostics/SpeedTest.h"
#include "library/text/PathHelper.h"
#include "library/text/RegexHelper.h"
#include "library/text/StringHelper.h"
#include "library/text/TimeHelper.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace Tolva::Extensions;
using namespace Tolva::Extensions::StringExtensions;
using namespace Tolva::Helpers;

namespace {

using TextHelpers = WorldTest;

// Offers the template test a number of each kind, an empty optional, a method with a result and
// one without.
struct Goods {
    float Price = 2.5f;
    int Stock = 7;
    std::optional<int> Discount;

    std::string Name() const { return "Box"; }
    // Described like the others but returns nothing, so {Sell} has no value to put in and stays in
    // the text.
    void Sell() { --Stock; }

    BOOST_DESCRIBE_CLASS(Goods, (), (Price, Stock, Discount, Name, Sell), (), ())
};

void ExpectTexts(std::initializer_list<std::pair<std::optional<std::string>, std::optional<std::string>>> rows) {
    // The row number counts from 1 and goes into the message. EXPECT_EQ does not stop the loop, so
    // later rows are still checked after a failure.
    for (int row = 1; const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual, expected) << "in row " << row;
        ++row;
    }
}

// An unknown format falls back to the plain value, so {Price:nonsense} gives 2.5. An empty
// optional gives no text, while unknown names, names in the wrong case and unclosed braces are
// left as written.
TEST_F(TextHelpers, TemplatesAreFilledFromMembersAndKeepWhatTheyDoNotKnow) {
    ExpectTexts({
        {ToString(Goods(), "{Name} costs {Price:F2} ({Missing})"), "Box costs 2.50 ({Missing})"},
        {ToString(Goods(), "{Stock:D3} {Price} {Price:P0} {Price:nonsense}"), "007 2.5 250 % 2.5"},
        {ToString(Goods(), "[{Discount}] {Sell} {} {name} {Stock"), "[] {Sell} {} {name} {Stock"},
        {ToString(Goods{.Price = -1234567.5f, .Stock = 999}, "{Price:N1} {Stock:N0}"), "-1,234,567.5 999"},
    });
}

// Before and AfterFirst cut at the first separator, BeforeLast and After at the last. When it is
// absent the result is empty, or the whole text if the last argument is false. Truncate counts
// characters and not bytes: "hé" takes three bytes in UTF-8.
TEST_F(TextHelpers, CutsAndSearchesFindTheRightOccurrence) {
    ExpectTexts({
        {Before("a.b.c", "."), "a"},
        {BeforeLast("a.b.c", "."), "a.b"},
        {AfterFirst("a..b..c", ".."), "b..c"},
        {After("a.b.c", "."), "c"},
        {Before("abc", "x"), ""},
        {Before("abc", "x", false), "abc"},
        {AfterFirst("key:", ":", false), "key:"},
        {Truncate("héllo", 2), "hé"},
        {Truncate("hi", 5), "hi"},
        {StringHelper::UppercaseFirst("ball"), "Ball"},
        {LowercaseFirstCharacter(""), ""},
    });
    int which = 0;
    // "L" matches at 2 and "o" at 4 once case is ignored. The earliest position wins, and which
    // receives the index of its needle, 1.
    EXPECT_EQ(FirstIndexOf("hello", std::to_array<std::string_view>({"x", "L", "o"}),
                           StringComparison::OrdinalIgnoreCase, which),
              2);
    EXPECT_EQ(which, 1);
    EXPECT_FALSE(Contains("hello", "L", StringComparison::Ordinal));
    EXPECT_TRUE(IsWhiteSpace("\t "));
    EXPECT_FALSE(IsWhiteSpace("\r"));
}

TEST_F(TextHelpers, PatternsAcceptTheirKindOfTextOnly) {
    using namespace RegexHelper;
    for (const auto& [pattern, good, bad] : std::to_array<std::array<const char*, 3>>({
             {EmptyOrWhiteSpace, " \t", "ABC"},
             {URL, "https://example.org/a", "example"},
             {EmailAddress, "a.b@example.org", "a@b"},
             {HexCode, "#0fa", "#0faa"},
             {IPAddress, "10.0.0.255", "10.0.0.256"},
             {HtmlTag, "<b>x</b>", "<b>x</i>"},
             {ExtractFromCurlyBrackets, "{x}", "{x"},
         })) {
        // regex_match demands that the whole text fits. The patterns must also stay within the
        // default ECMAScript grammar of std::regex, which has no lookbehind and throws on a
        // pattern it cannot read.
        EXPECT_TRUE(std::regex_match(good, std::regex(pattern))) << good;
        EXPECT_FALSE(std::regex_match(bad, std::regex(pattern))) << bad;
    }
}

TEST_F(TextHelpers, TimesShowThreeDigitsOfMillisecondsAndAreReadBack) {
    using namespace TimeHelper;
    ExpectTexts({
        {FloatToTimeString(3725.5f, true, true, true, true), "01:02:05.500"},
        {FloatToTimeString(3725.5f, false, true, true, false), "62:05"},
        {FloatToTimeString(65.05f, false, false, true, true), "05.050"},
        {FloatToTimeString(1.9999f, false, true, true, true), "00:01.999"},
        {FloatToTimeString(60, true, true, false, false), std::nullopt},
        {FloatToTimeString(60, true, false, true, false), std::nullopt},
    });
    EXPECT_EQ(TimeStringToFloat("01:01:30:500"), 3690.5f);
    // Parts that are not numbers count as zero, which leaves the 30 seconds.
    EXPECT_EQ(TimeStringToFloat("xx:1x:30:000"), 30);
    EXPECT_EQ(TimeStringToFloat("+0: 1:30:500"), 90.5f);
    // The first text has an hour of one digit, the second a dot before the milliseconds; both
    // break the expected form.
    for (const char* text : {"0:01:30:500", "00:01:30.500"}) {
        EXPECT_FAILS_WITH(TimeStringToFloat(text),
                          "The time in the TimeStringToFloat method must be specified using a hh:mm:ss:SSS syntax");
    }
}

// Only the last extension counts, so "old.v1.png" keeps its ".v1" when the extension is cut.
// Single slashes and the backslash survive the replacement.
TEST_F(TextHelpers, PathsKeepTheirFolder) {
    using namespace PathHelper;
    ExpectTexts({
        {GetFullPathWithNewFileName("/a/old.v1.png", "new").string(), "/a/new.png"},
        {GetFullPathWithoutExtension("/a/old.v1.png").string(), "/a/old.v1"},
        {ReplaceIllegalCharacters("a/b\\c//d///e", "_"), "a/b\\c_d__e"},
        {ReplaceIllegalCharacters("c//d", " "), "c  d"},
    });
    EXPECT_TRUE(Compare("a/../b", "b"));
    EXPECT_FALSE(Compare("b", "B"));
}

TEST_F(TextHelpers, ASpeedTestIsLoggedOnce) {
    Tolva::Utilities::SpeedTest::StartTest("load");
    Tolva::Utilities::SpeedTest::EndTest("load");
    // The name has already been ended, so this call must add no second line; ElementsAre accepts
    // exactly one.
    Tolva::Utilities::SpeedTest::EndTest("load");
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::MatchesRegex(
                               "<color=red>SpeedTest</color> .Test load. test duration : [0-9.]+s")));
}

}  // namespace
